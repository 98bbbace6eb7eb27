// A data folder the workstation may read but not write (a read-only share, an auditor's copy) opens
// for reading: the login, the menu, the lists and the reports work, and a save is refused naming
// the folder, with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/keys.h"
#include "frame/login.h"
#include "frame/setup.h"
#include "frame/tsetup.h"
#include "site/all_procedures.h"
#include "site/data_folder.h"
#include "support/fuse_mounts.h"
#include "support/scripted_session.h"
#include "support/site_folder.h"
#include "support/temp_folder.h"

namespace site {
namespace {

using console::ScriptedTerminal;
namespace key = console::key;

TEST(ReadOnlyFolderTest, ReadingWorksAndASaveIsRefusedNamingTheFolder) {
  support::TempFolder root;
  const std::string data = root.File("site");
  ASSERT_TRUE(MakeDataFolder(data, support::TestOptions(support::TestRegistry(), true), nullptr).ok());
  support::ReadOnlyMount share(data);
  ASSERT_TRUE(share.error().empty()) << share.error();
  ASSERT_TRUE(frame::WriteConnectionSettings({"localhost", "", "", share.path()}, root.File("Palunda.ini")).ok());
  const std::map<std::string, std::string> before = support::Snapshot(data);

  // The administrator logs in, reaches the menu and leaves the program.
  support::SessionRig rig(support::Keys({support::Login(kAdminNik, kAdminPassword), {key::kEsc, 'Y'}}));
  RegisterAllProcedures(rig.registry);
  EXPECT_TRUE(frame::MULAI(rig.session, root.File("Palunda.ini")));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_TRUE(support::ShownOnRow(rig.term, 0, "-= GRUP MENU ADMIN =-"));
  EXPECT_TRUE(support::Shown(rig.term, "Yakin akan keluar dari program ini"));

  // The settings list, and a report of the sales journal with the answers offered: its work tables go
  // to the workstation's own reports folder, the folder's own report folder being on the share.
  rig.session.SetSearchPath(share.path());
  EXPECT_EQ(rig.session.TMPFILELAP_, "laporan");
  rig.term.AddKeys({key::kEsc});
  ASSERT_TRUE(frame::TSETUP(rig.session, {}).ok());
  EXPECT_TRUE(support::Shown(rig.term, "CABANGJ   \xB3JKT001 JAKARTA"));
  const frame::EntryInfo* journal = rig.registry.Find("LJURJL");
  ASSERT_NE(journal, nullptr);
  rig.term.AddKeys(std::vector<int>(14, key::kEnter));
  ASSERT_TRUE(journal->run(rig.session, {}).ok());
  EXPECT_TRUE(support::Shown(rig.term, "05-12-2026 SJ-0001         SC0001     BUKU TULIS 38 LBR"));
  EXPECT_TRUE(std::filesystem::is_directory(root.File("reports")));
  EXPECT_TRUE(std::filesystem::is_empty(root.File("reports")));  // the report's tables erased at its end
  // With its own reports folder on the share too, they go to a private temporary folder.
  platform::WorkstationSettings settings = rig.session.services().settings();
  settings.reports_folder = share.path() + "/laporan";
  rig.session.services().Configure(settings);
  const size_t before_second = rig.term.screens().size();
  rig.term.AddKeys(std::vector<int>(14, key::kEnter));
  ASSERT_TRUE(journal->run(rig.session, {}).ok());
  bool again = false;
  for (size_t i = before_second; i < rig.term.screens().size(); ++i) {
    again = again || ScriptedTerminal::Dump(rig.term.screens()[i]).find("SJ-0001         SC0001") != std::string::npos;
  }
  EXPECT_TRUE(again);
  const std::string private_folder = rig.session.services().PrivateTemporaryFolder();
  EXPECT_TRUE(private_folder.starts_with(std::filesystem::temp_directory_path().string())) << private_folder;
  EXPECT_TRUE(std::filesystem::is_empty(private_folder));

  // The company setup: a new name, saved; refused, and the form stays until Esc.
  const size_t shown = rig.term.screens().size();
  rig.term.AddKeys(support::Keys({ScriptedTerminal::Typed("PT BARU"), {25, key::kPgDn, 'Y', ' ', key::kEsc}}));
  ASSERT_TRUE(frame::SETUP(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u);
  const std::string refusal = "Folder " + share.path() + " hanya bisa dibaca: data tidak bisa disimpan";
  bool refused = false;
  for (size_t i = shown; i < rig.term.screens().size(); ++i) {
    const std::string row = ScriptedTerminal::Text(rig.term.screens()[i], 24);
    refused = refused || row.find(refusal) != std::string::npos;
    EXPECT_EQ(row.find("Tidak ada yang tersimpan"), std::string::npos) << row;
  }
  EXPECT_TRUE(refused) << refusal;
  rig.session.CloseTables();
  EXPECT_EQ(support::Snapshot(data), before);
}

}  // namespace
}  // namespace site
