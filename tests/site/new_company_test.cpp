// A company started from an empty folder as the README's "Starting a company from an empty folder"
// says: the folder made as palunda-setup makes it, then the administrator types, screen by screen, the
// company, the branch and its lists in Tabel Setup, a company code, a warehouse, a salesman, a customer,
// a goods group and goods with prices, an opening stock by a stock-taking tag and its adjustment, and a
// clerk sells dated after the stock-taking.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "console/keys.h"
#include "frame/login.h"
#include "site/all_procedures.h"
#include "site/data_folder.h"
#include "support/scripted_session.h"
#include "support/site_folder.h"
#include "support/temp_folder.h"
#include "support/verified_folder.h"
#include "xbase/text_functions.h"

namespace site {
namespace {

using support::Keys;
using support::Line;
using support::SeekField;
namespace key = console::key;

constexpr int kCtrlY = 25;

// A row of an add box (F2) typed and saved; the box, asked again, is left with an empty key.
std::vector<int> AddRow(const std::vector<std::string>& values) {
  std::vector<int> keys = {key::kF2};
  for (const std::string& value : values) keys = Keys({keys, Line(value)});
  return Keys({keys, {'Y', key::kHome, kCtrlY}, std::vector<int>(values.size(), key::kEnter)});
}

class NewCompanyTest : public ::testing::Test {
 protected:
  NewCompanyTest() { RegisterAllProcedures(rig.registry); }

  // Runs the entry `name` with the keys; every key is read.
  void Run(const std::string& name, const std::vector<int>& keys) {
    SCOPED_TRACE(name);
    const frame::EntryInfo* entry = rig.registry.Find(name);
    ASSERT_NE(entry, nullptr);
    rig.term.AddKeys(keys);
    try {
      ASSERT_TRUE(entry->run(rig.session, {}).ok());
    } catch (const std::exception& stop) {
      FAIL() << stop.what() << " at\n" << console::ScriptedTerminal::Dump(rig.term.cells());
    }
    EXPECT_EQ(rig.term.keys_left(), 0u) << console::ScriptedTerminal::Dump(rig.term.cells());
    rig.session.CloseTables();
  }

  std::string Stored(const std::string& table, const std::string& index, const std::string& key,
                     const std::string& field) const {
    return std::string(xbase::AllTrim(SeekField(data, table, index, key, field)));
  }

  support::TempFolder root;
  std::string data = root.File("data");
  support::SessionRig rig;
};

TEST_F(NewCompanyTest, AnEmptyFolderSetUpThroughTheScreensSells) {
  DataFolderOptions options;
  options.today = xbase::Date::FromYmd(2026, 12, 8);
  ASSERT_TRUE(MakeDataFolder(data, options, nullptr).ok());
  ASSERT_TRUE(frame::WriteConnectionSettings({"localhost", "", "", data}, root.File("Palunda.ini")).ok());

  // The administrator logs in: the menu asks for the company.
  rig.term.AddKeys(Keys({support::Login(kAdminNik, kAdminPassword), {key::kEnter}, {key::kEsc, 'Y'}}));
  try {
    ASSERT_TRUE(frame::MULAI(rig.session, root.File("Palunda.ini")));
  } catch (const std::exception& stop) {
    FAIL() << stop.what() << " at\n" << console::ScriptedTerminal::Dump(rig.term.cells());
  }
  EXPECT_TRUE(support::ShownOnRow(rig.term, 20, "Nama perusahaan belum diisi: SISTEM, \"Set Up Perusahaan\""));
  rig.session.MMEMBER.nik = kAdminNik;
  rig.session.MMEMBER.name = kAdminName;
  rig.session.MMEMBER.level = 1;
  rig.session.MMEMBER.rights = kAdminRights;

  // The company, and in Tabel Setup the branch with its customer letter, an outlet group, a group
  // company and a branch unit.
  Run("SETUP", Keys({Line("PT. MAJU BERSAMA"), Line("JL. MERDEKA 10"), Line("BANDUNG"), {key::kPgDn, 'Y'}}));
  EXPECT_EQ(Stored("SETUP", "SETUP", std::string(1, static_cast<char>(224)) + "SET101", "KET"), "PT. MAJU BERSAMA");
  Run("TSETUP", Keys({AddRow({"CABANGB", "BDG001 BANDUNG"}), AddRow({"BDG001", "BANDUNG"}),
                      AddRow({"OUTLETRETL", "030030000000 0TOKO RITEL"}), AddRow({"GRPPTMB001", "PT MAJU BERSAMA"}),
                      AddRow({"UNITCBBDG1", "BANDUNG"}), {key::kEsc}}));
  EXPECT_EQ(Stored("SETUP", "SETUP", "CABANGB", "KET"), "BDG001 BANDUNG");
  EXPECT_EQ(Stored("SETUP", "SETUP", "UNITCBBDG1", "KET"), "BANDUNG");

  // The company code documents carry, a warehouse, a salesman.
  Run("L411", Keys({Line("01"), {key::kEnter}, Line("PT. MAJU BERSAMA"), Line("JL. MERDEKA 10"), {key::kEnter},
                    Line("BANDUNG"), {'S', key::kEsc}}));
  Run("TGDG", Keys({AddRow({"GDB01", "BDG001", "GUDANG BANDUNG"}), {key::kEsc}}));
  Run("STK1D", Keys({AddRow({"S01", "ANDI", "K1"}), {key::kEsc}}));

  // A customer of the branch's letter in the outlet group, with its extended data: the group company
  // and the unit from their lists, the country as preset.
  Run("TCUSTOM", Keys({Line("B0001"), Line("TOKO SEJAHTERA"), Line("JL. ASIA AFRIKA 5"), {key::kEnter}, Line("BANDUNG"),
                       std::vector<int>(4, key::kEnter), Line("RETL"), std::vector<int>(11, key::kEnter), Line("01"),
                       std::vector<int>(5, key::kEnter), {'Y', 'Y', 'T', key::kEsc}}));
  EXPECT_EQ(Stored("RELASI_EXT", "RELASI_EXT1", "B0001", "CODE_ID"), "MB001");
  EXPECT_EQ(Stored("RELASI_EXT", "RELASI_EXT1", "B0001", "COUNTRY_ID"), "ID");
  EXPECT_EQ(Stored("RELASI_EXT", "RELASI_EXT1", "B0001", "COA_PIUT"), "113110000-001-BDG1-0000-00");

  // A goods group and the goods with their prices and sizes.
  Run("TGOL", Keys({AddRow({"BUKU", "BUKU TULIS", "1"}), {key::kEsc}}));
  Run("TMASTBRG", Keys({Line("BK0001"), Line("BUKU"), Line("BUKU TULIS 38"), {key::kEnter}, Line("PCS"), Line("3000"),
                        Line("2900"), Line("2800"), Line("2700"), Line("2600"), Line("10"), Line("100"),
                        {key::kEnter, 'Y', key::kEsc}}));
  EXPECT_EQ(Stored("MASTBRJ", "MASTBRJ1", "BK0001", "HARGA"), "3000.00");

  // The opening stock: a tag of the day before, 20 cartons counted, and the adjustment of that day.
  Run("INPTAG", Keys({{key::kEnter}, Line("07122026"), Line("BK0001"), Line("GDB01"), Line("A1"), Line("20"),
                      {key::kF10, key::kEnter, key::kEsc}}));
  Run("AJUST", Keys({{key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEsc}}));
  EXPECT_EQ(Stored("STOKBRG", "STOKBRG2", "GDB01 BK0001", "JUMLAH"), "2000");
  EXPECT_EQ(Stored("SETUP", "SETUP", "ADJUSTMENT", "KET"), "07-12-2026");

  // A clerk sells two cartons today, after the stock-taking.
  rig.session.MMEMBER.rights = "";
  rig.session.TGAJUSMENT = xbase::Date::FromYmd(2026, 12, 7);
  Run("IJUAL", Keys({Line("SO-0001"), Line("B0001"), std::vector<int>(4, key::kEnter), Line("01"), Line("S01"),
                     {key::kEnter}, std::vector<int>(6, key::kEnter), Line("GDB01"), Line("BK0001"), Line("2"),
                     Line("0"), Line("0"), {key::kF10}, Line("SJ-0001"), {key::kEnter, key::kEsc}}));
  EXPECT_EQ(Stored("SLSODR1", "SLSODR11", "SO-0001", "KDCB"), "BDG001");
  EXPECT_EQ(Stored("SRTJLN1", "SRTJLN11", "SJ-0001", "RELASI"), "B0001");
  EXPECT_EQ(Stored("PIUTDBT", "PIUTDBT1", "SJ-0001", "DEBET"), "600000.00");
  EXPECT_EQ(Stored("STOKBRG", "STOKBRG2", "GDB01 BK0001", "JUMLAH"), "1800");
  EXPECT_EQ(Stored("MASTCUS", "MASTCUS1", "B0001", "SALDO"), "600000.00");
  support::ExpectVerified(data);
}

}  // namespace
}  // namespace site
