// Telling a lock wait on row 24.
#include "console/lock_notice.h"

#include <filesystem>

#include "console/keys.h"
#include "console/message.h"

namespace console {
namespace {

thread_local bool given_up = false;

}  // namespace

LockNotice::LockNotice(Console& con) : con_(con) { xbase::SetThreadLockWaiter(this); }

LockNotice::~LockNotice() {
  if (xbase::ThreadLockWaiter() == this) xbase::SetThreadLockWaiter(nullptr);
}

void LockNotice::Begin(const std::string& path) {
  row_ = con_.Save(kMessageRow, 0, kMessageRow, kCols - 1);
  const Attr attr = con_.Colour("Gr+/r");
  con_.Clear(kMessageRow, 0, kMessageRow, kCols - 1, attr);
  const std::string name = std::filesystem::path(path).filename().string();
  con_.Say(kMessageRow, 0, "Mencoba mengunci file " + name + ", tekan [Esc]=batal....", attr);
}

bool LockNotice::KeepWaiting() {
  // The wait itself happens in the kernel; here only a look at the keyboard.
  const int key = con_.Inkey(1);
  if (key == key::kEsc) {
    given_up = true;
    return false;
  }
  if (key != key::kNone) typed_.push_back(key);
  return true;
}

void LockNotice::End() {
  if (row_) con_.Restore(*row_);
  row_.reset();
  con_.PushKeys(typed_);
  typed_.clear();
  con_.Show();
}

bool TakeLockWaitGivenUp() {
  const bool was = given_up;
  given_up = false;
  return was;
}

}  // namespace console
