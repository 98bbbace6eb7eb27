// Amounts in English words, read with the words of the Dollar table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/data_folder.h"
#include "support/scripted_session.h"
#include "text/amount_in_english.h"

namespace text {

using support::AddRows;
using support::Open;
using support::Row;
using support::SessionRig;
using support::T;
using support::TempDataFolder;

namespace {

// The Dollar table with "one" to "ten" and "n11" to "n99" for the rest.
class AmountInEnglishTest : public ::testing::Test {
 protected:
  AmountInEnglishTest() {
    static const char* kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    std::vector<Row> rows;
    for (int k = 1; k <= 99; ++k) rows.push_back({{"TERBILANG", T(k <= 10 ? kWords[k - 1] : "n" + std::to_string(k))}});
    rig.session.SetSearchPath(folder.path());
    AddRows(dollar(), rows);
  }

  xbase::WorkArea& dollar() { return Open(rig.session, "DOLLAR"); }

  TempDataFolder folder{{"DOLLAR"}};
  SessionRig rig;
};

TEST_F(AmountInEnglishTest, ReadsTheGroupsWithTheTablesWords) {
  xbase::WorkArea& dollar = this->dollar();
  AmountLines lines;
  ASSERT_TRUE(LONDO(dollar, 1203045.29, &lines).ok());
  EXPECT_EQ(lines.first, "#One millions two hundreds three thousands and n45 point n29#");
  ASSERT_TRUE(LONDO(dollar, 2100000000, &lines).ok());
  EXPECT_EQ(lines.first, "#Two billions one hundred millions .#");
  ASSERT_TRUE(LONDO(dollar, 100000, &lines).ok());
  EXPECT_EQ(lines.first, "#One hundred thousands .#");
  ASSERT_TRUE(LONDO(dollar, -7.5, &lines).ok());
  EXPECT_EQ(lines.first, "#(MINUS) And seven point n50#");
  EXPECT_EQ(lines.second, std::string(lines.first.size(), '-'));
  ASSERT_TRUE(LONDO(dollar, 5, &lines, 10).ok());
  EXPECT_EQ(lines.first, "#And five -");
  EXPECT_EQ(lines.second, ".#");
}

TEST_F(AmountInEnglishTest, ReadsAmountsUnderOneAndFromATrillionOn) {
  xbase::WorkArea& dollar = this->dollar();
  AmountLines lines;
  ASSERT_TRUE(LONDO(dollar, 0.50, &lines).ok());
  EXPECT_EQ(lines.first, "#Zero point n50#");
  ASSERT_TRUE(LONDO(dollar, -0.07, &lines).ok());
  EXPECT_EQ(lines.first, "#(MINUS) Zero point seven#");
  ASSERT_TRUE(LONDO(dollar, 0, &lines).ok());
  EXPECT_EQ(lines.first, "#Zero .#");
  ASSERT_TRUE(LONDO(dollar, 1e12, &lines).ok());
  EXPECT_EQ(lines.first, "#One trillion .#");
  ASSERT_TRUE(LONDO(dollar, 25000000000.25, &lines).ok());
  EXPECT_EQ(lines.first, "#N25 billions point n25#");
  ASSERT_TRUE(LONDO(dollar, 345001000010002.5, &lines, 200).ok());
  EXPECT_EQ(lines.first, "#Three hundreds n45 trillions one billion ten thousands and two point n50#");
  ASSERT_TRUE(LONDO(dollar, 1999.999, &lines).ok());
  EXPECT_EQ(lines.first, "#Two thousands .#");
  EXPECT_EQ(LONDO(dollar, 1e15, &lines).message(), "Jumlah 1000000000000000.00 terlalu besar untuk ditulis");
}

}  // namespace
}  // namespace text
