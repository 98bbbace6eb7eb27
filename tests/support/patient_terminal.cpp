// A terminal that types its keys and then waits as a clerk does.
#include "support/patient_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "console/keys.h"

namespace support {

namespace {

// However long the saves it waits for take, a clerk gives up (Esc) after this.
constexpr int kPatienceMs = 15000;

}  // namespace

int PatientTerminal::ReadKey(int timeout_ms) {
  if (gate_ >= 0 && keys_left() == 1) {
    char byte = 0;
    if ((waiting_ >= 0 && ::write(waiting_, "r", 1) != 1) || ::read(gate_, &byte, 1) != 1) return console::key::kEsc;
    gate_ = -1;
  }
  if (waiting_ < 0 || keys_left() > 0 || timeout_ms < 0 || waited_ms_ > kPatienceMs) {
    return ScriptedTerminal::ReadKey(timeout_ms);
  }
  if (waited_ms_ == 0 && ::write(waiting_, "w", 1) != 1) return console::key::kEsc;
  std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
  waited_ms_ += timeout_ms + 1;
  return console::key::kNone;
}

char HeardWithin(int pipe, int seconds) {
  pollfd fd{pipe, POLLIN, 0};
  char byte = 0;
  if (::poll(&fd, 1, seconds * 1000) != 1 || ::read(pipe, &byte, 1) != 1) return '\0';
  return byte;
}

}  // namespace support
