// The head-office merge of a branch export set: documents replaced by key, the effects of replaced
// lines reversed before the incoming ones are applied, and a set merged twice counting once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/exchange.h"
#include "console/keys.h"
#include "exchange/exchange_test_helpers.h"
#include "frame/import_mark.h"
#include "frame/login.h"
#include "support/damaged_tables.h"
#include "support/other_workstation.h"
#include "support/scripted_session.h"
#include "support/site_folder.h"
#include "support/temp_folder.h"
#include "support/verified_folder.h"
#include "xbase/search_path.h"

namespace exchange {
namespace {

using exchange::testing::AddSetRows;
using exchange::testing::LiveRows;
using support::AddRows;
using support::N;
using support::Open;
using support::T;
using xbase::Date;
using xbase::Value;

const Date kDay = Date::FromYmd(2026, 12, 4);
Value Day(Date d) { return Value::FromDate(d); }
Value Flag(bool on) { return Value::Logical(on); }

// Every live table the merge writes.
const std::vector<std::string> kLiveTables = {
    "DATABM",  "BMONITOR", "BPOT_BPT", "BPOT_HDR", "BPOT_DTL", "MASTSLS", "MASTCUS", "RELASI_EXT", "BPBELI1", "BPBELI2",
    "MASTBRJ", "STOKBRG",  "GIRODBT",  "GIRO_PI",  "GIRO_RL",  "GIROKR1", "GIROKR2", "JUSTMEN",    "MTSDBT1", "MTSDBT2",
    "MTSKDT1", "MTSKDT2",  "PIUTDBT",  "PIUTJBL",  "PIUTKR1",  "PIUTKR2", "PRO_IN1", "PRO_IN2",    "PRO_OT1", "PRO_OT2",
    "RTBELI1", "RTBELI2",  "RTJUAL1",  "RTJUAL2",  "SLSODR1",  "SLSODR2", "SRTJLN1", "SRTJLN2",    "MEMADM1", "MEMADM2",
    "MEMDRV1", "MEMDRV2",  "MEMGDG1",  "MEMGDG2",  "MEMPJK1",  "MEMPJK2",  "SETUP"};

class ImportTest : public ::testing::Test {
 protected:
  ImportTest() {
    EXPECT_TRUE(CreateExportSet(set.path()).ok());
    rig.session.SetSearchPath(folder.path());
    AddRows(Open(rig.session, "MASTBRJ"),
            {{{"KODE", T("A1")}, {"NAMA", T("PENA")}, {"JUMLAH", N(20)}, {"HRG_RATA", N(800)}}});
    AddRows(Open(rig.session, "STOKBRG"),
            {{{"KODE", T("A1")}, {"GUDANG", T("G1")}, {"JUMLAH", N(20)}, {"HRG_RATA", N(800)}}});
    // The head office holds SJ1 with three lines: a live one, a deleted one and a live one.
    AddRows(Open(rig.session, "SRTJLN1"), {{{"INVOICE", T("SJ1")}, {"RELASI", T("OLD")}}});
    xbase::WorkArea& lines = Open(rig.session, "SRTJLN2");
    AddRows(lines, {{{"INVOICE", T("SJ1")}, {"KODE", T("A1")}, {"GUDANG", T("G1")}, {"QUANTITY", N(2)}},
                    {{"INVOICE", T("SJ1")}, {"KODE", T("A1")}, {"GUDANG", T("G1")}, {"QUANTITY", N(7)}},
                    {{"INVOICE", T("SJ1")}, {"KODE", T("A1")}, {"GUDANG", T("G1")}, {"QUANTITY", N(3)}}});
    EXPECT_TRUE(lines.GoTo(2).ok() && lines.Lock().ok() && lines.Delete().ok() && lines.Unlock().ok());
    AddRows(Open(rig.session, "PIUTDBT"),
            {{{"NOTA", T("SJ0")}, {"RELASI", T("J0001")}, {"DEBET", N(9000)}, {"KREDIT", N(1000)}}});
    AddRows(Open(rig.session, "MASTCUS"), {{{"RELASI", T("J0001")}, {"NAMA", T("TB. SINAR")}, {"SALDO", N(9000)}}});
    // The head office numbers receipts of CAB2 too; of CAB3 it does not.
    AddRows(Open(rig.session, "SETUP"), {{{"SETUP", T("NOTTCAB2")}, {"KET", T("0000000001")}}});
    AddRows(Open(rig.session, "GIRO_PI"),
            {{{"NOMOR", T("G1")}, {"PRO_IN", T("OLD1")}}, {{"NOMOR", T("G1")}, {"PRO_IN", T("OLD2")}}});
    AddRows(Open(rig.session, "MEMADM2"), {{{"KDCB", T("CAB2")}, {"NOMOR", T("MADM1")}, {"INVOICE", T("SJ1")}}});
    AddRows(Open(rig.session, "MEMGDG2"), {{{"KDCB", T("CAB2")}, {"NOMOR", T("MGDG1")}, {"INVOICE", T("SJ1")}},
                                           {{"KDCB", T("CAB2")}, {"NOMOR", T("MGDG1")}, {"INVOICE", T("SJ9")}}});
    EXPECT_TRUE(rig.session.tables().CloseAll().ok());

    AddSetRows(set.path(), "exbl1", {{{"NO_BPB", T("BPB1")}, {"TANGGAL", Day(kDay)}}});
    AddSetRows(set.path(), "exbl2",
               {{{"NO_BPB", T("BPB1")},
                 {"KODE", T("A1")},
                 {"GUDANG", T("G1")},
                 {"QUANTITY", N(10)},
                 {"HARGA", N(1000)},
                 {"DISCOUNT", N(10)}},
                {{"NO_BPB", T("BPB1")},
                 {"KODE", T("NEW")},
                 {"GUDANG", T("G1")},
                 {"QUANTITY", N(5)},
                 {"HARGA", N(2000)},
                 {"DISCOUNT2", N(50)}}});
    AddSetRows(set.path(), "exbbm", {{{"KODE", T("NEW")}, {"NAMA", T("BINDER")}, {"HARGA", N(2500)}, {"DOS", N(48)}}});
    AddSetRows(set.path(), "exsjl1", {{{"INVOICE", T("SJ1")}, {"RELASI", T("C001")}, {"TANGGA", Day(kDay)}}});
    AddSetRows(set.path(), "exsjl2",
               {{{"INVOICE", T("SJ1")}, {"KODE", T("A1")}, {"GUDANG", T("G1")}, {"QUANTITY", N(5)}},
                {{"INVOICE", T("SJ1")}, {"KODE", T("A1")}, {"GUDANG", T("G1")}, {"QUANTITY", N(1)}}});
    // The branch's own balance of the customer is not the head office's.
    AddSetRows(set.path(), "exmcus", {{{"RELASI", T("J0001")}, {"NAMA", T("TB. SINAR JAYA")}, {"SALDO", N(123)}}});
    AddSetRows(set.path(), "expdb",
               {{{"NOTA", T("SJ1")}, {"RELASI", T("J0001")}, {"DEBET", N(5000)}, {"KREDIT", N(700)}},
                {{"NOTA", T("SJ0")}, {"RELASI", T("J0001")}, {"DEBET", N(9500)}, {"KREDIT", N(4000)}}});
    AddSetRows(set.path(), "expk1", {{{"KDCB", T("CAB2")}, {"NOMOR", T("0000000004")}, {"TANGGAL", Day(kDay)}},
                                     {{"KDCB", T("CAB2")}, {"NOMOR", T("0000000003")}, {"TANGGAL", Day(kDay)}},
                                     {{"KDCB", T("CAB3")}, {"NOMOR", T("0000000009")}, {"TANGGAL", Day(kDay)}}});
    AddSetRows(set.path(), "expk2",
               {{{"KDCB", T("CAB2")}, {"NOMOR", T("0000000004")}, {"NOTA", T("SJ1")}, {"KD_TT", T("CS")},
                 {"KREDIT", N(700)}}});
    AddSetRows(set.path(), "expjb",
               {{{"NOTA", T("SJ0")}, {"TANGGAL", Day(kDay)}, {"KREDIT", N(100)}, {"URUT", T("  7")}},
                {{"NOTA", T("SJ0")}, {"DEBET", N(50)}},
                {{"NOTA", T("SJ0")}, {"TANGGAL", Day(kDay)}},
                {{"NOTA", T("SJ0")}, {"TANGGAL", Day(kDay)}, {"DEBET", N(30)}, {"URUT", T("  9")}}});
    AddSetRows(set.path(), "exgrd", {{{"NOMOR", T("G1")}, {"DEBET", N(800)}}});
    AddSetRows(set.path(), "exgpi", {{{"NOMOR", T("G1")}, {"PRO_IN", T("PI1")}}});
    AddSetRows(set.path(), "exdb42", {{{"KDCB", T("CAB2")}, {"NOMOR", T("MGDG1")}, {"TANGGAL", Day(kDay)}}});
    AddSetRows(set.path(), "exdb43",
               {{{"KDCB", T("CAB2")},
                 {"NOMOR", T("MGDG1")},
                 {"INVOICE", T("SJ1")},
                 {"TG_KIRIM", Day(kDay)},
                 {"JAM_KIRIM", T("10:30")},
                 {"NOTES", T("DITERIMA")},
                 {"TERKIRIM", Flag(true)}},
                {{"KDCB", T("CAB2")}, {"NOMOR", T("MGDG1")}}});
  }

  support::TempDataFolder folder{kLiveTables};
  support::TempFolder set;
  support::SessionRig rig;
};

TEST_F(ImportTest, SetMergedTwiceCountsOnce) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(PROSESIMPORDATA(rig.session, set.path()));
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
    // A1: 20 + 10 received, the old lines 2 and 3 taken back, 5 and 1 delivered; its average moved once
    // by the net price 900.
    EXPECT_EQ(LiveRows(rig.session, "MASTBRJ", {"KODE", "NAMA", "JUMLAH", "HRG_BELI", "HRG_RATA"}),
              (std::vector<std::string>{"A1|PENA|29|0.00|833.33", "NEW|BINDER|5|1000.00|1000.00"}));
    EXPECT_EQ(LiveRows(rig.session, "STOKBRG", {"KODE", "GUDANG", "JUMLAH"}),
              (std::vector<std::string>{"A1|G1|29", "NEW|G1|5"}));
    EXPECT_EQ(LiveRows(rig.session, "BPBELI2", {"KODE", "QUANTITY", "HRG_RATA"}),
              (std::vector<std::string>{"A1|10|833.33", "NEW|5|1000.00"}));
    // The deleted second row was recalled; the third, surplus, is deleted (and stays so).
    EXPECT_EQ(LiveRows(rig.session, "SRTJLN2", {"INVOICE", "QUANTITY"}),
              (std::vector<std::string>{"SJ1|5", "SJ1|1", "-SJ1|3"}));
    EXPECT_EQ(LiveRows(rig.session, "SRTJLN1", {"INVOICE", "RELASI"}), (std::vector<std::string>{"SJ1|C001"}));
    // Settled totals stay the head office's own, moved by the merged lines only: SJ1 by the receipt,
    // SJ0 by its two kept journal rows (a credit of 100 settles, a debit of 30 re-opens).
    EXPECT_EQ(LiveRows(rig.session, "PIUTDBT", {"NOTA", "DEBET", "KREDIT"}),
              (std::vector<std::string>{"SJ0|9500.00|1070.00", "SJ1|5000.00|700.00"}));
    // The customer's balance moved by the new receivable (5000) and the changed one (9000 to 9500).
    EXPECT_EQ(LiveRows(rig.session, "MASTCUS", {"RELASI", "NAMA", "SALDO"}),
              (std::vector<std::string>{"J0001|TB. SINAR JAYA|14500.00"}));
    EXPECT_EQ(LiveRows(rig.session, "PIUTJBL", {"NOTA", "DEBET", "KREDIT", "URUT"}),
              (std::vector<std::string>{"SJ0|0.00|100.00|1", "SJ0|30.00|0.00|2"}));
    // The receipts merged raise the head office's counter of their branch, where it has one.
    EXPECT_EQ(LiveRows(rig.session, "SETUP", {"SETUP", "KET"}), (std::vector<std::string>{"NOTTCAB2|0000000004"}));
    EXPECT_EQ(LiveRows(rig.session, "GIRO_PI", {"NOMOR", "PRO_IN"}), (std::vector<std::string>{"G1|PI1", "-G1|OLD2"}));
    // The memo line without a delivery note frees its place; the outcome reaches the admin memo.
    EXPECT_EQ(LiveRows(rig.session, "MEMGDG2", {"INVOICE", "TERKIRIM"}), (std::vector<std::string>{"SJ1|T", "-SJ9|F"}));
    EXPECT_EQ(LiveRows(rig.session, "MEMADM2", {"INVOICE", "TERKIRIM", "TG_KIRIM", "JAM_KIRIM", "NOTES"}),
              (std::vector<std::string>{"SJ1|T|20261204|10:30|DITERIMA"}));
  }
}

TEST_F(ImportTest, MissingTableEndsTheMergeAfterTheGroupsBefore) {
  std::string file;
  ASSERT_TRUE(xbase::FindInFolder(set.path(), "exgk1.dbf", &file).ok());
  std::filesystem::remove(file);
  EXPECT_FALSE(PROSESIMPORDATA(rig.session, set.path()));
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  EXPECT_TRUE(support::Shown(rig.term, "exgk1"));
  EXPECT_EQ(LiveRows(rig.session, "BPBELI2", {"KODE"}), (std::vector<std::string>{"A1", "NEW"}));
  EXPECT_EQ(LiveRows(rig.session, "SRTJLN2", {"QUANTITY"}), (std::vector<std::string>{"2", "-7", "3"}));
}

// A lock given up at one document stops the import there: the groups before are merged whole, of that
// document nothing is written, and row 24 names the table and row it stopped at. Merged again once
// the lock is free, the set ends as if it had gone through at once.
TEST_F(ImportTest, EscAtADocumentsLockStopsTheImportBeforeItsFirstWrite) {
  support::OtherWorkstation other(folder.path());
  other.Hold("MEMADM2", 1);
  rig.term.AddKeys({console::key::kEsc, ' ', ' '});
  EXPECT_FALSE(PROSESIMPORDATA(rig.session, set.path()));
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(support::Shown(rig.term, "Mencoba mengunci file MEMADM2.Dbf, tekan [Esc]=batal...."));
  EXPECT_TRUE(support::Shown(rig.term, "Impor berhenti di exdb42 record 1 (CAB2  MGDG1): dokumen ini tidak tersimpan"));
  EXPECT_EQ(LiveRows(rig.session, "SRTJLN2", {"INVOICE", "QUANTITY"}),
            (std::vector<std::string>{"SJ1|5", "SJ1|1", "-SJ1|3"}));
  EXPECT_EQ(LiveRows(rig.session, "PIUTDBT", {"NOTA", "DEBET", "KREDIT"}),
            (std::vector<std::string>{"SJ0|9500.00|1070.00", "SJ1|5000.00|700.00"}));
  EXPECT_TRUE(LiveRows(rig.session, "MEMGDG1", {"NOMOR"}).empty());
  EXPECT_EQ(LiveRows(rig.session, "MEMGDG2", {"INVOICE", "TERKIRIM"}), (std::vector<std::string>{"SJ1|F", "SJ9|F"}));
  EXPECT_EQ(LiveRows(rig.session, "MEMADM2", {"INVOICE", "TERKIRIM", "NOTES"}), (std::vector<std::string>{"SJ1|F|"}));

  other.Release();
  ASSERT_TRUE(PROSESIMPORDATA(rig.session, set.path()));
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  EXPECT_EQ(LiveRows(rig.session, "PIUTDBT", {"NOTA", "DEBET", "KREDIT"}),
            (std::vector<std::string>{"SJ0|9500.00|1070.00", "SJ1|5000.00|700.00"}));
  EXPECT_EQ(LiveRows(rig.session, "MEMGDG2", {"INVOICE", "TERKIRIM"}), (std::vector<std::string>{"SJ1|T", "-SJ9|F"}));
  EXPECT_EQ(LiveRows(rig.session, "MEMADM2", {"INVOICE", "TERKIRIM", "NOTES"}),
            (std::vector<std::string>{"SJ1|T|DITERIMA"}));
}

// A goods receipt sent again with another header discount: the head office takes back what it posted,
// at the net price it posted it at (the discount it had here), before it posts the receipt anew.
TEST(ReceiptImportTest, AReceiptSentAgainIsTakenBackAtTheDiscountItWasPostedAt) {
  support::TempFolder root;
  const std::string data = root.File("data");
  ASSERT_TRUE(site::MakeDataFolder(data, support::TestOptions(support::TestRegistry(), false), nullptr).ok());
  support::SessionRig rig;
  rig.session.SetSearchPath(data);
  // 100 pieces of B1 at an average of 13,000, here since an adjustment.
  AddRows(Open(rig.session, "JUSTMEN"), {{{"NOMOR", T("ADJ1")}, {"TANGGAL", Day(kDay - 1)}, {"KODE", T("B1")},
                                          {"GUDANG", T("G1")}, {"QUANTITY", N(100)}, {"HARGA", N(13000)}}});
  AddRows(Open(rig.session, "MASTGDG"), {{{"GUDANG", T("G1")}}});
  AddRows(Open(rig.session, "MASTBRJ"), {{{"KODE", T("B1")}, {"JUMLAH", N(100)}, {"HRG_RATA", N(13000)}}});
  AddRows(Open(rig.session, "STOKBRG"),
          {{{"KODE", T("B1")}, {"GUDANG", T("G1")}, {"JUMLAH", N(100)}, {"HRG_RATA", N(13000)}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  // The branch's receipt of 100 pieces at 20,000, first less 10 % (net 18,000), then less 20 % (16,000).
  for (const double discount : {10, 20}) {
    SCOPED_TRACE(discount);
    support::TempFolder set;
    ASSERT_TRUE(CreateExportSet(set.path()).ok());
    AddSetRows(set.path(), "exbl1", {{{"NO_BPB", T("BPB2")}, {"TANGGAL", Day(kDay)}, {"DISCOUNT", N(discount)}}});
    AddSetRows(set.path(), "exbl2", {{{"NO_BPB", T("BPB2")}, {"KODE", T("B1")}, {"GUDANG", T("G1")},
                                      {"QUANTITY", N(100)}, {"HARGA", N(20000)}}});
    ASSERT_TRUE(PROSESIMPORDATA(rig.session, set.path()));
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  }
  // Back to 100 at 13,000, then 100 at 16,000: 14,500 (taken back at 16,000 it was 15,500).
  EXPECT_EQ(LiveRows(rig.session, "MASTBRJ", {"KODE", "JUMLAH", "HRG_RATA"}),
            (std::vector<std::string>{"B1|200|14500.00"}));
  EXPECT_EQ(LiveRows(rig.session, "STOKBRG", {"KODE", "JUMLAH", "HRG_RATA"}),
            (std::vector<std::string>{"B1|200|14500.00"}));
  EXPECT_EQ(LiveRows(rig.session, "BPBELI2", {"KODE", "QUANTITY", "HRG_RATA"}),
            (std::vector<std::string>{"B1|100|14500.00"}));
  support::ExpectVerified(data);
}

// A journal is its number on its invoice. Head office booked its own journal 0000000001 on the branch's
// invoice SJ0 (a debit of 10 that re-opened it); the branch's set brings its journal 0000000002 on SJ0,
// twice: head office's row stays, and SJ0 moves by the branch's row alone.
TEST(JournalImportTest, HeadOfficesOwnJournalRowOnABranchInvoiceStays) {
  support::TempFolder root;
  const std::string data = root.File("data");
  ASSERT_TRUE(site::MakeDataFolder(data, support::TestOptions(support::TestRegistry(), false), nullptr).ok());
  support::SessionRig rig;
  rig.session.SetSearchPath(data);
  AddRows(Open(rig.session, "MASTCUS"), {{{"RELASI", T("J0001")}, {"NAMA", T("TB. SINAR")}, {"SALDO", N(9000)}}});
  AddRows(Open(rig.session, "PIUTDBT"), {{{"NOTA", T("SJ0")}, {"KDCB", T("CAB2")}, {"RELASI", T("J0001")},
                                          {"DEBET", N(9000)}, {"KREDIT", N(-10)}}});
  AddRows(Open(rig.session, "PIUTJBL"), {{{"NOTA", T("SJ0")}, {"NOMOR", T("0000000001")}, {"TANGGAL", Day(kDay)},
                                          {"DEBET", N(10)}, {"URUT", T("  1")}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::TempFolder set;
  ASSERT_TRUE(CreateExportSet(set.path()).ok());
  AddSetRows(set.path(), "expjb", {{{"NOTA", T("SJ0")}, {"NOMOR", T("0000000002")}, {"TANGGAL", Day(kDay)},
                                    {"KREDIT", N(100)}, {"URUT", T("  1")}}});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(PROSESIMPORDATA(rig.session, set.path()));
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
    EXPECT_EQ(LiveRows(rig.session, "PIUTJBL", {"NOTA", "NOMOR", "DEBET", "KREDIT"}),
              (std::vector<std::string>{"SJ0|0000000001|10.00|0.00", "SJ0|0000000002|0.00|100.00"}));
    EXPECT_EQ(LiveRows(rig.session, "PIUTDBT", {"NOTA", "KREDIT"}), (std::vector<std::string>{"SJ0|90.00"}));
    support::ExpectVerified(data);
  }
}

// The folder the screen offers is the stored one: SETUP that cannot be read stops the screen with the
// file named, never offering the preset folder as if none were stored, and nothing is merged.
TEST_F(ImportTest, AStoredFolderThatCannotBeReadStopsTheImportScreen) {
  AddRows(Open(rig.session, "SETUP"), {{{"SETUP", T("TMPFILEIMP")}, {"KET", T(set.path())}}});
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  support::DamageIndexPages(folder.path(), "SETUP");
  rig.term.AddKeys({' ', console::key::kEnter, console::key::kEnter, ' '});
  ASSERT_TRUE(IMPORKAN(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 3u);
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "File SETUP.ntx rusak")) << console::ScriptedTerminal::Dump(rig.term.cells());
  EXPECT_FALSE(support::Shown(rig.term, "Impor data kiriman dari cabang"));
  EXPECT_FALSE(support::Shown(rig.term, "d:\\data\\palunda"));
  EXPECT_EQ(LiveRows(rig.session, "SRTJLN2", {"QUANTITY"}), (std::vector<std::string>{"2", "-7", "3"}));
}

// An import cut short (here at a lock given up; a killed run leaves the same mark) is told at the next
// start and on the import screen, which offers its set again: run there, the set is merged whole and
// the next start says nothing more.
TEST_F(ImportTest, AnImportCutShortIsToldUntilItIsRunAgain) {
  support::CreateTables(folder.path(), {"LOGSETUP"});
  {
    support::OtherWorkstation other(folder.path());
    other.Hold("MEMADM2", 1);
    rig.term.AddKeys({console::key::kEsc, ' ', ' '});
    EXPECT_FALSE(PROSESIMPORDATA(rig.session, set.path()));
    ASSERT_TRUE(rig.session.tables().CloseAll().ok());
  }
  const std::string notice = "Impor data dari " + set.path() + " belum selesai: jalankan lagi";
  std::vector<std::string> unfinished;
  ASSERT_TRUE(frame::UnfinishedImports(folder.path(), &unfinished).ok());
  EXPECT_EQ(unfinished, std::vector<std::string>{set.path()});

  // The start hands the notice to the login box, which shows it without waiting for a key.
  const auto start = [&] {
    rig.session.DRVDATA_ = folder.path() + "/";
    std::vector<std::string> notices;
    EXPECT_TRUE(frame::LoadLoginSettings(rig.session, &notices));
    rig.session.CloseTables();
    return std::find(notices.begin(), notices.end(), notice) != notices.end();
  };
  rig.term.AddKeys({' '});  // the LOGSETUP without a DEFAULT row
  EXPECT_TRUE(start());
  EXPECT_EQ(rig.term.keys_left(), 0u);

  // The import screen tells it and offers the set's folder: Enter, "Ya", and the end is told.
  rig.term.AddKeys({' ', console::key::kEnter, console::key::kEnter, ' '});
  ASSERT_TRUE(IMPORKAN(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, notice));
  EXPECT_TRUE(support::Shown(rig.term, "Impor data dari " + set.path() + " selesai"));
  EXPECT_EQ(LiveRows(rig.session, "MEMGDG2", {"INVOICE", "TERKIRIM"}), (std::vector<std::string>{"SJ1|T", "-SJ9|F"}));
  EXPECT_EQ(LiveRows(rig.session, "PIUTDBT", {"NOTA", "DEBET", "KREDIT"}),
            (std::vector<std::string>{"SJ0|9500.00|1070.00", "SJ1|5000.00|700.00"}));
  unfinished.clear();
  ASSERT_TRUE(frame::UnfinishedImports(folder.path(), &unfinished).ok());
  EXPECT_TRUE(unfinished.empty()) << unfinished.front();

  rig.term.AddKeys({' '});  // the LOGSETUP without a DEFAULT row
  EXPECT_FALSE(start());
  EXPECT_EQ(rig.term.keys_left(), 0u);
}

}  // namespace
}  // namespace exchange
