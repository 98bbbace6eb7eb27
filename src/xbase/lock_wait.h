// Waiting for a byte-range lock that another workstation holds. A wait blocks in the kernel, so that a
// lock let go passes to the workstations waiting for it at once rather than to whoever tries next,
// but only for a short while at a time: between two such waits the thread's waiter (the screen: a
// notice on row 24, Esc to give up) is asked whether to go on.
#ifndef PALUNDA_XBASE_LOCK_WAIT_H_
#define PALUNDA_XBASE_LOCK_WAIT_H_

#include <fcntl.h>

#include <string>

namespace xbase {

// How long one wait in the kernel lasts before the waiter is asked again.
inline constexpr int kLockWaitSliceMs = 100;

// What a thread does while a lock it needs is held elsewhere.
class LockWaiter {
 public:
  virtual ~LockWaiter() = default;
  // A lock of the file `path` has been held elsewhere for a while: the wait is told.
  virtual void Begin(const std::string& path) = 0;
  // Between two waits in the kernel: false gives up.
  virtual bool KeepWaiting() = 0;
  // The wait ended, with the lock taken or given up.
  virtual void End() = 0;
};

// The waiter of the calling thread; none (nullptr) waits without a word until the lock is free.
LockWaiter* ThreadLockWaiter();
// Makes `waiter` the calling thread's waiter (nullptr for none).
void SetThreadLockWaiter(LockWaiter* waiter);

// Takes the open-file-description lock `lock` on `fd`, waiting in the kernel at most `ms`
// milliseconds: 0 when taken, EAGAIN when it is still held elsewhere, else the errno of the failure.
int LockWithin(int fd, struct flock* lock, int ms);

}  // namespace xbase

#endif  // PALUNDA_XBASE_LOCK_WAIT_H_
