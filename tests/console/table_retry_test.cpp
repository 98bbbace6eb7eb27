// Waiting for tables and locks held elsewhere.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "console/keys.h"
#include "console/lock_notice.h"
#include "console/table_retry.h"
#include "support/files.h"
#include "support/scripted_session.h"
#include "support/temp_folder.h"
#include "xbase/file_lock.h"

namespace console {

using support::ConsoleRig;

namespace {

using xbase::Status;

TEST(TableRetryTest, RetriesWhileInUseShowingTheLineOnceUntilItOpens) {
  // Two waits end without a key, a third try is refused again and a key starts the next try.
  ConsoleRig rig({key::kNone, key::kNone, 'x'});
  rig.con.Say(24, 0, "before", 0x07);
  int tries = 0;
  const bool open = OpenWithRetry(rig.con, "mastcus ", 2, [&] {
    return ++tries < 3 ? Status::InUse("mastcus.dbf", "held exclusively") : Status();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(tries, 3);
  ASSERT_EQ(rig.term.screens().size(), 3u);
  const std::string line = "Mencoba membuka file mastcus.Dbf, tekan [Esc]=batal....";
  EXPECT_EQ(ScriptedTerminal::Text(rig.term.screens()[0], 24, 0, static_cast<int>(line.size()) + 1), line + " ");
  EXPECT_EQ(rig.term.screens()[2][24 * kCols + 79].attr, 0x4E);
  EXPECT_EQ(rig.con.Text(24, 0, 6), "before");
  EXPECT_EQ(TimeText(rig.clock.Now()), "09:00:02");
}

TEST(TableRetryTest, EscGivesUpAndAMissingTableIsNotRetried) {
  ConsoleRig rig({key::kEsc});
  int tries = 0;
  EXPECT_FALSE(OpenWithRetry(rig.con, "stock", 5, [&] {
    ++tries;
    return Status::Locked("stock.dbf");
  }));
  EXPECT_EQ(tries, 1);

  ConsoleRig missing({' '});
  tries = 0;
  EXPECT_FALSE(OpenWithRetry(missing.con, "nothere", 5, [&] {
    ++tries;
    return Status::NotFound("nothere.dbf", "no such table");
  }));
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(ScriptedTerminal::Text(missing.term.screens()[0], 24, 26, 28), " nothere.dbf: no such table ");
}

TEST(TableRetryTest, RetryWhileBusyStopsAtTheFirstOtherResultOrAtEsc) {
  ConsoleRig rig({key::kNone, key::kNone, key::kNone, key::kEsc});
  int tries = 0;
  bool gave_up = true;
  EXPECT_TRUE(RetryWhileBusy(rig.con, "tunggu", 1, 100, [&] { return ++tries < 4 ? Status::Locked("rec 5") : Status(); },
                             &gave_up)
                  .ok());
  EXPECT_EQ(tries, 4);
  EXPECT_FALSE(gave_up);
  EXPECT_EQ(ScriptedTerminal::Text(rig.term.screens()[0], 24, 0, 7), "tunggu ");
  EXPECT_TRUE(RetryWhileBusy(rig.con, "tunggu", 1, 100, [] { return Status::IOError("disk"); }, &gave_up).IsIOError());
  EXPECT_TRUE(RetryWhileBusy(rig.con, "tunggu", 1, 100, [] { return Status::Locked("rec 5"); }, &gave_up).IsLocked());
  EXPECT_TRUE(gave_up);
}

// The lock byte of a file held by another workstation: a handle of its own, as another process's is.
class HeldElsewhere {
 public:
  HeldElsewhere(const std::string& path, uint64_t offset) : fd_(::open(path.c_str(), O_RDWR)), offset_(offset) {
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset_);
    lock.l_len = 1;
    held_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
  }
  ~HeldElsewhere() { Release(); }
  bool held() const { return held_; }
  void Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  uint64_t offset_;
  bool held_ = false;
};

// A read that waits for an index another workstation is writing says so on row 24 with the file's
// name, Esc gives it up (the read fails as locked), and a key typed meanwhile is kept for what reads
// next; row 24 gets back what it showed.
TEST(TableRetryTest, AWaitForALockHeldElsewhereIsToldAndEscGivesItUp) {
  support::TempFolder folder;
  const std::string path = folder.File("MASTCUS1.ntx");
  support::WriteFile(path, std::string(1024, '\0'));
  ConsoleRig rig({key::kNone, 'a', key::kEsc});
  LockNotice notice(rig.con);
  rig.con.Say(24, 0, "before", 0x07);
  std::unique_ptr<xbase::LockedFile> file;
  ASSERT_TRUE(xbase::LockedFile::Open(path, xbase::OpenMode::kShared, &file).ok());
  HeldElsewhere other(path, xbase::kLockBase);
  ASSERT_TRUE(other.held());
  EXPECT_TRUE(file->Lock(xbase::kLockBase, 1, false, xbase::LockWait::kWait).IsLocked());
  ASSERT_EQ(rig.term.screens().size(), 3u);
  const std::string line = "Mencoba mengunci file MASTCUS1.ntx, tekan [Esc]=batal....";
  EXPECT_EQ(ScriptedTerminal::Text(rig.term.screens()[0], 24, 0, static_cast<int>(line.size()) + 1), line + " ");
  EXPECT_EQ(rig.term.screens()[0][24 * kCols + 79].attr, 0x4E);
  EXPECT_EQ(rig.con.Text(24, 0, 6), "before");
  EXPECT_TRUE(TakeLockWaitGivenUp());
  EXPECT_EQ(rig.con.Inkey(0), 'a');
}

// The wait ends as soon as the other workstation lets go: the lock is this handle's then.
TEST(TableRetryTest, AWaitedLockIsTakenOnceTheOtherWorkstationLetsGo) {
  support::TempFolder folder;
  const std::string path = folder.File("STOKBRG.dbf");
  support::WriteFile(path, std::string(1024, '\0'));
  ConsoleRig rig(std::vector<int>(1000, key::kNone));
  LockNotice notice(rig.con);
  std::unique_ptr<xbase::LockedFile> file;
  ASSERT_TRUE(xbase::LockedFile::Open(path, xbase::OpenMode::kShared, &file).ok());
  HeldElsewhere other(path, xbase::kLockBase + 7);
  ASSERT_TRUE(other.held());
  std::thread letting_go([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.Release();
  });
  EXPECT_TRUE(file->Lock(xbase::kLockBase + 7, 1, true, xbase::LockWait::kWait).ok());
  letting_go.join();
  EXPECT_FALSE(HeldElsewhere(path, xbase::kLockBase + 7).held());
  EXPECT_FALSE(TakeLockWaitGivenUp());
  EXPECT_EQ(rig.con.Text(24, 0, 10), std::string(10, ' '));
}

}  // namespace
}  // namespace console
