// A lock wait in the kernel ended after a while by a timer of the waiting thread: its signal
// interrupts the wait (the handler does nothing and the signal does not restart the call).
#include "xbase/lock_wait.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace xbase {
namespace {

thread_local LockWaiter* thread_waiter = nullptr;

int WaitEndSignal() { return SIGRTMIN + 5; }

void WaitEnded(int) {}

bool HandlerInstalled() {
  static const bool installed = [] {
    struct sigaction action = {};
    action.sa_handler = WaitEnded;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the lock wait is to end
    return sigaction(WaitEndSignal(), &action, nullptr) == 0;
  }();
  return installed;
}

// The thread's timer, made at its first timed wait; it signals this thread only.
class WaitTimer {
 public:
  WaitTimer() {
    if (!HandlerInstalled()) return;
    struct sigevent event = {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = WaitEndSignal();
    event._sigev_un._tid = ::gettid();
    made_ = timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
  }
  ~WaitTimer() {
    if (made_) timer_delete(timer_);
  }
  WaitTimer(const WaitTimer&) = delete;
  WaitTimer& operator=(const WaitTimer&) = delete;

  bool made() const { return made_; }
  void Set(int ms) {
    struct itimerspec when = {};
    when.it_value.tv_sec = ms / 1000;
    when.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
    timer_settime(timer_, 0, &when, nullptr);
  }

 private:
  timer_t timer_{};
  bool made_ = false;
};

int TryLock(int fd, struct flock* lock) {
  while (::fcntl(fd, F_OFD_SETLK, lock) != 0) {
    if (errno == EINTR) continue;
    return errno == EACCES ? EAGAIN : errno;
  }
  return 0;
}

}  // namespace

LockWaiter* ThreadLockWaiter() { return thread_waiter; }

void SetThreadLockWaiter(LockWaiter* waiter) { thread_waiter = waiter; }

int LockWithin(int fd, struct flock* lock, int ms) {
  const int tried = TryLock(fd, lock);
  if (tried != EAGAIN || ms <= 0) return tried;
  thread_local WaitTimer timer;
  if (!timer.made()) {
    // No timer to be had: tries a millisecond apart instead.
    for (int waited = 0; waited < ms; ++waited) {
      ::usleep(1000);
      if (const int again = TryLock(fd, lock); again != EAGAIN) return again;
    }
    return EAGAIN;
  }
  timer.Set(ms);
  const int waited = ::fcntl(fd, F_OFD_SETLKW, lock);
  const int error = errno;
  timer.Set(0);
  if (waited == 0) return 0;
  // Ended by the timer (or another signal): one more try, as the lock may have come free meanwhile.
  return error == EINTR ? TryLock(fd, lock) : error;
}

}  // namespace xbase
