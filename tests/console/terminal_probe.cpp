// A small program for the real-terminal test: draws a framed window in colour, then shows
// the code of every key until Esc and writes the codes to the file named by its argument. After
// Enter it waits until three more bytes are typed ahead, so that the test can send a burst that
// arrives whole however busy the machine is.
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "console/box.h"
#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/keys.h"

namespace {

// Waits up to twenty seconds until `bytes` bytes wait unread at the terminal.
void WaitForTypedAhead(int bytes) {
  for (int i = 0; i < 2000; ++i) {
    int waiting = 0;
    if (ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting >= bytes) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::unique_ptr<console::CursesTerminal> terminal;
  if (!console::CursesTerminal::Open(&terminal).ok()) return 1;
  console::SystemClock clock;
  console::Console con(*terminal, clock);
  con.ClearScreen();
  console::ISHADOW(con, 3, 10, 8, 50, "W+/b", true, false, true);
  con.Say(5, 12, "Palunda \xC4\xDB\xB0 caf\x82", con.Colour("Gr+/r"));
  con.Say(0, 0, "READY", con.Colour("W/n"));
  std::string codes;
  for (;;) {
    const int key = con.WaitKey();
    if (key == console::key::kEsc) break;
    codes += std::to_string(key) + " ";
    con.Say(1, 0, "KEYS " + codes, con.Colour("W/n"));
    if (key == console::key::kEnter) {
      con.Show();
      WaitForTypedAhead(3);
    }
  }
  terminal.reset();
  std::ofstream(argv[1]) << codes;
  return 0;
}
