// palunda: the back office program. Run it in the folder that holds Palunda.ini (or where it is
// to be written); it ends when the login box is left.
//   palunda --settings DATA_FOLDER [SERVER]   writes Palunda.ini here for the data folder and ends.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "console/clock.h"
#include "console/console.h"
#include "console/curses_terminal.h"
#include "console/lock_notice.h"
#include "console/log_file.h"
#include "frame/login.h"
#include "frame/procedure_registry.h"
#include "frame/session.h"
#include "site/all_procedures.h"
#include "xbase/text_functions.h"

namespace {

// The workstation name: the host name of this machine.
std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "PALUNDA";
  return name;
}

// The workstation's log, beside the settings file: what the messages on row 24 leave out.
constexpr const char* kLogFileName = "palunda.log";

constexpr const char* kUsage = "usage: palunda [--settings DATA_FOLDER [SERVER]]\n";

// Writes the settings file of the current folder without the settings screen. A file already there
// keeps its share user and password, and its server unless another is named.
int WriteSettings(const std::string& folder, const char* server) {
  frame::ConnectionSettings settings;
  const xbase::Status read = frame::ReadConnectionSettings(frame::kIniFileName, &settings);
  // A file without a folder still holds the rest; one that cannot be read gives nothing to keep.
  if (!read.ok() && !read.IsInvalidArgument()) settings = frame::ConnectionSettings();
  settings.folder = folder;
  if (server != nullptr) settings.server = server;
  if (xbase::IsBlank(settings.server)) settings.server = "localhost";
  const xbase::Status status = frame::WriteConnectionSettings(settings, frame::kIniFileName);
  if (!status.ok()) {
    std::fprintf(stderr, "palunda: %s\n", status.message().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && argc <= 4 && std::string_view(argv[1]) == "--settings") {
    return WriteSettings(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  if (argc != 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::unique_ptr<console::CursesTerminal> terminal;
  const xbase::Status status = console::CursesTerminal::Open(&terminal);
  if (!status.ok()) {
    std::fprintf(stderr, "palunda: %s\n", status.ToString().c_str());
    return 1;
  }
  console::SystemClock clock;
  console::Console con(*terminal, clock);
  con.set_log(console::LogFile(kLogFileName));
  frame::ProcedureRegistry registry;
  site::RegisterAllProcedures(registry);
  frame::Session session(con, registry, HostName());
  // A wait for a lock another workstation holds is told on row 24, with Esc to give it up.
  const console::LockNotice lock_notice(con);
  // A stop on a failure (told on the screen) ends with an exit code that says so.
  return frame::MULAI(session) ? 0 : 1;
}
