// The receipt screen: loading a stored receipt under the correction rules, the line keys, the
// closing-book check, and the receipt list.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "console/keys.h"
#include "platform/fake_printers.h"
#include "receivables/piuttt.h"
#include "receivables/receipt.h"
#include "receivables/receivables_test_helpers.h"
#include "support/other_workstation.h"
#include "support/scripted_session.h"
#include "support/small_folder_check.h"
#include "support/temp_folder.h"
#include "support/verified_folder.h"
#include "xbase/text_functions.h"

namespace receivables {
namespace {

using namespace receivables::testing;

class ReceiptScreenTest : public ::testing::Test {
 protected:
  ReceiptScreenTest() {
    rig.session.SetSearchPath(folder.path());
    rig.session.ZTGLBATAS = xbase::Date::FromYmd(2026, 12, 8);
    rig.session.ZTGPROSES = xbase::Date::FromYmd(2026, 12, 31);
    rig.session.ZHARIBATAS = "10";
    rig.session.ZHARICETAK = "10";
    AddSetting(rig.session, "CABANGJ", "JKT001 JAKARTA");
    AddSetting(rig.session, "NOTT" + kBranch, "0000000003");
    AddSettlementCodes(rig.session);
    AddCustomer(rig.session, "J0001", "TB. SINAR ILMU");
    AddInvoice(rig.session, "INV1", "J0001", 1000, kDay);
    AddInvoice(rig.session, "INV2", "J0001", 2000, kDay);
    AddRows(Open(rig.session, "PIUTKR1"),
            {{{"KDCB", T(kBranch)}, {"NOMOR", T("0000000001")}, {"TANGGAL", Value::FromDate(kDay)},
              {"NOTES", T("TITIPAN SALES")}, {"TGINPUT", Value::FromDate(kDay)}, {"CETAK", Value::Logical(true)}},
             {{"KDCB", T(kBranch)}, {"NOMOR", T("0000000002")}, {"TANGGAL", Value::FromDate(kDay)},
              {"TGINPUT", Value::FromDate(xbase::Date::FromYmd(2026, 11, 28))}},
             {{"KDCB", T(kBranch)}, {"NOMOR", T("0000000003")}, {"TANGGAL", Value::FromDate(kDay + 1)},
              {"TGINPUT", Value::FromDate(kDay + 1)}}});
    AddRows(Open(rig.session, "PIUTKR2"),
            {{{"KDCB", T(kBranch)}, {"NOMOR", T("0000000001")}, {"NOTA", T("INV1")}, {"KD_TT", T("DB")},
              {"KREDIT", N(15)}, {"NOTES", T("DISKON")}},
             {{"KDCB", T(kBranch)}, {"NOMOR", T("0000000001")}, {"NOTA", T("INV2")}, {"KD_TT", T("FS")},
              {"KREDIT", N(25)}},
             {{"KDCB", T(kBranch)}, {"NOMOR", T("0000000003")}, {"NOTA", T("INV2")}, {"KD_TT", T("FS")},
              {"KREDIT", N(7)}}});
    EXPECT_TRUE(rig.session.tables().CloseAll().ok());
  }

  bool Load(const std::string& number, Receipt* receipt) {
    receipt->branch = kBranch;
    receipt->number = number;
    return LCGETTT(rig.session, tables, receipt, true);
  }

  // An instrument `number` of kind `kind` for J0001 of `nominal`, of which `split` went to SBY001 (GIROKDT,
  // counted as used).
  void AddSplitInstrument(const std::string& number, const std::string& kind, double nominal, double split) {
    AddInstrument(rig.session, number, kind, "J0001", nominal, kDay);
    xbase::WorkArea& instruments = Open(rig.session, "GIRODBT");
    ASSERT_TRUE(instruments.Seek(xbase::PadR(number, 20)).ok() && instruments.found());
    ASSERT_TRUE(instruments.Lock().ok() && instruments.Put("KREDIT", N(split)).ok() && instruments.Unlock().ok());
    AddRows(Open(rig.session, "GIROKDT"), {{{"NOMOR", T(number)}, {"KDCB", T("SBY001")}, {"RELASI", T("J0001")},
                                            {"TANGGAL", Value::FromDate(kDay)}, {"KREDIT", N(split)}}});
  }

  double StoredNumber(const std::string& table, uint32_t recno, const std::string& field) {
    xbase::WorkArea& area = Open(rig.session, table);
    EXPECT_TRUE(area.GoTo(recno).ok());
    return area.Number(field);
  }

  support::TempDataFolder folder = ReceivablesFolder();
  SessionRig rig;
  frame::OpenedTables tables;  // as the receipt screens open them
};

TEST_F(ReceiptScreenTest, StoredReceiptsLoadUnlessPrintedOrPastTheCorrectionLimit) {
  tables = OpenReceiptTables(rig.session);
  ASSERT_TRUE(tables);
  Receipt receipt;
  EXPECT_FALSE(Load("0000000001", &receipt));
  EXPECT_TRUE(Shown(rig.term, "TT sudah dicetak tidak boleh dikoreksi"));
  EXPECT_FALSE(Load("0000000002", &receipt));
  EXPECT_TRUE(Shown(rig.term, "batas waktu koreksi TT maximal 10 hari"));
  rig.session.MMEMBER.rights = "/SPV /EDP";
  ASSERT_TRUE(Load("0000000002", &receipt));
  ASSERT_TRUE(Load("0000000001", &receipt));
  EXPECT_FALSE(receipt.is_new);
  EXPECT_EQ(receipt.old_date, kDay);
  EXPECT_EQ(xbase::RTrim(receipt.notes), "TITIPAN SALES");
  ASSERT_EQ(receipt.lines.size(), 3u);
  EXPECT_EQ(LineText(receipt.lines[0], kCustomer), "J0001     ");
  EXPECT_EQ(xbase::RTrim(LineText(receipt.lines[0], kNote)), "DISKON");
  EXPECT_EQ(LineAmount(receipt.lines[1]), 25);
  EXPECT_EQ(receipt.lines[1][kLineNo].number(), 2);
  EXPECT_FALSE(LineCounts(receipt.lines[2]));
  // A number not stored stays a new receipt under that number; another branch's is not this one.
  ASSERT_TRUE(Load("7", &receipt));
  EXPECT_TRUE(receipt.is_new);
  EXPECT_EQ(receipt.number, "7         ");
  ASSERT_EQ(receipt.lines.size(), 1u);
}

// The panel's "Tg. Tempo" is the invoice's due date: the receivable's TEMPO plus the TERM of its
// delivery note (INV3: 05-12-2026 and 30 days).
TEST_F(ReceiptScreenTest, ThePanelShowsTheDueDateWithTheNotesTerm) {
  AddRows(Open(rig.session, "PIUTDBT"), {{{"NOTA", T("INV3")}, {"TANGGAL", Value::FromDate(kDay)}, {"KDCB", T(kBranch)},
                                          {"RELASI", T("J0001")}, {"DEBET", N(500)}, {"TEMPO", Value::FromDate(kDay)}}});
  AddRows(Open(rig.session, "SRTJLN1"), {{{"INVOICE", T("INV3")}, {"TANGGAL", Value::FromDate(kDay)},
                                          {"TEMPO", Value::FromDate(kDay)}, {"TERM", N(30)}}});
  EXPECT_TRUE(rig.session.tables().CloseAll().ok());
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter}, Line(""), Line("INV3"), {key::kEsc, key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_TRUE(support::ShownOnRow(rig.term, 19, "Tg. Tempo : 04-01-2027"));
  EXPECT_FALSE(support::ShownOnRow(rig.term, 19, "Tg. Tempo : 05-12-2026"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
}

TEST_F(ReceiptScreenTest, ClosingTheBookComesFirstForUsersWithoutSpv) {
  rig.session.ZTGLBATAS = xbase::Date::FromYmd(2027, 1, 11);
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Harus lakukan proses tutup buku dulu..."));
  EXPECT_EQ(rig.session.tables().Area("Piutkr1"), nullptr);
}

TEST_F(ReceiptScreenTest, LinesAreAddedRemovedAndTheEntryCancelledOnlyAfterTheQuestion) {
  // A correction of receipt 3: a second line on INV1 (code, then Enter through the number and the
  // note), the first line removed, Esc answered "tidak", then F10.
  rig.term.AddKeys(Keys({Line("JKT001"), Line("0000000003"), {key::kEnter}, Line(""),
                         {key::kDown}, Line("INV1"), Line("DB"), {key::kEnter, key::kEnter, key::kEnter, key::kEnter},
                         Line("40"),
                         {key::kUp, key::kUp, key::kDel, key::kEsc}, {key::kRight, key::kEnter},
                         {key::F(10)}, {'Y'}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Yakin akan membatalkan inputan"));
  EXPECT_TRUE(Shown(rig.term, "Esc) Batal, F10) Simpan Del) Hapus"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  xbase::WorkArea& lines = Open(rig.session, "PIUTKR2");
  // The remaining line took the receipt's stored row; the blank last line is not stored.
  ASSERT_EQ(lines.table().record_count(), 3u);
  ASSERT_TRUE(lines.GoTo(3).ok());
  EXPECT_EQ(xbase::RTrim(lines.Text("NOTA")), "INV1");
  EXPECT_EQ(xbase::RTrim(lines.Text("KD_TT")), "DB");
  EXPECT_EQ(lines.Number("KREDIT"), 40);
  EXPECT_EQ(lines.Text("URUT"), "  1");
  EXPECT_EQ(StoredNumber("PIUTDBT", 1, "KREDIT"), 40);
}

TEST_F(ReceiptScreenTest, AWholeReceiptTypedAheadAtOnceIsStoredAsTyped) {
  AddInstrument(rig.session, "CS1", "CSHO", "J0001", 5000, kDay);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  // Every key of a new receipt at once: a cash line on
  // INV1, then the line continued below it turned into a DB line, then F10 and Y.
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter, key::kEnter},
                         Line("INV1"), Line("CL"), Line("CS1"), {key::kRight}, Line("300"),
                         {key::kRight}, Line("DB"), {key::kRight, key::kRight}, Line("20"),
                         {key::F(10)}, {'Y'}, {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(Shown(rig.term, "Tanda terima ini tersimpan dg Nomor 0000000004"));
  xbase::WorkArea& lines = Open(rig.session, "PIUTKR2");
  ASSERT_EQ(lines.table().record_count(), 5u);
  const auto row = [&](uint32_t recno) {
    EXPECT_TRUE(lines.GoTo(recno).ok());
    return StoredText(lines, recno, "NOMOR") + "|" + StoredText(lines, recno, "NOTA") + "|" +
           StoredText(lines, recno, "KD_TT") + "|" + StoredText(lines, recno, "NO_BUKTI") + "|" +
           std::to_string(static_cast<int>(lines.Number("KREDIT")));
  };
  EXPECT_EQ(row(4), "0000000004|INV1|CL|CS1|300");
  // The DB line carries no number and moves no instrument.
  EXPECT_EQ(row(5), "0000000004|INV1|DB||20");
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "CS1"), 300);
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), 320);
}

TEST_F(ReceiptScreenTest, ANewReceiptStartedAfterACorrectionIsSavedAsNew) {
  // Receipt 3 corrected (its line to 9) and saved; then Enter on an empty number starts a new receipt
  // on the same screen, which saves under the next number with today's date and an empty note.
  support::SettleSmallFolder(folder.path());
  rig.term.AddKeys(Keys({Line("JKT001"), Line("0000000003"), {key::kEnter}, Line(""),
                         {key::kRight, key::kRight, key::kRight, key::kRight}, Line("9"), {key::F(10)}, {'Y'},
                         {key::kEnter, key::kEnter, key::kEnter, key::kEnter},
                         Line("INV1"), Line("DB"), {key::kEnter, key::kEnter, key::kEnter, key::kEnter}, Line("20"),
                         {key::F(10)}, {'Y'}, {' '}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_FALSE(Shown(rig.term, "diubah di komputer lain"));
  EXPECT_TRUE(Shown(rig.term, "Tanda terima ini tersimpan dg Nomor 0000000004"));
  xbase::WorkArea& headers = Open(rig.session, "PIUTKR1");
  ASSERT_EQ(headers.table().record_count(), 4u);
  EXPECT_EQ(StoredText(headers, 4, "NOMOR"), "0000000004");
  ASSERT_TRUE(headers.GoTo(4).ok());
  EXPECT_EQ(headers.DateOf("TANGGAL"), rig.session.Today());
  EXPECT_EQ(StoredText(headers, 4, "NOTES"), "");
  EXPECT_EQ(StoredNumber("PIUTKR2", 3, "KREDIT"), 9);
  EXPECT_EQ(StoredText(Open(rig.session, "PIUTKR2"), 4, "NOMOR"), "0000000004");
  EXPECT_EQ(StoredNumber("PIUTKR2", 4, "KREDIT"), 20);
  EXPECT_EQ(InvoiceKredit(rig.session, "INV1"), 15 + 20);
  EXPECT_EQ(InvoiceKredit(rig.session, "INV2"), 25 + 9);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

TEST_F(ReceiptScreenTest, TheNextReceiptStartsWithAnEmptyNote) {
  // A receipt saved with the note "KEDUA", then the next one typed with "TT3".
  support::SettleSmallFolder(folder.path());
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter}, Line("KEDUA"),
                         Line("INV1"), Line("DB"), {key::kEnter, key::kEnter, key::kEnter, key::kEnter}, Line("20"),
                         {key::F(10)}, {'Y'}, {' '},
                         {key::kEnter, key::kEnter, key::kEnter}, Line("TT3"),
                         Line("INV2"), Line("DB"), {key::kEnter, key::kEnter, key::kEnter, key::kEnter}, Line("30"),
                         {key::F(10)}, {'Y'}, {' '}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  xbase::WorkArea& headers = Open(rig.session, "PIUTKR1");
  ASSERT_EQ(headers.table().record_count(), 5u);
  EXPECT_EQ(StoredText(headers, 4, "NOTES"), "KEDUA");
  EXPECT_EQ(StoredText(headers, 5, "NOMOR"), "0000000005");
  EXPECT_EQ(StoredText(headers, 5, "NOTES"), "TT3");
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

TEST_F(ReceiptScreenTest, AnAmountTypedAfterARefusedOneReplacesItWhole) {
  // A giro with 2,000,000 left: 2,500,000 is refused, 1,850,000 typed after it is what is stored.
  AddInvoice(rig.session, "INV3", "J0001", 3000000, kDay);
  AddInstrument(rig.session, "BG1", "GIRO", "J0001", 2000000, kDay);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter, key::kEnter},
                         Line("INV3"), Line("BS"), Line("BG1"), {key::kRight}, Line("2500000"), {' '}, Line("1850000"),
                         {key::F(10)}, {'Y'}, {' '}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(Shown(rig.term, "Sisa nilai tinggal 2,000,000.00"));
  // While it is typed the figure shows with its separators.
  EXPECT_TRUE(Shown(rig.term, "    1,850,000.  "));
  EXPECT_TRUE(Shown(rig.term, "Tanda terima ini tersimpan dg Nomor 0000000004"));
  EXPECT_EQ(StoredNumber("PIUTKR2", 4, "KREDIT"), 1850000);
  EXPECT_EQ(InstrumentKredit(rig.session, "BG1"), 1850000);
  EXPECT_EQ(InvoiceKredit(rig.session, "INV3"), 1850000);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

// Transfer 000000000001 of 600,000 gave 200,000 to another branch: the panel shows 400,000 left, a line
// of 500,000 is refused, and one of 400,000 spends it whole.
TEST_F(ReceiptScreenTest, WhatASplitGaveOtherBranchesIsNotLeftForTheReceipt) {
  AddInvoice(rig.session, "INV3", "J0001", 3000000, kDay);
  AddSplitInstrument("000000000001", "TRSO", 600000, 200000);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  rig.term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter, key::kEnter}, Line("INV3"), Line("BT"),
                         Line("000000000001"), {key::kRight}, Line("500000"), {' '}, Line("400000"), {key::F(10)},
                         {'Y'}, {' '}, {key::kEsc}}));
  ASSERT_TRUE(REALTT(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(Shown(rig.term, "Sisa :    400,000.00"));
  EXPECT_TRUE(Shown(rig.term, "Sisa nilai tinggal 400,000.00"));
  EXPECT_TRUE(Shown(rig.term, "Tanda terima ini tersimpan dg Nomor 0000000004"));
  EXPECT_EQ(StoredNumber("PIUTKR2", 4, "KREDIT"), 400000);
  EXPECT_EQ(InstrumentKredit(rig.session, "000000000001"), 600000);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

// A scripted terminal on which another cashier acts, once, while a save waits for a lock.
class SharedDeskTerminal : public console::ScriptedTerminal {
 public:
  using ScriptedTerminal::ScriptedTerminal;
  std::function<void()> while_waiting;

  int ReadKey(int timeout_ms) override {
    if (!while_waiting || Text(24).find("Mencoba mengunci") == std::string::npos) {
      return ScriptedTerminal::ReadKey(timeout_ms);
    }
    const std::function<void()> act = std::move(while_waiting);
    while_waiting = nullptr;
    act();
    return key::kNone;
  }
};

// Two cashiers spend giro T2 at once (600,000, of which 200,000 went to another branch): the first has
// typed 300,000 and saves while the second's receipt of 250,000 goes in first. The first save checks
// again under the giro's lock and is refused with what is left; nothing of it is written.
TEST_F(ReceiptScreenTest, TwoCashiersCannotSpendOneGiroTwice) {
  AddInvoice(rig.session, "INV3", "J0001", 3000000, kDay);
  AddSplitInstrument("T2", "TRSO", 600000, 200000);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  console::ManualClock clock({xbase::Date::FromYmd(2026, 12, 8), 9 * 3600});
  SharedDeskTerminal term({}, &clock);
  console::Console con(term, clock);
  frame::ProcedureRegistry registry;
  frame::Session first(con, registry, "KASIR1");
  first.SetSearchPath(folder.path());
  first.ZTGLBATAS = rig.session.ZTGLBATAS;
  first.ZTGPROSES = rig.session.ZTGPROSES;
  first.ZHARIBATAS = rig.session.ZHARIBATAS;
  support::OtherWorkstation editing(folder.path());
  editing.HoldKey("GIRODBT", xbase::PadR("T2", 20));
  term.while_waiting = [&] {
    editing.Release();
    const frame::OpenedTables second = OpenReceiptTables(rig.session);
    ASSERT_TRUE(second);
    Receipt receipt = MakeReceipt({Line(1, "INV3", "BT", "T2", 250000)}, rig.session.Today());
    bool saved = false;
    ASSERT_TRUE(SaveReceipt(rig.session, second, &receipt, &saved).ok());
    EXPECT_TRUE(saved);
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  };
  term.AddKeys(Keys({Line("JKT001"), {key::kEnter, key::kEnter, key::kEnter}, Line("INV3"), Line("BT"), Line("T2"),
                     {key::kRight}, Line("300000"), {key::F(10)}, {'Y'}, {' '}, {key::kEsc}, {key::kEnter},
                     {key::kEsc}}));
  ASSERT_TRUE(REALTT(first, {}).ok());
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_FALSE(term.while_waiting);
  EXPECT_TRUE(support::ShownOnRow(term, 24, "Sisa nilai T2 tinggal 150,000.00, TT tidak disimpan"));
  EXPECT_FALSE(Shown(term, "Tanda terima ini tersimpan"));
  // Only the second cashier's receipt is stored.
  xbase::WorkArea& lines = Open(rig.session, "PIUTKR2");
  ASSERT_EQ(lines.table().record_count(), 4u);
  EXPECT_EQ(StoredNumber("PIUTKR2", 4, "KREDIT"), 250000);
  EXPECT_EQ(InstrumentKredit(rig.session, "T2"), 450000);
  EXPECT_EQ(InvoiceKredit(rig.session, "INV3"), 250000);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

TEST_F(ReceiptScreenTest, ReceiptListSumsEachReceiptByKindOfSettlement) {
  auto owned = std::make_unique<platform::FakeRawPrinter>("LX300");
  platform::FakeRawPrinter* printer = owned.get();
  rig.session.services().UseDevices(std::move(owned), std::make_unique<platform::FakePrintSystem>());
  support::TempFolder reports;
  rig.session.TMPFILELAP_ = reports.path();
  rig.term.AddKeys(Keys({Line("JKT001"), Line("01122026"), Line("05122026"), {key::kEnter},
                         {key::kRight, key::kEnter}, {key::kEnter, key::kEnter, key::kEnter}, {key::kEnter},
                         {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(TTDTT(rig.session, {}).ok());
  ASSERT_EQ(printer->jobs().size(), 1u);
  const std::string bytes = printer->AllBytes();
  EXPECT_NE(bytes.find("PERIODE : 01-12-2026 s/d 05-12-2026"), std::string::npos);
  EXPECT_NE(bytes.find("   1 0000000001 05-12-2026 05-12-2026            40.00             0.00             0.00"
                       "            15.00            25.00"),
            std::string::npos)
      << bytes;
  EXPECT_EQ(bytes.find("0000000003"), std::string::npos);  // dated after the period
  EXPECT_NE(bytes.find("  JUMLAH :                                       40.00"), std::string::npos);
}

}  // namespace
}  // namespace receivables
