// The table editors of the supervisor groups, the master target lists and the salesman targets, typed
// as a clerk types them: what the 80 x 25 screen shows and what the tables store.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "console/keys.h"
#include "performance/grspv.h"
#include "performance/tgtsls.h"
#include "report_rig.h"
#include "support/small_folder_check.h"
#include "support/verified_folder.h"

namespace performance {
namespace {

using support::Line;
using support::N;
using support::T;
namespace key = console::key;
using Screen = console::ScriptedTerminal;

// The side of a single-line box as the screen holds it.
constexpr char kSide = '\xB3';

bool Holds(const console::CellGrid& grid, const std::string& text) {
  for (int row = 0; row < console::kRows; ++row) {
    if (Screen::Text(grid, row).find(text) != std::string::npos) return true;
  }
  return false;
}

// The index of the first screen from `from` on that shows every text (on any row), or -1.
int FirstShowing(const Screen& term, std::initializer_list<std::string> texts, int from = 0) {
  for (int i = from; i < static_cast<int>(term.screens().size()); ++i) {
    bool all = true;
    for (const std::string& text : texts) all = all && Holds(term.screens()[static_cast<size_t>(i)], text);
    if (all) return i;
  }
  return -1;
}

class TargetEditorsTest : public ReportRig {
 protected:
  TargetEditorsTest() {
    Salesman("S001", "BUDI", "SLS");
    Salesman("S002", "ANI", "SLS");
    Add("CABANG", {{"KODE", T("B2")}, {"NAMA", T("CABANG DUA")}});
    Setting("B2", "CABANG DUA");
    Item("BUKU", "SCHOOL", 10);
    Member("K111", "BUKU");
    Add("PATRON", {{"KODE", T("K111")}, {"NAMA", T("BUKU TULIS")}, {"LEVEL", N(4)}});
  }

  // Closes the seeded tables and settles the folder, so that the test may end with its check.
  void Settle() {
    ASSERT_TRUE(session().tables().CloseAll().ok());
    support::SettleSmallFolder(data.path());
  }
};

TEST_F(TargetEditorsTest, ANewSupervisorCodeStartsWithAnEmptyNameAndAKnownOneShowsItsStoredName) {
  Settle();
  rig.term.AddKeys(support::Keys({Line("B2"), Line("SP01"), Line("ANDI SPV"), Line("S001"), {key::kF10}, {'Y'},
                                  // A new code after the save: typed over an empty name.
                                  Line(""), Line("SP02"), Line("WIJAYA"), Line("S002"), {key::kF10}, {'Y'},
                                  // Back to the first one: his stored name.
                                  Line(""), Line("SP01"), Line(""), {key::kEsc}, {key::kEsc}}));
  ASSERT_TRUE(GRSPV(session(), {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  const std::string blank_name = std::string(1, kSide) + " Nama :" + std::string(35, ' ') + kSide;
  const int fresh = FirstShowing(rig.term, {"Kode : SP02", blank_name});
  EXPECT_GE(fresh, 0) << "the name of a new code does not start empty";
  // The first key typed into it shows alone, with no old tail behind it.
  const int typed = FirstShowing(rig.term, {"Kode : SP02", "Nama : W"});
  ASSERT_GE(typed, 0);
  EXPECT_EQ(FirstShowing(rig.term, {"Kode : SP02", std::string(1, kSide) + " Nama : W" + std::string(33, ' ') + kSide}),
            typed);
  EXPECT_GE(FirstShowing(rig.term, {"Kode : SP01", "Nama : ANDI SPV   "}, typed), 0);
  xbase::WorkArea& supervisors = Table("SPV_SALES");
  ASSERT_EQ(supervisors.table().record_count(), 2u);
  EXPECT_EQ(support::StoredText(supervisors, 1, "KODE"), "SP01");
  EXPECT_EQ(support::StoredText(supervisors, 1, "NAMA"), "ANDI SPV");
  EXPECT_EQ(support::StoredText(supervisors, 2, "KODE"), "SP02");
  EXPECT_EQ(support::StoredText(supervisors, 2, "NAMA"), "WIJAYA");
  xbase::WorkArea& members = Table("SALES_MEM");
  ASSERT_EQ(members.table().record_count(), 2u);
  EXPECT_EQ(support::StoredText(members, 2, "SPVID"), "SP02");
  EXPECT_EQ(support::StoredText(members, 2, "KODE"), "S002");
  support::ExpectVerified(data.path());
}

}  // namespace
}  // namespace performance
