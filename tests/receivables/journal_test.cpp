// The reversing journal: the settled totals its lines move, the counter they raise, the ledger shown
// above them, the screen's keys, and the transfer of journal numbers between two sites.
#include <gtest/gtest.h>

#include "console/keys.h"
#include "receivables/journal.h"
#include "receivables/receipt.h"
#include "receivables/receivables.h"
#include "receivables/receivables_test_helpers.h"
#include "support/damaged_tables.h"
#include "support/other_workstation.h"
#include "support/scripted_session.h"
#include "support/small_folder_check.h"
#include "support/verified_folder.h"
#include "support/temp_folder.h"
#include "xbase/ntx_orders.h"
#include "xbase/search_path.h"
#include "xbase/session.h"
#include "xbase/text_functions.h"

namespace receivables {
namespace {

using namespace receivables::testing;

// A journal line as typed: number, date, code, instrument, debit, credit, note.
console::ValueRow JournalLine(size_t n, const std::string& number, const std::string& instrument, double debet,
                              double kredit, const std::string& notes = "") {
  console::ValueRow line = BlankJournalLine(n, number);
  line[kJournalDate] = Value::FromDate(kDay);
  line[kJournalCode] = Value::Text("JB");
  line[kJournalInstrument] = Value::Text(xbase::PadR(instrument, 20));
  line[kJournalDebet] = Value::Num(debet, 16, 2);
  line[kJournalKredit] = Value::Num(kredit, 16, 2);
  line[kJournalNotes] = Value::Text(xbase::PadR(notes, 30));
  return line;
}

// The rows of PIUTJBL as "NOMOR:NOTA:DEBET-KREDIT", deleted ones marked with "-".
std::vector<std::string> JournalRows(frame::Session& session) {
  xbase::WorkArea& area = Open(session, "PIUTJBL");
  std::vector<std::string> rows;
  for (uint32_t r = 1; r <= area.table().record_count(); ++r) {
    const std::string nomor = StoredText(area, r, "NOMOR");
    rows.push_back((area.deleted() ? "-" : "") + std::string(xbase::AllTrim(nomor)) + ":" +
                   std::string(xbase::AllTrim(area.Text("NOTA"))) + ":" +
                   std::to_string(static_cast<int>(area.Number("DEBET"))) + "-" +
                   std::to_string(static_cast<int>(area.Number("KREDIT"))));
  }
  return rows;
}

std::string Counter(frame::Session& session) {
  xbase::WorkArea& setup = Open(session, "SETUP");
  EXPECT_TRUE(setup.SetOrder(1).ok() && setup.Seek("NTDB" + kBranch).ok() && setup.found());
  return std::string(xbase::AllTrim(setup.Text("KET")));
}

// A transfer table KirimJB made in `transfer` holding `rows`, as another site sends it.
void SendJournalRows(const support::TempFolder& transfer, const std::vector<support::Row>& rows) {
  ASSERT_TRUE(CreateJournalTransferFile(transfer.path()).ok());
  xbase::Session sender(xbase::SearchPath({transfer.path()}));
  xbase::WorkArea* incoming = nullptr;
  ASSERT_TRUE(sender.Use("KirimJB", "", xbase::OpenMode::kShared, &incoming).ok());
  ASSERT_TRUE(incoming->orders().Open(transfer.File("KirimJB.ntx")).ok());
  support::AddRows(*incoming, rows);
}

class JournalTest : public ::testing::Test {
 protected:
  JournalTest() {
    rig.session.SetSearchPath(folder.path());
    tables = OpenReceiptTables(rig.session);
    EXPECT_TRUE(tables);
    AddSetting(rig.session, "NTDB" + kBranch, "0000000041");
    AddSettlementCodes(rig.session);
    AddRows(Open(rig.session, "MASTJNS"), {{{"KODE", T("JB")}, {"NAMA", T("JURNAL BALIK")}}});
    AddInvoice(rig.session, "INV1", "J0001", 1000, kDay);
    AddInstrument(rig.session, "G1", "GIRO", "J0001", 5000, kDay);
  }

  Journal Load(const std::string& nota) {
    Journal journal;
    journal.nota = nota;
    bool found = false;
    EXPECT_TRUE(LoadJournal(tables, &journal, &found).ok());
    EXPECT_TRUE(found) << nota;
    return journal;
  }

  support::TempDataFolder folder = ReceivablesFolder();
  SessionRig rig;
  frame::OpenedTables tables;  // as the receipt screens open them
};

TEST_F(JournalTest, LinesMoveTheSettledTotalsByCreditMinusDebitAndRaiseTheCounter) {
  Journal journal = Load("INV1");
  ASSERT_EQ(journal.lines.size(), 1u);
  EXPECT_EQ(journal.lines[0][kJournalNumber].text(), "0000000042");
  // Only the proposed blank line: nothing written, no number drawn.
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_TRUE(JournalRows(rig.session).empty());
  EXPECT_EQ(Counter(rig.session), "0000000041");

  // A debit re-opens the invoice and gives the instrument back.
  journal.lines[0] = JournalLine(1, "0000000042", "G1", 100, 0, "GIRO TOLAK");
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -100);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), -100);
  EXPECT_EQ(Counter(rig.session), "0000000042");

  // Loaded again: the stored line, then a blank one with the next number.
  journal = Load("INV1");
  ASSERT_EQ(journal.lines.size(), 2u);
  EXPECT_EQ(journal.lines[0][kJournalNotes].text(), xbase::PadR("GIRO TOLAK", 30));
  EXPECT_EQ(journal.lines[1][kJournalNumber].text(), "0000000043");

  // Debit 100 changed to credit 100 moves the totals by 200 in all.
  journal.lines[0] = JournalLine(1, "0000000042", "G1", 0, 100);
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), 100);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), 100);

  // Emptied: the row is taken back and deleted; written again, the deleted row is recalled.
  journal.lines = {BlankJournalLine(1, "0000000043")};
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), 0);
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"-0000000042:INV1:0-100"}));
  journal.lines = {JournalLine(1, "0000000043", "", 30, 0), JournalLine(2, "0000000043", "", 0, 5)};
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_EQ(JournalRows(rig.session),
            (std::vector<std::string>{"0000000043:INV1:30-0", "0000000043:INV1:0-5"}));
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -25);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), 0);
  EXPECT_EQ(Counter(rig.session), "0000000043");
}

// Each line is checked before the save: a journal number neither stored nor issued by the counter, a
// code that is no settlement code, an instrument not in the register or missing where the code needs
// one refuse the save with the line named, and nothing moves. A number stored already (on another
// invoice) may be taken, but only a number the counter issued raises it.
TEST_F(JournalTest, TheSaveRefusesLinesTheCodesTheRegisterAndTheCounterDoNotKnow) {
  AddCustomer(rig.session, "J0001", "TOKO SATU");
  AddInvoice(rig.session, "INV2", "J0001", 700, kDay);
  AddRows(Open(rig.session, "PIUTJBL"), {{{"NOTA", T("INV2")}, {"NOMOR", T("0000007000")},
                                          {"TANGGAL", Value::FromDate(kDay)}, {"KD_TT", T("JB")}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  tables = OpenReceiptTables(rig.session);
  ASSERT_TRUE(tables);
  Journal journal = Load("INV1");
  const auto refused = [&](const console::ValueRow& line, const std::string& message) {
    journal.lines = {JournalLine(1, "0000000042", "", 10, 0), line};
    rig.term.AddKeys({' '});
    const xbase::Status s = SaveJournal(rig.session, tables, journal);
    EXPECT_TRUE(s.IsInvalidArgument()) << s.ToString();
    EXPECT_EQ(s.message(), message);
    EXPECT_TRUE(support::ShownOnRow(rig.term, 24, message)) << message;
    EXPECT_EQ(rig.term.keys_left(), 0u);
  };
  refused(JournalLine(2, "0000009999", "", 100, 0), "Baris 2: Jurnal Balik 0000009999 tidak ada, nomor baru 0000000042");
  refused(JournalLine(2, "42", "", 100, 0), "Baris 2: Jurnal Balik 42 tidak ada, nomor baru 0000000042");
  refused(JournalLine(2, "", "", 100, 0), "Baris 2: Nomor Jurnal Balik harus diisi, nomor baru 0000000042");
  console::ValueRow line = JournalLine(2, "0000000042", "", 0, 100);
  line[kJournalCode] = Value::Text("ZZ");
  refused(line, "Baris 2: Kode ZZ tidak ada");
  line[kJournalCode] = Value::Text("  ");
  refused(line, "Baris 2: Kode harus diisi");
  refused(JournalLine(2, "0000000042", "NOPE", 100, 0), "Baris 2: Nomor belum didata");
  line = JournalLine(2, "0000000042", "", 100, 0);
  line[kJournalCode] = Value::Text("BL");
  refused(line, "Baris 2: Pos Nomor ini harus diisi");
  EXPECT_TRUE(JournalRows(rig.session) == std::vector<std::string>{"0000007000:INV2:0-0"});
  EXPECT_EQ(Counter(rig.session), "0000000041");
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), 0);

  // The stored number joins its journal and leaves the counter; the issued one raises it.
  line[kJournalInstrument] = Value::Text(xbase::PadR("G1", 20));
  line[kJournalNumber] = Value::Text("0000007000");
  journal.lines = {JournalLine(1, "0000007000", "", 10, 0), line};
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_EQ(Counter(rig.session), "0000000041");
  journal = Load("INV1");
  EXPECT_EQ(journal.lines.back()[kJournalNumber].text(), "0000000042");
  journal.lines[0][kJournalNumber] = Value::Text("0000000042");
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000007000:INV2:0-0", "0000000042:INV1:10-0",
                                                                "0000007000:INV1:100-0"}));
  EXPECT_EQ(Counter(rig.session), "0000000042");
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -110);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), -100);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

// The number proposed for a new line is saved with it and raises the counter: a counter row that
// cannot be read is the error, never a line proposed as number 1.
TEST_F(JournalTest, ACounterThatCannotBeReadProposesNoNumber) {
  support::DamageOpenIndexPages(folder.path(), "SETUP");
  Journal journal;
  journal.nota = "INV1";
  bool found = false;
  const xbase::Status s = LoadJournal(tables, &journal, &found);
  EXPECT_TRUE(s.IsCorruption()) << s.ToString();
  EXPECT_NE(s.message().find("SETUP"), std::string::npos) << s.message();
  EXPECT_TRUE(journal.lines.empty());
}

TEST_F(JournalTest, EscAtTheInvoicesLockWritesNoJournalLine) {
  AddCustomer(rig.session, "J0001", "TOKO SATU");
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  tables = OpenReceiptTables(rig.session);
  ASSERT_TRUE(tables);
  Journal journal = Load("INV1");
  journal.lines[0] = JournalLine(1, "0000000042", "G1", 100, 0, "GIRO TOLAK");
  support::OtherWorkstation other(folder.path());
  other.HoldKey("PIUTDBT", xbase::PadR("INV1", 20));
  rig.term.AddKeys({key::kEsc, ' ', ' '});
  EXPECT_FALSE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_TRUE(Shown(rig.term, "Mencoba mengunci record 1 file "));
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Tidak ada yang tersimpan"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(JournalRows(rig.session).empty());
  EXPECT_EQ(Counter(rig.session), "0000000041");
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), 0);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), 0);

  other.Release();
  ASSERT_TRUE(SaveJournal(rig.session, tables, journal).ok());
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -100);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), -100);
  EXPECT_EQ(Counter(rig.session), "0000000042");
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

TEST_F(JournalTest, TheLedgerShowsTheInvoiceAndItsReceiptLinesWithTheirSums) {
  AddRows(Open(rig.session, "PIUTKR1"), {{{"KDCB", T(kBranch)}, {"NOMOR", T("0000000007")},
                                          {"TANGGAL", Value::FromDate(xbase::Date::FromYmd(2026, 12, 7))}}});
  AddRows(Open(rig.session, "PIUTKR2"), {{{"KDCB", T(kBranch)},
                                          {"NOMOR", T("0000000007")},
                                          {"NOTA", T("INV1")},
                                          {"KD_TT", T("BL")},
                                          {"NO_BUKTI", T("G1")},
                                          {"KREDIT", N(400)}}});
  AddRows(Open(rig.session, "PIUTJBL"), {{{"NOTA", T("INV1")}, {"NOMOR", T("0000000003")},
                                          {"TANGGAL", Value::FromDate(kDay)}, {"DEBET", N(50)}}});
  const Journal journal = Load("INV1");
  ASSERT_EQ(journal.ledger.size(), 2u);
  EXPECT_DOUBLE_EQ(journal.ledger[0][kLedgerDebet].number(), 1000);
  EXPECT_EQ(journal.ledger[1][kLedgerDate].date(), xbase::Date::FromYmd(2026, 12, 7));
  EXPECT_EQ(journal.ledger[1][kLedgerReceipt].text(), "0000000007");
  EXPECT_EQ(journal.ledger[1][kLedgerInstrument].text(), xbase::PadR("G1", 20));
  EXPECT_DOUBLE_EQ(journal.ledger[1][kLedgerKredit].number(), 400);
  const JournalSums sums = SumJournal(journal);
  EXPECT_DOUBLE_EQ(sums.debet, 1050);
  EXPECT_DOUBLE_EQ(sums.kredit, 400);
}

TEST_F(JournalTest, TheScreenAddsALineWithTheSameNumberAndSavesWithF10) {
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  // An unknown invoice is named; then INV1, Tab into the lines, one line of debit 100 with its note and
  // F10 (Enter opens a cell and Enter closes it).
  rig.term.AddKeys(Keys({Line("NOPE"), {key::kEnter, key::kHome, 25}, Line("INV1"), {key::kTab}, Line("05122026"), Line("JB"), {key::kEnter, key::kEnter}, Line("100"), {key::kEnter, key::kEnter}, Line("KOREKSI"),
                         {key::kF10}, {key::kEsc}}));
  ASSERT_TRUE(JBALIK(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Nota NOPE tidak ada"));
  EXPECT_TRUE(Shown(rig.term, "EDIT PIUTANG"));
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000042:INV1:100-0"}));
  EXPECT_EQ(StoredText(Open(rig.session, "PIUTJBL"), 1, "NOTES"), "KOREKSI");
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -100);
}

// A bounced giro taken back: DEMO000002 (2,735,000) was paid 950,000, of which giro MDR 5001 gave
// 450,000. Booked as a debit of 450,000 on the giro, the line re-opens the invoice (open 2,235,000, as
// "JUMLAH" shows) and gives the giro its 450,000 back.
TEST_F(JournalTest, ABouncedGiroBookedAsADebitReopensTheInvoiceAndGivesTheGiroBack) {
  AddCustomer(rig.session, "J0001", "TOKO SATU");
  AddRows(Open(rig.session, "PIUTDBT"), {{{"NOTA", T("DEMO000002")}, {"TANGGAL", Value::FromDate(kDay - 12)},
                                          {"KDCB", T(kBranch)}, {"RELASI", T("J0001")}, {"TIPE", T("01")},
                                          {"DEBET", N(2735000)}, {"KREDIT", N(950000)}}});
  AddRows(Open(rig.session, "GIRODBT"), {{{"NOMOR", T("MDR 5001")}, {"KDCB", T(kBranch)}, {"KET", T("GIRO")},
                                          {"RELASI", T("J0001")}, {"DEBET", N(500000)}, {"KREDIT", N(450000)},
                                          {"REALISASI", Value::Logical(true)}}});
  AddRows(Open(rig.session, "PIUTKR1"),
          {{{"KDCB", T(kBranch)}, {"NOMOR", T("0000000001")}, {"TANGGAL", Value::FromDate(kDay - 5)}}});
  AddRows(Open(rig.session, "PIUTKR2"),
          {{{"KDCB", T(kBranch)}, {"NOMOR", T("0000000001")}, {"NOTA", T("DEMO000002")}, {"KD_TT", T("BL")},
            {"NO_BUKTI", T("MDR 5001")}, {"KREDIT", N(450000)}},
           {{"KDCB", T(kBranch)}, {"NOMOR", T("0000000001")}, {"NOTA", T("DEMO000002")}, {"KD_TT", T("DB")},
            {"KREDIT", N(500000)}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  rig.term.AddKeys(Keys({Line("DEMO000002"), {key::kTab}, Line("05122026"), Line("BL"), Line("MDR 5001"),
                         Line("450000"), {key::kEnter, key::kEnter}, Line("GIRO TOLAK"), {key::kF10}, {key::kEsc}}));
  ASSERT_TRUE(JBALIK(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(Shown(rig.term, "JUMLAH :     3,185,000.00        950,000.00      2,235,000.00"));
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000042:DEMO000002:450000-0"}));
  EXPECT_EQ(StoredText(Open(rig.session, "PIUTJBL"), 1, "NO_BUKTI"), "MDR 5001");
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "DEMO000002"), 500000);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "MDR 5001"), 0);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

// A clerk types a code, an instrument and a journal number nobody knows: each cell is refused with its
// reason (a refused instrument cleared) until it holds what the codes, the register and the counter know.
TEST_F(JournalTest, TheScreenRefusesAnUnknownCodeInstrumentAndJournalNumberAsTyped) {
  AddCustomer(rig.session, "J0001", "TOKO SATU");
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  const std::vector<int> retype = {key::kEnter, key::kHome, 25};
  rig.term.AddKeys(Keys({Line("INV1"), {key::kTab}, Line("05122026"), Line("ZZ"), retype, Line("JB"), Line("NOPE"),
                         {key::kEnter}, {key::kEnter}, Line("100"), {key::kEnter, key::kEnter}, Line("KOREKSI"),
                         std::vector<int>(6, key::kLeft), Line("0000009999"), retype, Line("0000000042"), {key::kF10},
                         {key::kEsc}}));
  ASSERT_TRUE(JBALIK(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Kode ZZ tidak ada"));
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Nomor belum didata"));
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Jurnal Balik 0000009999 tidak ada, nomor baru 0000000042"));
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000042:INV1:100-0"}));
  xbase::WorkArea& rows = Open(rig.session, "PIUTJBL");
  EXPECT_EQ(StoredText(rows, 1, "KD_TT"), "JB");
  EXPECT_EQ(StoredText(rows, 1, "NO_BUKTI"), "");
  EXPECT_EQ(StoredText(rows, 1, "NOTES"), "KOREKSI");
  EXPECT_EQ(Counter(rig.session), "0000000042");
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -100);
  EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), 0);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::ExpectVerified(folder.path());
}

TEST_F(JournalTest, NumbersSentTwiceArriveTwiceAndSettleTheInvoiceAsTheJournalDoes) {
  support::TempFolder transfer;
  ASSERT_TRUE(CreateJournalTransferFile(transfer.path()).ok());
  AddRows(Open(rig.session, "PIUTJBL"),
          {{{"NOTA", T("INV1")}, {"NOMOR", T("0000000003")}, {"TANGGAL", Value::FromDate(kDay)}, {"DEBET", N(50)}},
           {{"NOTA", T("INV1")}, {"NOMOR", T("0000000003")}, {"TANGGAL", Value::FromDate(kDay)}, {"KREDIT", N(20)}},
           {{"NOTA", T("INV1")}, {"NOMOR", T("0000000004")}, {"TANGGAL", Value::FromDate(kDay)}, {"DEBET", N(9)}}});
  AddSetting(rig.session, "TMPFILEEXP", transfer.path());
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  rig.term.AddKeys(Keys({{'Y'}, Line("0000000003"), {key::kEnter}, Line("0000000003"), {key::kEnter},
                         Line("0000000099"), {key::kEnter}, {key::kEsc}}));
  ASSERT_TRUE(KIRIMJB(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Jurnal Balik 0000000099 tidak ada"));
  EXPECT_EQ(rig.term.keys_left(), 0u);

  // The receiving site holds two rows of number 3: its own journal on INV2 (a debit of 7 that re-opened
  // INV2 and gave G1 back 7), and an earlier copy of the sender's on INV1 (a credit of 4).
  support::TempDataFolder other = ReceivablesFolder();
  rig.session.SetSearchPath(other.path());
  AddCustomer(rig.session, "J0001", "TOKO SATU");
  AddRows(Open(rig.session, "PIUTDBT"),
          {{{"NOTA", T("INV1")}, {"TANGGAL", Value::FromDate(kDay)}, {"KDCB", T(kBranch)}, {"RELASI", T("J0001")},
            {"DEBET", N(1000)}, {"KREDIT", N(4)}},
           {{"NOTA", T("INV2")}, {"TANGGAL", Value::FromDate(kDay)}, {"KDCB", T(kBranch)}, {"RELASI", T("J0001")},
            {"DEBET", N(500)}, {"KREDIT", N(-7)}}});
  AddInstrument(rig.session, "G1", "GIRO", "J0001", 5000, kDay);
  ASSERT_TRUE(Open(rig.session, "GIRODBT").GoTo(1).ok());
  ASSERT_TRUE(Open(rig.session, "GIRODBT").Lock().ok());
  ASSERT_TRUE(Open(rig.session, "GIRODBT").Put("KREDIT", N(-7)).ok());
  ASSERT_TRUE(Open(rig.session, "GIRODBT").Unlock().ok());
  AddSetting(rig.session, "TMPFILEEXP", transfer.path());
  AddRows(Open(rig.session, "PIUTJBL"),
          {{{"NOTA", T("INV2")}, {"NOMOR", T("0000000003")}, {"TANGGAL", Value::FromDate(kDay)}, {"DEBET", N(7)},
            {"NO_BUKTI", T("G1")}},
           {{"NOTA", T("INV1")}, {"NOMOR", T("0000000003")}, {"TANGGAL", Value::FromDate(kDay)}, {"KREDIT", N(4)}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(other.path());
  support::ExpectVerified(other.path());
  for (int run = 0; run < 2; ++run) {
    rig.term.AddKeys(Keys({{key::kEnter}, {key::kEnter}}));
    ASSERT_TRUE(IMPORJB(rig.session, {}).ok());
    EXPECT_TRUE(Shown(rig.term, "Proses impor berhasil......."));
    EXPECT_EQ(rig.term.keys_left(), 0u);
    // Sent twice: four rows of number 3 on INV1 where there was one; its settlement is gone. The row of
    // number 3 on INV2 is the receiving site's own and stays as it was.
    EXPECT_EQ(JournalRows(rig.session),
              (std::vector<std::string>{"0000000003:INV2:7-0", "0000000003:INV1:50-0", "0000000003:INV1:0-20",
                                        "0000000003:INV1:50-0", "0000000003:INV1:0-20"}));
    EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV1"), -60) << run;
    EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "INV2"), -7) << run;
    EXPECT_DOUBLE_EQ(InstrumentKredit(rig.session, "G1"), -7) << run;
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
    support::ExpectVerified(other.path());
  }
}

// Head office books its own journal 0000000001 on DEMO000003 (a debit of 10,000 that re-opens it), then
// takes in a branch's KirimJB holding the branch's journal 0000000001 on DEMO000002, twice: head office's
// line and DEMO000003's balance stay as they were.
TEST_F(JournalTest, ABranchJournalOfTheSameNumberLeavesHeadOfficesOwnLine) {
  support::TempFolder transfer;
  SendJournalRows(transfer, {{{"NOTA", T("DEMO000002")}, {"NOMOR", T("0000000001")},
                              {"TANGGAL", Value::FromDate(kDay)}, {"KD_TT", T("JB")}, {"KREDIT", N(2500)}}});
  AddSetting(rig.session, "TMPFILEEXP", transfer.path());
  AddCustomer(rig.session, "J0001", "TOKO SATU");
  AddInvoice(rig.session, "DEMO000002", "J0001", 2735000, kDay);
  AddInvoice(rig.session, "DEMO000003", "J0001", 640000, kDay);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::SettleSmallFolder(folder.path());
  // Head office's journal number 0000000001 typed over the proposed one (a number its counter issued).
  rig.term.AddKeys(Keys({Line("DEMO000003"), {key::kTab}, Line("05122026"), Line("JB"), {key::kEnter, key::kEnter},
                         Line("10000"), {key::kEnter, key::kEnter}, Line("KOREKSI"),
                         std::vector<int>(6, key::kLeft), Line("0000000001"), {key::kF10}, {key::kEsc}}));
  ASSERT_TRUE(JBALIK(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  ASSERT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000001:DEMO000003:10000-0"}));
  EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "DEMO000003"), -10000);
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  for (int run = 0; run < 2; ++run) {
    rig.term.AddKeys(Keys({{key::kEnter}, {key::kEnter}}));
    ASSERT_TRUE(IMPORJB(rig.session, {}).ok());
    EXPECT_TRUE(Shown(rig.term, "Proses impor berhasil......."));
    EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000001:DEMO000003:10000-0",
                                                                  "0000000001:DEMO000002:0-2500"}));
    EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "DEMO000003"), -10000) << run;
    EXPECT_DOUBLE_EQ(InvoiceKredit(rig.session, "DEMO000002"), 2500) << run;
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
    support::ExpectVerified(folder.path());
  }
}

TEST_F(JournalTest, EscAtAStoredRowOfAnIncomingNumberLeavesItsRowsAsTheyWere) {
  support::TempFolder transfer;
  SendJournalRows(transfer, {{{"NOTA", T("INV1")}, {"NOMOR", T("0000000003")}, {"TANGGAL", Value::FromDate(kDay)},
                              {"DEBET", N(50)}}});
  AddSetting(rig.session, "TMPFILEEXP", transfer.path());
  AddRows(Open(rig.session, "PIUTJBL"), {{{"NOTA", T("INV1")}, {"NOMOR", T("0000000003")}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::OtherWorkstation other(folder.path());
  other.Hold("PIUTJBL", 1);
  rig.term.AddKeys(Keys({{key::kEnter}, {key::kEnter}, {key::kEsc, ' ', ' '}}));
  ASSERT_TRUE(IMPORJB(rig.session, {}).ok());
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Tidak ada yang tersimpan"));
  EXPECT_FALSE(Shown(rig.term, "Proses impor berhasil......."));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000003:INV1:0-0"}));
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());

  other.Release();
  rig.term.AddKeys(Keys({{key::kEnter}, {key::kEnter}}));
  ASSERT_TRUE(IMPORJB(rig.session, {}).ok());
  EXPECT_TRUE(Shown(rig.term, "Proses impor berhasil......."));
  EXPECT_EQ(JournalRows(rig.session), (std::vector<std::string>{"0000000003:INV1:50-0"}));
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
}

}  // namespace
}  // namespace receivables
