// A workstation's terminal in a process of its own, for tests in which several workstations save on
// one folder at once: it types its keys as a clerk does, and once they are typed it waits as a clerk
// watching a save does: a wait for a key with a time limit passes that time (really) and ends without
// one, so that a save meeting another workstation's lock waits for it. The first such wait is told by
// a byte ('w') on a pipe, so that the test knows the save waits. A read that would wait for ever gets Esc.
#ifndef PALUNDA_TESTS_SUPPORT_PATIENT_TERMINAL_H_
#define PALUNDA_TESTS_SUPPORT_PATIENT_TERMINAL_H_

#include <vector>

#include "console/scripted_terminal.h"

namespace support {

class PatientTerminal : public console::ScriptedTerminal {
 public:
  // `waiting`: the pipe told of the first wait; without one (-1) the terminal is a plain scripted one,
  // whose waits get Esc once the keys run out. `gate`: a pipe the last key waits on for a byte, so
  // that the test says when the clerk confirms (-1: none); `waiting` hears 'r' when it does.
  PatientTerminal(std::vector<int> keys, console::ManualClock* clock, int waiting = -1, int gate = -1)
      : ScriptedTerminal(std::move(keys), clock), waiting_(waiting), gate_(gate) {}

  int ReadKey(int timeout_ms) override;

 private:
  int waiting_;
  int gate_;
  int waited_ms_ = 0;
};

// Waits up to `seconds` for a byte on `pipe`: the byte, or '\0' when none came.
char HeardWithin(int pipe, int seconds);

}  // namespace support

#endif  // PALUNDA_TESTS_SUPPORT_PATIENT_TERMINAL_H_
