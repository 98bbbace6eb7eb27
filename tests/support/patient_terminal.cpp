// A terminal that types its keys and then waits as a clerk does.
#include "support/patient_terminal.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "console/keys.h"

namespace support {

namespace {

// However long the saves it waits for take, a clerk gives up (Esc) after this.
constexpr int kPatienceMs = 60000;

}  // namespace

int PatientTerminal::ReadKey(int timeout_ms) {
  if (waiting_ < 0 || keys_left() > 0 || timeout_ms < 0 || waited_ms_ > kPatienceMs) {
    return ScriptedTerminal::ReadKey(timeout_ms);
  }
  if (waited_ms_ == 0 && ::write(waiting_, "w", 1) != 1) return console::key::kEsc;
  std::this_thread::sleep_for(std::chrono::milliseconds(timeout_ms));
  waited_ms_ += timeout_ms + 1;
  return console::key::kNone;
}

}  // namespace support
