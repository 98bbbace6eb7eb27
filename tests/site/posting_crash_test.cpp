// Postings that write many records, cut short at every tenth change they make on disk in a child
// process: after the recovery the next start makes, every file the posting writes is as before it or
// as after it, nothing of the cut-short run is left in the folder, and the posting run again leaves
// the folder exactly as the uninterrupted run did.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/open_table.h"
#include "frame/save_scope.h"
#include "purchasing/plan_base.h"
#include "purchasing/plan_tables.h"
#include "recaps/recap_posting.h"
#include "site/crash_helpers.h"
#include "site/data_folder.h"
#include "stock/regeneration.h"
#include "support/programs.h"
#include "support/temp_folder.h"
#include "support/verified_folder.h"
#include "xbase/journal_recovery.h"

namespace {

namespace fs = std::filesystem;
using crash::Save;
using crash::Snapshot;

constexpr int kEvery = 10;

class PostingCrashTest : public ::testing::Test {
 protected:
  // One demonstration folder for every test; none writes it.
  static void SetUpTestSuite() {
    demo_ = new support::TempFolder();
    site::DataFolderOptions options;
    options.demo = true;
    options.today = crash::kToday;
    ASSERT_TRUE(site::MakeDataFolder(demo_->path(), options, nullptr).ok());
  }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }

  void SetUp() override {
    ASSERT_NE(demo_, nullptr);
    base_ = demo_->path();
    before_ = crash::Take(base_);
  }

  // Makes a copy of the demonstration folder the folder the posting starts from.
  void StartFromCopy() {
    base_ = Copy("base");
    before_ = crash::Take(base_);
  }

  std::string Copy(const std::string& name) {
    const std::string to = top_.File(name);
    fs::remove_all(to);
    fs::copy(base_, to, fs::copy_options::recursive);
    return to;
  }

  // The files of postings and saves left in the folder: journals and new files.
  std::vector<std::string> LeftOver(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("palunda-", 0) == 0) names.push_back(name);
    }
    return names;
  }

  // Runs the posting whole, then cut short at every tenth change (more often when it makes few):
  // each recovered folder holds all of the run or none of it, and the run again gives the whole run's
  // folder.
  void CrashEveryTenth(const Save& posting) {
    const std::string whole = Copy("whole");
    ASSERT_EQ(support::WaitChild(crash::StartSave(whole, posting, 0, top_.File("count"))), 2) << "the posting failed";
    std::vector<xbase::RecoveredSave> recovered;  // the empty journal the run's process left, as the next start finds it
    ASSERT_TRUE(xbase::RecoverFolder(whole, xbase::RecoveryScope::kAll, &recovered).ok());
    const Snapshot after = crash::Take(whole);
    const std::vector<std::string> changed = crash::DifferingFiles(before_, after);
    ASSERT_FALSE(changed.empty()) << "the posting changed nothing";
    EXPECT_EQ(LeftOver(whole), std::vector<std::string>{});
    support::ExpectVerified(whole);
    int changes = 0;
    std::ifstream(top_.File("count")) >> changes;
    ASSERT_GT(changes, 1);
    const Snapshot before_changed = crash::TakeFiles(base_, changed);
    const Snapshot after_changed = crash::TakeFiles(whole, changed);
    // A posting of few changes is cut short at three of them at least.
    const int every = std::max(1, std::min(kEvery, changes / 3));
    for (int k = every; k <= changes; k += every) {
      const std::string what = "cut short at change " + std::to_string(k) + " of " + std::to_string(changes);
      const std::string folder = Copy("at");
      ASSERT_EQ(support::WaitChild(crash::StartSave(folder, posting, k, top_.File("count"))), 0) << what;
      recovered.clear();
      const xbase::Status s = xbase::RecoverFolder(folder, xbase::RecoveryScope::kAll, &recovered);
      ASSERT_TRUE(s.ok()) << what << ": " << s.ToString();
      const Snapshot now = crash::TakeFiles(folder, changed);
      EXPECT_TRUE(now == before_changed || now == after_changed)
          << what << ": differs from before in" << crash::Differing(before_changed, now) << " and from after in"
          << crash::Differing(after_changed, now);
      EXPECT_EQ(LeftOver(folder), std::vector<std::string>{}) << what;
      ASSERT_EQ(support::WaitChild(crash::StartSave(folder, posting, 0, top_.File("count"))), 2) << what << ": the rerun failed";
      EXPECT_EQ(crash::Differing(after, crash::Take(folder)), "") << what << ": the rerun differs from the whole run";
    }
  }

  static support::TempFolder* demo_;
  support::TempFolder top_;
  std::string base_;
  Snapshot before_;
};

support::TempFolder* PostingCrashTest::demo_ = nullptr;

bool Opened(frame::Session&) { return true; }

TEST_F(PostingCrashTest, MonthlyRecap) {
  CrashEveryTenth({Opened, [](frame::Session& session) { return recaps::PostRecaps(session, "202612"); }});
}

TEST_F(PostingCrashTest, YearlyRecap) {
  CrashEveryTenth({Opened, [](frame::Session& session) { return recaps::PostRecaps(session, "2026"); }});
}

TEST_F(PostingCrashTest, ClosingStock) {
  CrashEveryTenth({Opened, [](frame::Session& session) { return recaps::PostClosingStock(session, crash::kToday); }});
}

TEST_F(PostingCrashTest, StockRegeneration) {
  // Averages lost from the lines and stock rows of the folder, as an interrupted import may leave them.
  StartFromCopy();
  {
    crash::Workstation station(base_);
    for (const char* table : {"SRTJLN2", "BPBELI2", "STOKBRG"}) {
      xbase::WorkArea* area = nullptr;
      ASSERT_TRUE(station.session.tables().Use(table, "", xbase::OpenMode::kExclusive, &area).ok());
      for (uint32_t recno = 1; recno <= area->table().record_count(); ++recno) {
        ASSERT_TRUE(area->GoTo(recno).ok());
        ASSERT_TRUE(area->Put("HRG_RATA", xbase::Value::Num(0)).ok());
      }
    }
    ASSERT_TRUE(station.session.tables().CloseAll().ok());
  }
  before_ = crash::Take(base_);
  CrashEveryTenth({[](frame::Session& session) {
                     return frame::FinishUnfinished(session, "STOKBRG") &&
                            static_cast<bool>(frame::OpenTables(session, stock::RegenerationTables()));
                   },
                   [](frame::Session& session) {
                     const bool regenerated = stock::Regenerate(session.tables(), "", "").ok();
                     return session.tables().CloseAll().ok() && regenerated;
                   }});
}

TEST_F(PostingCrashTest, D1PlanBase) {
  CrashEveryTenth({[](frame::Session& session) { return static_cast<bool>(purchasing::OpenBaseTables(session)); },
                   [](frame::Session& session) {
                     purchasing::PlanBase base;
                     base.branch = "JKT001";
                     base.warehouse = std::string(6, ' ');
                     base.cut_off = purchasing::PlanCutOff(crash::kToday);
                     base.ship = purchasing::PlanShipDate(crash::kToday);
                     const std::string name = purchasing::PlanTableName(base.kind, base.branch, crash::kToday);
                     const bool built = purchasing::RebuildPlanTable(session, base.kind, name, [&](xbase::WorkArea& plan) {
                       return purchasing::FillPlan(session.tables(), plan, base, {});
                     });
                     return session.tables().CloseAll().ok() && built;
                   }});
}

}  // namespace
