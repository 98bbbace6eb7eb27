// What the crash tests share.
#include "site/crash_helpers.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "site/demo_data.h"
#include "support/files.h"
#include "support/test_envs.h"
#include "xbase/journal_file.h"
#include "xbase/ntx_header.h"
#include "xbase/ntx_stamp.h"
#include "xbase/text_functions.h"

namespace crash {

namespace fs = std::filesystem;

Workstation::Workstation(const std::string& folder, int waiting) : terminal({}, &clock, waiting) {
  session.SetSearchPath(folder);
  session.MMEMBER.nik = site::kDemoNik;
  session.MMEMBER.rights = site::kAdminRights;  // a printed note may be corrected
}

namespace {

std::string Masked(const fs::path& path) {
  std::string bytes = support::ReadFile(path.string());
  const std::string extension = xbase::Upper(path.extension().string());
  if (extension == ".DBF" && bytes.size() > 4) bytes.replace(1, 3, "   ");
  if (extension == ".NTX" && bytes.size() >= xbase::kNtxPageSize) {
    bytes.replace(xbase::kNtxVersionAt, 2, 2, '\0');
    bytes.replace(xbase::kNtxStampAt, 8, 8, '\0');
  }
  return bytes;
}

}  // namespace

Snapshot Take(const std::string& folder, const std::string& work) {
  Snapshot files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name.rfind(xbase::kJournalPrefix, 0) == 0) continue;
    const std::string relative = fs::relative(entry.path(), folder).string();
    if (!work.empty() && relative.rfind(work + "/", 0) == 0) continue;
    files[relative] = Masked(entry.path());
  }
  return files;
}

Snapshot TakeFiles(const std::string& folder, const std::vector<std::string>& names) {
  Snapshot files;
  for (const std::string& name : names) files[name] = Masked(fs::path(folder) / name);
  return files;
}

std::vector<std::string> DifferingFiles(const Snapshot& a, const Snapshot& b) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    if (it == b.end() || it->second != bytes) names.push_back(name);
  }
  for (const auto& [name, bytes] : b) {
    if (a.count(name) == 0) names.push_back(name);
  }
  return names;
}

std::string Differing(const Snapshot& a, const Snapshot& b) {
  std::string names;
  for (const std::string& name : DifferingFiles(a, b)) names += " " + name;
  return names;
}

pid_t StartSave(const std::string& folder, const Save& save, int die_at, const std::string& count_file, int ready,
                Ending ending, int waiting, int gate) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const bool power_cut = ending == Ending::kPowerCut;
  const auto env = std::make_shared<support::FaultingEnv>(
      xbase::RealFiles(xbase::FileAccess::kAutomatic, false),
      power_cut ? support::FaultingEnv::Writes::kHeldUntilFlushed : support::FaultingEnv::Writes::kThrough);
  Workstation station(folder, waiting);
  station.session.tables().set_env(env);
  if (!save.open(station.session)) ::_exit(3);
  int changes = 0;
  env->set_change_fault([&](const std::string&) {
    if (++changes != die_at) return xbase::Status::OK();
    if (power_cut) env->CutPower();
    if (ending == Ending::kStopped) {
      if (::write(ready, "s", 1) != 1) ::_exit(3);
      for (;;) ::pause();
    }
    ::_exit(0);
  });
  if (ready >= 0 && ::write(ready, "g", 1) != 1) ::_exit(3);
  char byte = 0;
  if (gate >= 0 && ::read(gate, &byte, 1) != 1) ::_exit(3);
  const auto start = std::chrono::steady_clock::now();
  const bool saved = save.write(station.session);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  env->set_change_fault(nullptr);
  if (power_cut) env->CutPower();
  std::ofstream(count_file) << changes << " " << took.count();
  ::_exit(saved ? 2 : 1);
}

}  // namespace crash
