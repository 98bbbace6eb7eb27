// Three workstations type orders into the order screen on one folder: the first stops half way
// through its save, holding its locks, the other two wait for them, and the first is killed. The
// waiting orders must be saved whole over the first one's save undone, every index exact, and a
// number already saved refused as a new order.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/keys.h"
#include "frame/procedure_registry.h"
#include "platform/fake_printers.h"
#include "sales/sales.h"
#include "sales/sales_site_helpers.h"
#include "support/patient_terminal.h"
#include "support/programs.h"
#include "support/scripted_session.h"
#include "support/test_envs.h"
#include "support/verified_folder.h"
#include "xbase/text_functions.h"

namespace sales {
namespace {

using support::Keys;
using support::Line;
using support::Shown;

// The keys of one order of a pack of SC0001 for J0001 from GDG01, SO-`number` delivered on
// SJ-`number`, up to its "Ya".
std::vector<int> OrderKeys(const std::string& number) {
  return Keys({HeaderKeys("SO-" + number, "J0001", "01", "S001"), LineKeys({"SC0001", 0, 1, 0}),
               SaveKeys({"SJ-" + number})});
}

// A workstation in a process of its own typing `keys` into the order screen, then Esc. With `stopped`
// (a pipe), the save stops at its first change of a table or index, after its journal, tells the pipe
// and holds its locks until killed; with `waiting` and `gate` (pipes), the last key waits for the
// gate, then the save waits for other workstations' locks as a clerk does
// (support/patient_terminal.h). Ends with 0 when the screen ran, 1 when it did not.
pid_t TypeOrder(const SalesSite& site, const std::vector<int>& keys, int stopped, int waiting = -1, int gate = -1) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  console::ManualClock clock({kToday, 9 * 3600});
  support::PatientTerminal terminal(keys, &clock, waiting, gate);
  console::Console con(terminal, clock);
  frame::ProcedureRegistry registry;
  frame::Session session(con, registry, "WS-" + std::to_string(::getpid()));
  session.services().UseDevices(std::make_unique<platform::FakeRawPrinter>("spool/LX300"),
                                std::make_unique<platform::FakePrintSystem>(std::vector<std::string>{"Laser"}, "Laser"));
  const auto env = std::make_shared<support::FaultingEnv>(xbase::RealFiles(xbase::FileAccess::kAutomatic, false));
  session.tables().set_env(env);
  site.LogIn(session);
  env->set_change_fault([&](const std::string& path) {
    const std::string extension = xbase::Upper(std::filesystem::path(path).extension().string());
    if (stopped < 0 || (extension != ".DBF" && extension != ".NTX")) return xbase::Status::OK();
    if (::write(stopped, "s", 1) != 1) ::_exit(1);
    for (;;) ::pause();
  });
  ::_exit(IJUAL(session, {}).ok() ? 0 : 1);
}

using DeadWorkstationTest = OrderScreenTest;

TEST_F(DeadWorkstationTest, OrdersThatWaitedForAWorkstationKilledMidSaveAreSavedWholeAndFound) {
  int stops[2];
  int waits[2];
  int gate[2];
  ASSERT_EQ(::pipe(stops), 0);
  ASSERT_EQ(::pipe(waits), 0);
  ASSERT_EQ(::pipe(gate), 0);
  // The second and third clerks type their orders and wait to confirm; the first saves and stops.
  const pid_t second = TypeOrder(site, OrderKeys("8102"), -1, waits[1], gate[0]);
  const pid_t third = TypeOrder(site, OrderKeys("8103"), -1, waits[1], gate[0]);
  ASSERT_EQ(support::HeardWithin(waits[0], 60), 'r');
  ASSERT_EQ(support::HeardWithin(waits[0], 60), 'r');
  const pid_t first = TypeOrder(site, OrderKeys("8101"), stops[1]);
  ASSERT_EQ(support::HeardWithin(stops[0], 60), 's');
  // Both confirm and wait for its locks (or for its index, still locked, on their way to them).
  ASSERT_EQ(::write(gate[1], "gg", 2), 2);
  support::HeardWithin(waits[0], 5);
  support::HeardWithin(waits[0], 5);
  ::kill(first, SIGKILL);
  support::WaitChild(first);
  EXPECT_EQ(support::WaitChild(second), 0);
  EXPECT_EQ(support::WaitChild(third), 0);
  for (int fd : {stops[0], stops[1], waits[0], waits[1], gate[0], gate[1]}) ::close(fd);

  // Every saved order is found through its index, its note too; the killed one left nothing.
  for (const std::string number : {"8102", "8103"}) {
    EXPECT_EQ(site.Field("SLSODR1", "SLSODR11", xbase::PadR("SO-" + number, 20), "NOMOR"), xbase::PadR("SO-" + number, 20));
    EXPECT_EQ(site.Field("SRTJLN1", "SRTJLN11", xbase::PadR("SJ-" + number, 20), "NOMOR"), xbase::PadR("SO-" + number, 15));
    EXPECT_EQ(site.Field("PIUTDBT", "PIUTDBT1", xbase::PadR("SJ-" + number, 20), "RELASI"), xbase::PadR("J0001", 10));
  }
  EXPECT_EQ(site.Field("SLSODR1", "SLSODR11", xbase::PadR("SO-8101", 20), "NOMOR"), "<not found>");
  EXPECT_EQ(site.Count("SLSODR1"), 2u);
  EXPECT_EQ(site.Count("SRTJLN1"), 2u);
  site.ExpectSoundIndexes();

  // The killed workstation's clerk saves his order again; a number already saved is refused as a new
  // order.
  Run(Keys({OrderKeys("8101"), Line("SO-8102"), {' ', console::key::kEsc}}));
  EXPECT_TRUE(Shown(rig.term, "Nomor Sales Order SO-8102 sudah terdaftar"));
  EXPECT_EQ(site.Field("SLSODR1", "SLSODR11", xbase::PadR("SO-8101", 20), "NOMOR"), xbase::PadR("SO-8101", 20));
  EXPECT_EQ(site.Count("SLSODR1"), 3u);
  EXPECT_DOUBLE_EQ(site.BalanceMoved("J0001"), 3 * site.Number("PIUTDBT", "PIUTDBT1", xbase::PadR("SJ-8102", 20), "DEBET"));
  site.ExpectSoundIndexes();
  support::ExpectVerified(site.data());
}

}  // namespace
}  // namespace sales
