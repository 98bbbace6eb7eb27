// The table editors of the supervisor groups, the master target lists, the salesman targets and the
// focus items, typed as a clerk types them: what the 80 x 25 screen shows and what the tables store.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "console/keys.h"
#include "performance/grspv.h"
#include "performance/lfokus.h"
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

// A form's box as the screen holds it, `width` wide at column `left`: its top edge, its title row,
// `inside` one a row and a blank row, its bottom edge.
struct FormBox {
  int left, width;
  std::vector<std::string> inside;

  std::string Edge(char first, char last) const {
    return Pad(std::string(static_cast<size_t>(left), ' ') + first + std::string(static_cast<size_t>(width - 2), '\xC4') +
               last);
  }
  std::string Row(const std::string& text) const {
    std::string row = std::string(static_cast<size_t>(left), ' ') + kSide + text;
    row.resize(static_cast<size_t>(left + width - 1), ' ');
    return Pad(row + kSide);
  }
  static std::string Pad(std::string row) {
    row.resize(80, ' ');
    return row;
  }
};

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

  std::string Row(int index, int row) const { return Screen::Text(rig.term.screens()[static_cast<size_t>(index)], row); }

  // Screen `index` shows `box` whole with its top on row `top`.
  void ExpectBox(int index, int top, const FormBox& box) const {
    EXPECT_EQ(Row(index, top), box.Edge('\xDA', '\xBF'));
    int row = top + 2;
    for (const std::string& line : box.inside) EXPECT_EQ(Row(index, row++), box.Row(line)) << "row " << row - 1;
    EXPECT_EQ(Row(index, row++), box.Row(""));
    EXPECT_EQ(Row(index, row), box.Edge('\xC0', '\xD9'));
  }

  // Rows `first` to `last` of screen `index` are blank.
  void ExpectBlankRows(int index, int first, int last) const {
    for (int row = first; row <= last; ++row) EXPECT_EQ(Row(index, row), std::string(80, ' ')) << "row " << row;
  }

  // The screen the save's question stood on, the grid under it, showing `box` whole from row 4.
  int Asked(const FormBox& box, const std::string& question = "yakin data akan disimpan (y/t)") const {
    const int asked = FirstShowing(rig.term, {question});
    EXPECT_GE(asked, 0);
    if (asked >= 0) ExpectBox(asked, 4, box);
    return std::max(asked, 0);
  }
  // The screen the clerk left on, back at the form after the save, shows `box` from row 4 and
  // nothing below it.
  void ExpectFormAlone(const FormBox& box) const {
    const int last = static_cast<int>(rig.term.screens().size()) - 1;
    ExpectBox(last, 4, box);
    ExpectBlankRows(last, 4 + static_cast<int>(box.inside.size()) + 4, 23);
  }

  // Settles the seeded folder (so that the test may end with its check), then types `keys` into
  // `screen`, which takes them all.
  void Type(xbase::Status (*screen)(frame::Session&, const std::vector<xbase::Value>&), const std::vector<int>& keys) {
    ASSERT_TRUE(session().tables().CloseAll().ok());
    support::SettleSmallFolder(data.path());
    rig.term.AddKeys(keys);
    ASSERT_TRUE(screen(session(), {}).ok());
    EXPECT_EQ(rig.term.keys_left(), 0u);
  }
};

TEST_F(TargetEditorsTest, ANewSupervisorCodeStartsWithAnEmptyNameAndAKnownOneShowsItsStoredName) {
  Type(GRSPV, support::Keys({Line("B2"), Line("SP01"), Line("ANDI SPV"), Line("S001"), {key::kF10}, {'Y'},
                             // A new code after the save: typed over an empty name.
                             Line(""), Line("SP02"), Line("WIJAYA"), Line("S002"), {key::kF10}, {'Y'},
                             // Back to the first one: his stored name.
                             Line(""), Line("SP01"), Line(""), {key::kEsc}, {key::kEsc}}));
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

// Each editor's form stands below the menu bar and its grid below the form, with nothing of the form
// hidden; after a save the form comes back alone.
TEST_F(TargetEditorsTest, TheSupervisorGridStandsBelowItsFormAndGoesWithTheSave) {
  Type(GRSPV, support::Keys({Line("B2"), Line("SP01"), Line("ANDI SPV"), Line("S001"), {key::kF10}, {'Y'}, {key::kEsc}}));
  const FormBox box{18, 44, {" Cbng : B2", " Kode : SP01", " Nama : ANDI SPV"}};
  const int asked = Asked(box);
  EXPECT_EQ(Row(asked, 5).substr(18, 44), std::string(1, kSide) + "         Setting Sales Supervisor         " + kSide);
  EXPECT_EQ(Row(asked, 12).substr(18, 16), "No. Sales Nama  ");
  EXPECT_EQ(Row(asked, 14).substr(18, 16), " 1  S001  BUDI  ");
  EXPECT_NE(Row(asked, 22).find("Esc)Batal Enter)Edit Del)Hapus F10)Simpan"), std::string::npos);
  ExpectFormAlone(box);
  EXPECT_EQ(support::StoredText(Table("SALES_MEM"), 1, "KODE"), "S001");
  support::ExpectVerified(data.path());
}

TEST_F(TargetEditorsTest, TheMasterTargetGridStandsBelowItsFormAndGoesWithTheSave) {
  Type(MTGT, support::Keys({Line("B2"), Line("01"), Line("TARGET BULANAN"), Line("K111"), {key::kF10}, {'Y'}, {key::kEsc}}));
  const FormBox box{12, 56, {" KODE CABANG : B2", " KODE TARGET : 01", " NOTES       : TARGET BULANAN"}};
  const int asked = Asked(box);
  EXPECT_EQ(Row(asked, 12).substr(10, 20), "NO. PATRON     NAMA ");
  EXPECT_EQ(Row(asked, 14).substr(10, 30), " 1  K111       BUKU TULIS     ");
  ExpectFormAlone(box);
  EXPECT_EQ(support::StoredText(Table("MSTARGET1"), 1, "NOTES"), "TARGET BULANAN");
  EXPECT_EQ(support::StoredText(Table("MSTARGET2"), 1, "PATRON"), "K111");
  support::ExpectVerified(data.path());
}

TEST_F(TargetEditorsTest, TheFocusItemGridStandsBelowItsFormAndGoesWithTheSave) {
  Type(SITEM, support::Keys({Line(""), Line("BUKU"), {key::kF10}, {'Y'}, {key::kEsc}}));
  const FormBox box{20, 40, {" Nomor : LAPORFOKUS"}};
  const int asked = Asked(box, "Yakin data akan disimpan (Y/T)");
  EXPECT_EQ(Row(asked, 10).substr(10, 12), "No KODE     ");
  EXPECT_EQ(Row(asked, 12).substr(10, 12), " 1 BUKU     ");
  ExpectFormAlone(box);
  xbase::WorkArea& lines = Table("I_FOKUS");
  ASSERT_EQ(lines.table().record_count(), 1u);
  EXPECT_EQ(support::StoredText(lines, 1, "KODE"), "BUKU");
  EXPECT_EQ(lines.Number("BOX"), 10);
  support::ExpectVerified(data.path());
}

// The salesman's targets show the master list's notes beside its code, with KODE SALES and TANGGAL
// in sight while the grid is edited.
TEST_F(TargetEditorsTest, TheSalesmanTargetGridShowsTheListsNotesBelowAWholeForm) {
  Add("MSTARGET1", {{"KDCB", T("B2")}, {"KDTG", T("01")}, {"NOTES", T("TARGET BULANAN")},
                    {"TG_UPDATE", xbase::Value::FromDate(D(2026, 12, 1))}});
  Add("MSTARGET2", {{"KDCB", T("B2")}, {"KDTG", T("01")}, {"PATRON", T("K111")}});
  Type(TGMG, support::Keys({Line("B2"), Line("S001"), Line(""), Line("01"), Line("5"), {key::kF10}, {'Y'}, {key::kEsc}}));
  const std::vector<std::string> fields = {" KODE CABANG : B2", " KODE SALES  : S001", " TANGGAL     : 08-12-2026"};
  FormBox box{12, 56, fields};
  box.inside.push_back(" KODE TARGET : 01 TARGET BULANAN");
  const int asked = Asked(box);
  EXPECT_EQ(Row(asked, 13).substr(4, 64), "NO. PATRON     NAMA                           BOX   QUANTITY    ");
  EXPECT_EQ(Row(asked, 15).substr(4, 64), " 1  K111       BUKU TULIS                         5      50     ");
  // Back at the form the notes wait for the code to be taken again.
  box.inside.back() = " KODE TARGET : 01";
  ExpectFormAlone(box);
  xbase::WorkArea& targets = Table("TGSALES");
  ASSERT_EQ(targets.table().record_count(), 1u);
  EXPECT_EQ(support::StoredText(targets, 1, "PATRON"), "K111");
  EXPECT_EQ(targets.Number("CARTON"), 5);
  EXPECT_EQ(targets.Number("QUANTITY"), 50);
  support::ExpectVerified(data.path());
}

}  // namespace
}  // namespace performance
