// dbtool verify: what a data folder derives and stores against what it derives it from, and with
// --repair set right while no one uses the folder; the rows that name a code no master table holds, and
// the instruments spent beyond their nominal.
#include <cstdio>
#include <string>
#include <vector>

#include "dbtool_command.h"
#include "site/folder_verify.h"

namespace {

void PrintAll(const std::vector<std::string>& lines, const char* lead) {
  for (const std::string& line : lines) std::printf("%s%s\n", lead, line.c_str());
}

int Verify(const std::vector<std::string>& args) {
  const bool repair = args.size() == 2 && args[1] == "--repair";
  if (args.size() != 1 && !repair) return 2;
  const std::string& folder = args[0];
  if (repair) {
    std::vector<std::string> repaired;
    const xbase::Status s = site::RepairFolder(folder, &repaired);
    PrintAll(repaired, "repaired: ");
    if (!s.ok()) {
      std::fprintf(stderr, "dbtool: %s\n", s.ToString().c_str());
      if (s.IsInUse()) std::fprintf(stderr, "dbtool: --repair needs the folder to itself; close every workstation first\n");
      return 1;
    }
  }
  std::vector<std::string> differences;
  xbase::Status s = site::VerifyFolder(folder, &differences);
  PrintAll(differences, "");
  std::vector<std::string> unregistered;
  if (s.ok()) s = site::FindUnregisteredCodes(folder, &unregistered);
  PrintAll(unregistered, "");
  std::vector<std::string> overspent;
  if (s.ok()) s = site::FindOverspentInstruments(folder, &overspent);
  PrintAll(overspent, "");
  if (!s.ok()) {
    std::fprintf(stderr, "dbtool: %s\n", s.ToString().c_str());
    return 1;
  }
  if (differences.empty() && unregistered.empty() && overspent.empty()) {
    std::printf("%s: every derived value and index is sound\n", folder.c_str());
    return 0;
  }
  if (!differences.empty()) {
    std::printf("%zu differences; they are set right while no one uses the folder: dbtool verify %s "
                "--repair\n",
                differences.size(), folder.c_str());
  }
  if (!unregistered.empty()) {
    std::printf("%zu rows name a code no master table holds; --repair leaves them: register the code again or "
                "correct the row\n",
                unregistered.size());
  }
  if (!overspent.empty()) {
    std::printf("%zu instruments are spent beyond their nominal; --repair leaves them: correct the receipts that "
                "spend them\n",
                overspent.size());
  }
  return 1;
}

const dbtool::Registrar kVerify("verify", "FOLDER [--repair]", &Verify);

}  // namespace
