// Runs the folder check on a test's folder and fails the test on any difference.
#include "support/verified_folder.h"

#include <vector>

#include <gtest/gtest.h>

#include "site/folder_verify.h"

namespace support {

void ExpectVerified(const std::string& folder) {
  std::vector<std::string> differences;
  const xbase::Status s = site::VerifyFolder(folder, &differences);
  EXPECT_TRUE(s.ok()) << s.ToString();
  std::string named;
  for (const std::string& difference : differences) named += "\n  " + difference;
  EXPECT_TRUE(differences.empty()) << folder << " differs:" << named;
  std::vector<std::string> unregistered;
  const xbase::Status read = site::FindUnregisteredCodes(folder, &unregistered);
  EXPECT_TRUE(read.ok()) << read.ToString();
  std::string rows;
  for (const std::string& row : unregistered) rows += "\n  " + row;
  EXPECT_TRUE(unregistered.empty()) << folder << " names codes no master table holds:" << rows;
  std::vector<std::string> overspent;
  const xbase::Status spent = site::FindOverspentInstruments(folder, &overspent);
  EXPECT_TRUE(spent.ok()) << spent.ToString();
  std::string instruments;
  for (const std::string& row : overspent) instruments += "\n  " + row;
  EXPECT_TRUE(overspent.empty()) << folder << " spends instruments beyond their nominal:" << instruments;
}

}  // namespace support
