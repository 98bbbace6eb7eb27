// What the crash tests share: a workstation on a data folder, snapshots of a folder's files compared
// byte for byte (outside a table header's date), and a save or posting run in a child process that
// ends itself at its k-th change on disk.
#ifndef PALUNDA_TESTS_SITE_CRASH_HELPERS_H_
#define PALUNDA_TESTS_SITE_CRASH_HELPERS_H_

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/scripted_terminal.h"
#include "frame/procedure_registry.h"
#include "frame/session.h"
#include "support/patient_terminal.h"
#include "xbase/date.h"

namespace crash {

inline const xbase::Date kToday = xbase::Date::FromYmd(2026, 12, 8);

// A workstation's console and session on a data folder, with no keys to type; with `waiting` (a pipe)
// it waits for another workstation's locks as a clerk does (support/patient_terminal.h).
struct Workstation {
  explicit Workstation(const std::string& folder, int waiting = -1);
  console::ManualClock clock{{kToday, 9 * 3600}};
  support::PatientTerminal terminal;
  console::Console con{terminal, clock};
  frame::ProcedureRegistry registry;
  frame::Session session{con, registry, "CRASH"};
};

// A save or a posting: opening what it needs, then the writing itself; each true when it worked.
struct Save {
  std::function<bool(frame::Session&)> open;
  std::function<bool(frame::Session&)> write;
  // A folder below the data folder whose files the save makes for its own use (an import's indexes
  // of the set it reads): not compared.
  std::string work;
};

// Every file under `folder` but the journals and those under `work`, by path below it; the date of
// last update in a table's header (bytes 1 to 3) left out, and an index's version and stamp (an undo
// moves them on).
using Snapshot = std::map<std::string, std::string>;
Snapshot Take(const std::string& folder, const std::string& work = "");
// Of the files `names` under `folder`, as Take reads them.
Snapshot TakeFiles(const std::string& folder, const std::vector<std::string>& names);
// The files in which two snapshots differ.
std::vector<std::string> DifferingFiles(const Snapshot& a, const Snapshot& b);
// The same as one line, each name after a blank.
std::string Differing(const Snapshot& a, const Snapshot& b);

// What the disk holds when the child ends itself: every byte it wrote, as when a process is killed,
// or only what it flushed, as when the machine loses power (support::FaultingEnv); or the child stops
// there, holding its locks, until the test kills it.
enum class Ending { kKilled, kPowerCut, kStopped };

// Runs `save` in a child process on `folder`, without flushes (a process that dies loses nothing the
// disk has), counting its changes on disk and the microseconds of the save into `count_file`; with
// `die_at`, the child ends itself at that change. `ready` (a pipe) hears a byte when the tables are
// open and the save starts. The child ends with 2 when the save worked, 1 when it did not, 0 when it
// ended itself. Gives the child's pid. With a power cut, the power also goes right after the save. A
// child that stops tells `ready` with another byte when it does. With `waiting` (a pipe), the child
// waits for other workstations' locks, telling the pipe when it begins to; with `gate` (a pipe), it
// writes only once the gate gives it a byte.
pid_t StartSave(const std::string& folder, const Save& save, int die_at, const std::string& count_file, int ready = -1,
                Ending ending = Ending::kKilled, int waiting = -1, int gate = -1);

}  // namespace crash

#endif  // PALUNDA_TESTS_SITE_CRASH_HELPERS_H_
