// New files put in place of old ones together: the swap itself, its journal's bytes, and what recovery
// makes of a swap whose owner died before or after marking it done.
#include "xbase/file_swap.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/temp_folder.h"
#include "support/test_envs.h"
#include "xbase/file_lock.h"
#include "xbase/journal_file.h"
#include "xbase/journal_recovery.h"

namespace xbase {
namespace {

using support::ReadFile;
using support::TempFolder;
using support::WriteFile;

// The names in `folder`, sorted.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileSwapTest, EveryNewFileTakesItsPlaceAndNothingOfTheSwapStays) {
  TempFolder dir;
  WriteFile(dir.File("A.DBF"), "old table");
  WriteFile(dir.File("A1.NTX"), "old index");
  std::unique_ptr<FileSwap> swap;
  std::vector<std::string> asides;
  ASSERT_TRUE(FileSwap::Begin({dir.File("A.DBF"), dir.File("A1.NTX"), dir.File("new.ntx")}, &swap, &asides).ok());
  ASSERT_EQ(asides.size(), 3u);
  // The new files sit beside the old, under names no table, memo or index has.
  for (const std::string& aside : asides) {
    EXPECT_EQ(aside.rfind(dir.path() + "/palunda-new-", 0), 0u) << aside;
    WriteFile(aside, "new " + aside.substr(aside.size() - 1));
  }
  EXPECT_EQ(ReadFile(dir.File("A.DBF")), "old table");
  ASSERT_TRUE(swap->Commit().ok());
  swap.reset();
  EXPECT_EQ(ReadFile(dir.File("A.DBF")), "new 0");
  EXPECT_EQ(ReadFile(dir.File("A1.NTX")), "new 1");
  EXPECT_EQ(ReadFile(dir.File("new.ntx")), "new 2");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"A.DBF", "A1.NTX", "new.ntx"}));
}

TEST(FileSwapTest, ASwapGivenUpOrDroppedLeavesTheOldFiles) {
  TempFolder dir;
  WriteFile(dir.File("A.DBF"), "old table");
  WriteFile(dir.File("A1.NTX"), "old index");
  std::unique_ptr<FileSwap> swap;
  std::vector<std::string> asides;
  ASSERT_TRUE(FileSwap::Begin({dir.File("A.DBF"), dir.File("A1.NTX")}, &swap, &asides).ok());
  for (const std::string& aside : asides) WriteFile(aside, "new");
  swap.reset();  // a run that failed
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"A.DBF", "A1.NTX"}));

  // A table that did not change keeps its file; the others are replaced.
  ASSERT_TRUE(FileSwap::Begin({dir.File("A.DBF"), dir.File("A1.NTX")}, &swap, &asides).ok());
  for (const std::string& aside : asides) WriteFile(aside, "new");
  ASSERT_TRUE(swap->Drop(0).ok());
  ASSERT_TRUE(swap->Commit().ok());
  swap.reset();
  EXPECT_EQ(ReadFile(dir.File("A.DBF")), "old table");
  EXPECT_EQ(ReadFile(dir.File("A1.NTX")), "new");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"A.DBF", "A1.NTX"}));

  // A rename that fails leaves the rest to the next start: the journal stays, marked done.
  const auto env = std::make_shared<support::FaultingEnv>(Env::Default());
  ASSERT_TRUE(FileSwap::Begin({dir.File("A.DBF"), dir.File("A1.NTX")}, &swap, &asides, env).ok());
  for (const std::string& aside : asides) WriteFile(aside, "newer");
  env->set_change_fault([&](const std::string& path) {
    return path == dir.File("A1.NTX") ? Status::IOError(path, "disk gone") : Status::OK();
  });
  const Status committed = swap->Commit();
  env->set_change_fault(nullptr);
  EXPECT_TRUE(committed.IsIOError());
  EXPECT_NE(committed.message().find("the next start finishes it"), std::string::npos) << committed.ToString();
  swap.reset();
  EXPECT_EQ(ReadFile(dir.File("A.DBF")), "newer");
  EXPECT_EQ(ReadFile(dir.File("A1.NTX")), "new");
  std::vector<RecoveredSave> recovered;
  ASSERT_TRUE(RecoverFolder(dir.path(), RecoveryScope::kChanged, &recovered).ok());
  ASSERT_EQ(recovered.size(), 1u);
  EXPECT_EQ(ReadFile(dir.File("A1.NTX")), "newer");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"A.DBF", "A1.NTX"}));
}

// A journal as a process that died left it, with its new files beside the old ones.
void DeadSwap(const TempFolder& dir, const std::string& name, bool marked) {
  SwapContents contents;
  contents.host = "kasir2";
  contents.pid = 3131;
  contents.files = {{"palunda-new-kasir2-3131-0-0", "RKP.DBF"}, {"palunda-new-kasir2-3131-0-1", "RKP1.NTX"}};
  std::string bytes = EncodeSwap(contents);
  if (marked) bytes += SwapCompleteMark(bytes);
  WriteFile(dir.File(name), bytes);
  WriteFile(dir.File("palunda-new-kasir2-3131-0-0"), "new table");
  WriteFile(dir.File("palunda-new-kasir2-3131-0-1"), "new index");
}

TEST(FileSwapTest, RecoveryFinishesASwapMarkedDoneAndDropsOneThatWasNot) {
  TempFolder dir;
  WriteFile(dir.File("RKP.DBF"), "old table");
  WriteFile(dir.File("RKP1.NTX"), "old index");
  const std::string journal = std::string(kJournalPrefix) + "kasir2-3131-0";
  DeadSwap(dir, journal, false);
  std::vector<RecoveredSave> recovered;
  ASSERT_TRUE(RecoverFolder(dir.path(), RecoveryScope::kChanged, &recovered).ok());
  ASSERT_EQ(recovered.size(), 1u);
  EXPECT_EQ(RecoveryNotice(recovered[0]), "Posting terputus di kasir2 (proses 3131) dibatalkan: 2 file tidak berubah");
  EXPECT_EQ(ReadFile(dir.File("RKP.DBF")), "old table");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"RKP.DBF", "RKP1.NTX"}));

  // Marked done, and one of its files already in place before the owner died.
  DeadSwap(dir, journal, true);
  ::rename(dir.File("palunda-new-kasir2-3131-0-0").c_str(), dir.File("RKP.DBF").c_str());
  // While another workstation has the index open, the swap waits for it and then stays for later.
  std::unique_ptr<LockedFile> reader;
  ASSERT_TRUE(LockedFile::Open(dir.File("RKP1.NTX"), OpenMode::kShared, &reader).ok());
  recovered.clear();
  EXPECT_TRUE(RecoverFolder(dir.path(), RecoveryScope::kChanged, &recovered).IsLocked());
  EXPECT_EQ(ReadFile(dir.File("RKP1.NTX")), "old index");
  reader.reset();
  ASSERT_TRUE(RecoverFolder(dir.path(), RecoveryScope::kChanged, &recovered).ok());
  ASSERT_EQ(recovered.size(), 1u);
  EXPECT_EQ(RecoveryNotice(recovered[0]), "Posting terputus di kasir2 (proses 3131) diselesaikan: 2 file dipasang");
  EXPECT_EQ(ReadFile(dir.File("RKP.DBF")), "new table");
  EXPECT_EQ(ReadFile(dir.File("RKP1.NTX")), "new index");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"RKP.DBF", "RKP1.NTX"}));
}

TEST(FileSwapTest, ASwapWhoseOwnerLivesIsLeftAlone) {
  TempFolder dir;
  WriteFile(dir.File("RKP.DBF"), "old table");
  std::unique_ptr<FileSwap> swap;
  std::vector<std::string> asides;
  ASSERT_TRUE(FileSwap::Begin({dir.File("RKP.DBF")}, &swap, &asides).ok());
  WriteFile(asides[0], "new table");
  std::vector<RecoveredSave> recovered;
  ASSERT_TRUE(RecoverFolder(dir.path(), RecoveryScope::kAll, &recovered).ok());
  EXPECT_TRUE(recovered.empty());
  ASSERT_TRUE(swap->Commit().ok());
  EXPECT_EQ(ReadFile(dir.File("RKP.DBF")), "new table");
}

TEST(FileSwapTest, TheSwapJournalBytesAreFixedAndADamagedOneIsDroppedWhole) {
  SwapContents contents;
  contents.host = "ws";
  contents.pid = 7;
  contents.files = {{"n0", "A.DBF"}};
  const std::string bytes = EncodeSwap(contents);
  const std::string body("\x02\x00ws\x07\x00\x00\x00\x01\x00\x00\x00\x02\x00n0\x05\x00" "A.DBF", 23);
  ASSERT_EQ(bytes.size(), 32u + body.size());
  EXPECT_EQ(bytes.substr(0, 20), std::string("PALUNDA-SWAP\x1a\0\0\0\x01\x00\x00\x00", 20));
  EXPECT_EQ(bytes.substr(32), body);
  const std::string mark = SwapCompleteMark(bytes);
  EXPECT_EQ(mark.substr(0, 16), "PALUNDA-SWAP-OK\x1a");
  EXPECT_EQ(mark.size(), 20u);
  SwapContents decoded;
  bool complete = true;
  ASSERT_TRUE(DecodeSwap(bytes, &decoded, &complete).ok());
  EXPECT_FALSE(complete);
  EXPECT_EQ(decoded.files[0].target, "A.DBF");
  ASSERT_TRUE(DecodeSwap(bytes + mark, &decoded, &complete).ok());
  EXPECT_TRUE(complete);
  ASSERT_TRUE(DecodeSwap(bytes + mark.substr(0, 19), &decoded, &complete).ok());
  EXPECT_FALSE(complete) << "a mark cut short";
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    damaged[i] ^= 0x20;
    EXPECT_TRUE(DecodeSwap(damaged, &decoded, &complete).IsCorruption()) << "byte " << i;
  }
}

}  // namespace
}  // namespace xbase
