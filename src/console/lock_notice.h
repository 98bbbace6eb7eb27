// The screen's part in a wait for a lock that another workstation holds (xbase/lock_wait.h): row 24
// says which file is waited for, with Esc to give up; keys typed meanwhile are kept for the screen
// that reads next, and row 24 is put back when the wait ends.
#ifndef PALUNDA_CONSOLE_LOCK_NOTICE_H_
#define PALUNDA_CONSOLE_LOCK_NOTICE_H_

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "xbase/lock_wait.h"

namespace console {

class LockNotice : public xbase::LockWaiter {
 public:
  // Becomes the calling thread's waiter until it goes (or another takes its place).
  explicit LockNotice(Console& con);
  ~LockNotice() override;
  LockNotice(const LockNotice&) = delete;
  LockNotice& operator=(const LockNotice&) = delete;

  void Begin(const std::string& path) override;
  bool KeepWaiting() override;
  void End() override;

 private:
  Console& con_;
  std::optional<Region> row_;  // row 24 as it was before the notice
  std::vector<int> typed_;     // keys typed during the wait
};

// True when the clerk gave up a lock wait of the calling thread with Esc since the last call.
bool TakeLockWaitGivenUp();

}  // namespace console

#endif  // PALUNDA_CONSOLE_LOCK_NOTICE_H_
