// The demo company's return draft travels from a branch to a head office and back, each a data folder
// made as palunda-setup makes it: sent, approved and realised into stock and an instrument.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "returns/return_procedures.h"
#include "schema/open_table.h"
#include "site/data_folder.h"
#include "site/demo_data.h"
#include "support/data_folder.h"
#include "support/scripted_session.h"
#include "support/site_folder.h"
#include "support/temp_folder.h"
#include "support/verified_folder.h"
#include "xbase/text_functions.h"

namespace returns {
namespace {

namespace fs = std::filesystem;
namespace key = console::key;
using support::Keys;
using support::Line;
using support::Open;

// A demo folder made for `rig`'s session.
std::string MakeSite(const support::TempFolder& scratch, const std::string& name, const frame::ProcedureRegistry& registry,
                     support::SessionRig* rig) {
  const std::string dir = scratch.File(name);
  const xbase::Status made = site::MakeDataFolder(dir, support::TestOptions(registry, true), nullptr);
  EXPECT_TRUE(made.ok()) << made.ToString();
  rig->session.SetSearchPath(dir);
  rig->session.MMEMBER.nik = site::kAdminNik;
  rig->session.MMEMBER.rights = site::kAdminRights;
  return dir;
}

// Copies the request files, with their index files, from one site's transfer folder to the other's.
void Carry(const std::string& from, const std::string& to) {
  for (const char* file : {"App_rt1.dbf", "App_rt1.ntx", "App_rt2.dbf", "App_rt2.ntx"}) {
    fs::copy_file(fs::path(from) / site::kTransferFolder / file, fs::path(to) / site::kTransferFolder / file,
                  fs::copy_options::overwrite_existing);
  }
}

double Number(support::SessionRig& rig, const std::string& table, const std::string& key, const std::string& field) {
  xbase::WorkArea& area = Open(rig.session, table);
  EXPECT_TRUE(area.SetOrder(1).ok());
  EXPECT_TRUE(area.Seek(area.PadToField(area.table().fields()[0].name, key)).ok());
  return area.found() ? area.Number(field) : -1;
}

TEST(DemoReturnTest, TheDraftGoesFromTheBranchToHeadOfficeAndBackIntoStock) {
  const frame::ProcedureRegistry registry = support::TestRegistry();
  support::TempFolder scratch;
  support::SessionRig branch;
  support::SessionRig head;
  const std::string branch_dir = MakeSite(scratch, "branch", registry, &branch);
  const std::string head_dir = MakeSite(scratch, "head", registry, &head);
  const site::DemoGoods& goods = site::DemoGoodsList().front();
  const std::string stock_key = std::string(goods.kode) + std::string(10 - std::string(goods.kode).size(), ' ') + "GDG01";
  const double stock = Number(branch, "STOKBRG", stock_key, "JUMLAH");
  branch.session.CloseTables();

  // The branch sends every draft of today into its transfer folder.
  branch.term.AddKeys(Keys({{key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEnter}, {'Y'}, {key::kEnter}}));
  ASSERT_TRUE(AJUKANR1(branch.session, {}).ok());
  EXPECT_TRUE(support::Shown(branch.term, "Terkirim 1 pengajuan"));
  Carry(branch_dir, head_dir);

  // Head office approves it, keeping the date and the return code.
  head.term.AddKeys(Keys({Line(head_dir + "/" + site::kTransferFolder), {key::kEnter, key::kEnter}, {'A'}}));
  ASSERT_TRUE(APPRT1(head.session, {}).ok());
  EXPECT_TRUE(support::Shown(head.term, "NOMOR RETUR [RTD-0001]"));
  EXPECT_EQ(head.term.keys_left(), 0u);
  Carry(head_dir, branch_dir);

  // The branch realises it into its own warehouse.
  branch.term.AddKeys(Keys({{key::kEnter}, {key::kEnter}, {'Y'}}));
  ASSERT_TRUE(REALR1(branch.session, {}).ok());
  EXPECT_TRUE(support::Shown(branch.term, "REALISASI RETUR PENJUALAN, NOMOR [RTD-0001], GUDANG [GDG01"));
  EXPECT_EQ(branch.term.keys_left(), 0u);
  EXPECT_DOUBLE_EQ(Number(branch, "STOKBRG", stock_key, "JUMLAH"), stock + goods.dos);
  EXPECT_DOUBLE_EQ(Number(branch, "GIRODBT", "RTD-0001", "DEBET"), goods.dos * goods.harga);
  EXPECT_EQ(support::StoredText(Open(branch.session, "GIRODBT"), Open(branch.session, "GIRODBT").recno(), "KET"), "RTR1");
  EXPECT_DOUBLE_EQ(Number(branch, "RTJUAL2", "RTD-0001", "QUANTITY"), goods.dos);
}

// A copied data folder sends into its own transfer folder, not into the one of the folder it was
// copied from.
TEST(DemoReturnTest, ACopiedFolderSendsIntoItsOwnTransferFolder) {
  const frame::ProcedureRegistry registry = support::TestRegistry();
  support::TempFolder scratch;
  support::SessionRig rig;
  const std::string original = MakeSite(scratch, "branch", registry, &rig);
  const std::string copy = scratch.File("copy");
  fs::copy(original, copy, fs::copy_options::recursive);
  rig.session.SetSearchPath(copy);
  rig.term.AddKeys(Keys({{key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEnter}, {'Y'}, {key::kEnter}}));
  ASSERT_TRUE(AJUKANR1(rig.session, {}).ok());
  EXPECT_TRUE(support::Shown(rig.term, "Terkirim 1 pengajuan"));
  EXPECT_TRUE(rig.session.tables().CloseAll().ok());
  const auto requests = [](const std::string& dir) {
    xbase::Session check(xbase::SearchPath({dir + "/" + site::kTransferFolder}));
    xbase::WorkArea* area = nullptr;
    EXPECT_TRUE(check.Use("App_rt1", "", xbase::OpenMode::kShared, &area).ok());
    return area == nullptr ? -1 : static_cast<int>(area->table().record_count());
  };
  EXPECT_EQ(requests(copy), 1);
  EXPECT_EQ(requests(original), 0);
}

// What a new draft RTD-0009 is typed with: its customer, the two reasons, the note and the goods of its
// line.
struct NewDraft {
  std::string customer = "J0001";
  std::vector<int> reasons = Keys({{key::kEnter, key::kEnter}});
  std::string note = "SJ-0001";
  std::string goods = site::DemoGoodsList().front().kode;
};

// A new draft typed into a demo branch folder made in `scratch`: its header (the date, discounts and
// warehouse as proposed, type 01, salesman S001), the note and goods on its line, then `rest`, saved
// with F10.
void TypeNewDraft(const support::TempFolder& scratch, const frame::ProcedureRegistry& registry,
                  support::SessionRig* rig, const std::vector<int>& rest, const NewDraft& draft = {},
                  const std::function<void(const std::string&)>& before = {}) {
  const std::string dir = MakeSite(scratch, "branch", registry, rig);
  if (before) before(dir);
  rig->session.ZTGLBATAS = rig->session.Today();
  rig->session.ZTGPROSES = xbase::Date::FromYmd(2026, 12, 31);
  rig->term.AddKeys(Keys({Line("RTD-0009"), Line(draft.customer), {key::kEnter}, Line("01"), {key::kEnter, key::kEnter},
                          Line("S001"), draft.reasons, Line(draft.note), Line(draft.goods), rest, {key::kF10, 'Y'},
                          {key::kEsc}}));
  ASSERT_TRUE(DRAFTR1(rig->session, {}).ok());
  EXPECT_EQ(rig->term.keys_left(), 0u);
  EXPECT_TRUE(rig->session.tables().CloseAll().ok());
}

// A new return draft takes its lines from a delivery note: the note's number typed into the line
// editor is checked and kept, and the draft is saved with its line.
TEST(DemoReturnTest, ANewDraftTakesALineFromADeliveryNote) {
  const frame::ProcedureRegistry registry = support::TestRegistry();
  support::TempFolder scratch;
  support::SessionRig rig;
  const site::DemoGoods& goods = site::DemoGoodsList().front();
  ASSERT_NO_FATAL_FAILURE(TypeNewDraft(scratch, registry, &rig, Line("1")));
  EXPECT_TRUE(support::Shown(rig.term, "SJ-0001"));
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR2", "RTD-0009", "QUANTITY"), goods.dos);
  EXPECT_EQ(support::StoredText(Open(rig.session, "DRAFTR2"), Open(rig.session, "DRAFTR2").recno(), "INVOICE"),
            "SJ-0001");
}

// A quantity typed into a draft line as it stands is stored broken into cartons, packs and pieces:
// 215 pieces of goods packed 10 a pack and 200 a carton are 1 carton, 1 pack and 5 pieces.
TEST(DemoReturnTest, AQuantityTypedAsItStandsIsStoredAsCartonsPacksAndPieces) {
  const frame::ProcedureRegistry registry = support::TestRegistry();
  support::TempFolder scratch;
  support::SessionRig rig;
  const site::DemoGoods& goods = site::DemoGoodsList().front();
  ASSERT_EQ(goods.dos, 200);
  ASSERT_EQ(goods.pak, 10);
  ASSERT_NO_FATAL_FAILURE(
      TypeNewDraft(scratch, registry, &rig, Keys({{key::kRight, key::kRight, key::kRight}, Line("215")})));
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR2", "RTD-0009", "QUANTITY"), 215);
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR2", "RTD-0009", "BOX"), 1);
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR2", "RTD-0009", "PAK"), 1);
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR2", "RTD-0009", "PCS"), 5);
}

// A new draft proposes the customer's cash discounts, which his delivery notes carry: J0005's group
// gives 2.00 and 1.00 (its line discount ceilings are 5.00 and 2.00), and his note SJ-0004 with those
// discounts is taken on the first line.
TEST(DemoReturnTest, ANewDraftProposesTheCustomersCashDiscounts) {
  const frame::ProcedureRegistry registry = support::TestRegistry();
  support::TempFolder scratch;
  support::SessionRig rig;
  NewDraft draft;
  draft.customer = "J0005";
  draft.note = "SJ-0004";
  draft.goods = site::DemoGoodsList()[27].kode;
  // SJ-0004 as the order screen saves a note of J0005: with the group's order discounts.
  const auto discounted = [](const std::string& dir) {
    xbase::Session session(xbase::SearchPath({dir}));
    xbase::WorkArea* notes = nullptr;
    ASSERT_TRUE(schema::UseWithIndexes(session, "SRTJLN1", "", xbase::OpenMode::kExclusive, &notes).ok());
    ASSERT_TRUE(notes->Seek(notes->PadToField("INVOICE", "SJ-0004")).ok() && notes->found());
    ASSERT_TRUE(notes->Put("DISCOUNT", xbase::Value::Num(2)).ok());
    ASSERT_TRUE(notes->Put("DISCOUNT2", xbase::Value::Num(1)).ok());
    ASSERT_TRUE(session.CloseAll().ok());
  };
  ASSERT_NO_FATAL_FAILURE(TypeNewDraft(scratch, registry, &rig, Line("1"), draft, discounted));
  EXPECT_FALSE(support::Shown(rig.term, "Cash discount / Tipe, tidak sama"));
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR1", "RTD-0009", "DISCOUNT1"), 2);
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR1", "RTD-0009", "DISCOUNT2"), 1);
  EXPECT_DOUBLE_EQ(Number(rig, "DRAFTR2", "RTD-0009", "QUANTITY"), site::DemoGoodsList()[27].dos);
  EXPECT_EQ(support::StoredText(Open(rig.session, "DRAFTR2"), Open(rig.session, "DRAFTR2").recno(), "INVOICE"),
            "SJ-0004");
  rig.session.CloseTables();
  support::ExpectVerified(scratch.File("branch"));
}

// The second reason of a draft is a return code or left to head office: free text is refused naming
// it, and the code typed after it is stored.
TEST(DemoReturnTest, ADraftsSecondReasonIsAReturnCode) {
  const frame::ProcedureRegistry registry = support::TestRegistry();
  support::TempFolder scratch;
  support::SessionRig rig;
  constexpr int kBlankToEnd = 25;  // Ctrl+Y
  NewDraft draft;
  draft.reasons = Keys({Line("BARANG RUSAK"), Line("RUSAK"), {' ', key::kHome, kBlankToEnd}, Line("R1")});
  ASSERT_NO_FATAL_FAILURE(TypeNewDraft(scratch, registry, &rig, Line("1"), draft));
  EXPECT_TRUE(support::Shown(rig.term, "Alasan 2 [RUSAK] bukan kode jenis retur"));
  xbase::WorkArea& drafts = Open(rig.session, "DRAFTR1");
  ASSERT_TRUE(drafts.SetOrder(1).ok());
  ASSERT_TRUE(drafts.Seek(drafts.PadToField("NOMOR", "RTD-0009")).ok() && drafts.found());
  EXPECT_EQ(xbase::RTrim(drafts.Text("ALASAN1")), "BARANG RUSAK");
  EXPECT_EQ(xbase::RTrim(drafts.Text("ALASAN2")), "R1");
  rig.session.CloseTables();
  support::ExpectVerified(scratch.File("branch"));
}

}  // namespace
}  // namespace returns
