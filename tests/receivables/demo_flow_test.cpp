// The road through the demo company's receivables: a giro is registered, a payment receipt settles an
// invoice with it and is printed, and the invoice's and the giro's settled totals show it.
#include <gtest/gtest.h>

#include <memory>

#include "console/keys.h"
#include "platform/fake_printers.h"
#include "receivables/deductions.h"
#include "receivables/piuttt.h"
#include "receivables/tgiro.h"
#include "site/data_folder.h"
#include "support/damaged_tables.h"
#include "support/data_folder.h"
#include "support/scripted_session.h"
#include "support/site_folder.h"
#include "support/temp_folder.h"
#include "xbase/text_functions.h"

namespace receivables {
namespace {

namespace key = console::key;
using support::Keys;
using support::Line;
using support::Open;
using support::Shown;
using support::StoredText;
using console::ScriptedTerminal;

class DemoFlowTest : public ::testing::Test {
 protected:
  DemoFlowTest() {
    registry = support::TestRegistry();
    const xbase::Status made = site::MakeDataFolder(dir, support::TestOptions(registry, true), nullptr);
    EXPECT_TRUE(made.ok()) << made.ToString();
    rig.session.SetSearchPath(dir);
    rig.session.MMEMBER.nik = site::kAdminNik;
    rig.session.MMEMBER.rights = site::kAdminRights;
    rig.session.TMPFILELAP_ = dir + "/" + site::kReportFolder;
    auto printer = std::make_unique<platform::FakeRawPrinter>("LX300");
    dot_matrix = printer.get();
    rig.session.services().UseDevices(std::move(printer), std::make_unique<platform::FakePrintSystem>());
  }

  double Kredit(const std::string& table, const std::string& field, const std::string& key) {
    xbase::WorkArea& area = Open(rig.session, table);
    EXPECT_TRUE(area.SetOrder(1).ok());
    EXPECT_TRUE(area.Seek(area.PadToField(field, key)).ok());
    EXPECT_TRUE(area.found()) << key;
    return area.Number("KREDIT");
  }

  support::TempFolder scratch;
  const std::string dir = scratch.File("data");
  frame::ProcedureRegistry registry;
  support::SessionRig rig;
  platform::FakeRawPrinter* dot_matrix = nullptr;
};

TEST_F(DemoFlowTest, AGiroIsRegisteredSettlesAnInvoiceOnAReceiptAndTheReceiptIsPrinted) {
  // The giro: branch, its own number, customer, bank account, due date, received today, company,
  // remark, amount; no proformas or further customers; "S" saves.
  rig.term.AddKeys(Keys({Line("JKT001"), Line("BCA 555"), Line("J0001"), Line("1102"), Line("15122026"),
                         {key::kEnter, key::kEnter}, Line("TB SINAR ILMU"), Line("1000000"), {key::kEsc, key::kEsc},
                         {'S'}, {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(TRMGIRO(rig.session, {xbase::Value::Text("BG")}).ok());
  EXPECT_TRUE(Shown(rig.term, "PENDATAAN PENERIMAAN GIRO"));
  EXPECT_TRUE(Shown(rig.term, "Penerimaaan ini tersimpan dg Nomor BCA 555"));
  xbase::WorkArea& giros = Open(rig.session, "GIRODBT");
  ASSERT_EQ(giros.table().record_count(), 2u);
  EXPECT_EQ(StoredText(giros, 2, "NOMOR"), "BCA 555");
  EXPECT_EQ(StoredText(giros, 2, "KET"), "GIRO");
  EXPECT_EQ(StoredText(giros, 2, "RELASI"), "J0001");
  EXPECT_EQ(StoredText(giros, 2, "ACCOUNT"), "1102");
  EXPECT_EQ(StoredText(giros, 2, "CODE_ID"), "0");
  EXPECT_EQ(giros.DateOf("TANGGAL"), xbase::Date::FromYmd(2026, 12, 15));
  EXPECT_EQ(giros.DateOf("TG_TERIMA"), xbase::Date::FromYmd(2026, 12, 8));
  EXPECT_EQ(giros.Number("DEBET"), 1000000);
  EXPECT_TRUE(giros.Logical("REALISASI"));
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());

  // The receipt: a new number, today, a remark; one line settles DEMO000001 with the giro.
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter}, Line("GIRO BCA"),
                         {key::kEnter}, Line("DEMO000001"), Line("BL"), {key::kEnter}, Line("BCA 555"),
                         {key::kEnter, key::kEnter}, {key::kEnter}, Line("1000000"),
                         {key::F(10)}, {'Y'}, {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "REALISASI PENERIMAAN PIUTANG (TT)"));
  EXPECT_TRUE(Shown(rig.term, "TB. SINAR ILMU"));
  EXPECT_TRUE(Shown(rig.term, "Tanda terima ini tersimpan dg Nomor 0000000001"));
  EXPECT_DOUBLE_EQ(Kredit("PIUTDBT", "NOTA", "DEMO000001"), 1000000);
  EXPECT_DOUBLE_EQ(Kredit("GIRODBT", "NOMOR", "BCA 555"), 1000000);
  xbase::WorkArea& lines = Open(rig.session, "PIUTKR2");
  ASSERT_EQ(lines.table().record_count(), 1u);
  EXPECT_EQ(StoredText(lines, 1, "KD_TT"), "BL");
  EXPECT_EQ(StoredText(lines, 1, "URUT"), "  1");
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());

  // The settlement form on the dot matrix marks the receipt printed.
  rig.term.AddKeys(Keys({Line("JKT001"), Line("0000000001"), {key::kEnter}, {key::kRight, key::kEnter},
                         {key::kEnter, key::kEnter, key::kEnter}, {key::kEnter}, {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(CTKTT(rig.session, {}).ok());
  ASSERT_EQ(dot_matrix->jobs().size(), 1u);
  // Asked for and sent under the form's own title.
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "[Enter] Cetak FORM PELUNASAN PIUTANG (TT) kePrinter, lainnya batal"));
  EXPECT_EQ(dot_matrix->jobs()[0].title, "FORM PELUNASAN PIUTANG (TT)");
  const std::string bytes = dot_matrix->AllBytes();
  EXPECT_NE(bytes.find("NOMOR TT : JKT001 / 0000000001"), std::string::npos);
  EXPECT_NE(bytes.find("  1 DEMO000001   TB. SINAR ILMU            0                0                1,000,000 15-12-2026"),
            std::string::npos)
      << bytes;
  xbase::WorkArea& headers = Open(rig.session, "PIUTKR1");
  ASSERT_TRUE(headers.GoTo(1).ok());
  EXPECT_TRUE(headers.Logical("CETAK"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());

  // Printed again with the giro's date unreadable: the failure on row 24 and no second print.
  support::DamageIndexPages(dir, "GIRODBT");
  rig.term.AddKeys(Keys({Line("JKT001"), Line("0000000001"), {key::kEnter}, {' '}, {key::kEsc}}));
  ASSERT_TRUE(CTKTT(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "GIRODBT"));
  EXPECT_EQ(dot_matrix->jobs().size(), 1u);
}

TEST_F(DemoFlowTest, ADeductionIsRequestedPrintedApprovedAndRealisedOnTheDemoInvoice) {
  // The request: 2 percent of DEMO000002 under code DB, with a note; saved with a new number.
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter}, Line("DB"), Line("DEMO000002"),
                         {key::kEnter}, Line("2"), {key::kEnter, key::kEnter, key::kEnter}, Line("DISKON PROMO"), {key::F(10)},
                         {key::kEnter}, {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(IPOTDRAF(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Nomor PENGAJUAN POTONGAN : DPT0000001"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  xbase::WorkArea& lines = Open(rig.session, "BPOT_DTL");
  ASSERT_EQ(lines.table().record_count(), 1u);
  EXPECT_EQ(StoredText(lines, 1, "NOTA") + "|" + StoredText(lines, 1, "KDTT") + "|" + StoredText(lines, 1, "NOTES"),
            "DEMO000002|DB|DISKON PROMO");
  EXPECT_EQ(lines.Number("POTONGAN"), 54700);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());

  rig.term.AddKeys(Keys({Line("DPT0000001"), {key::kEnter}, {key::kRight, key::kEnter},
                         {key::kEnter, key::kEnter, key::kEnter}, {key::kEnter}, {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(CPOTDRAF(rig.session, {}).ok());
  ASSERT_EQ(dot_matrix->jobs().size(), 1u);
  EXPECT_NE(dot_matrix->AllBytes().find("DEMO000002"), std::string::npos);

  // Approved as it stands, then realised into a receipt that settles the invoice.
  rig.term.AddKeys(Keys({{key::kEnter}, Line("DPT0000001"), {key::kEnter}, Line("DB"), {key::F(10)}, {key::kEnter},
                         {key::kEsc}}));
  ASSERT_TRUE(APOTDRAF(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "APPROVAL PENGAJUAN POTONGAN PEMBAYARAN"));
  rig.term.AddKeys({key::kEnter, key::kEnter});
  ASSERT_TRUE(RPOTDRAF(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Realisasi potongan berhasil"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_DOUBLE_EQ(Kredit("PIUTDBT", "NOTA", "DEMO000002"), 54700);
}

}  // namespace
}  // namespace receivables
