// Runs the folder check on a test's folder and fails the test on any difference.
#include "support/verified_folder.h"

#include <vector>

#include <gtest/gtest.h>

#include "site/folder_verify.h"

namespace support {
namespace {

using FolderCheck = xbase::Status (*)(const std::string& folder, std::vector<std::string>* lines);

// Fails the test when `check` cannot read `folder` or names anything in it, after `what`.
void ExpectNothingNamed(const std::string& folder, FolderCheck check, const char* what) {
  std::vector<std::string> lines;
  const xbase::Status s = check(folder, &lines);
  EXPECT_TRUE(s.ok()) << s.ToString();
  std::string named;
  for (const std::string& line : lines) named += "\n  " + line;
  EXPECT_TRUE(lines.empty()) << folder << " " << what << ":" << named;
}

}  // namespace

void ExpectVerified(const std::string& folder) {
  ExpectNothingNamed(folder, &site::VerifyFolder, "differs");
  ExpectNothingNamed(folder, &site::FindUnregisteredCodes, "names codes no master table holds");
  ExpectNothingNamed(folder, &site::FindOverspentInstruments, "spends instruments beyond their nominal");
}

}  // namespace support
