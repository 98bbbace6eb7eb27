// dbtool verify on a folder where a giro was spent twice: its settlement lines take more than its
// nominal. The instrument is named, and the repair, which cannot know which receipt is wrong, leaves it.
#include <gtest/gtest.h>

#include <string>

#include "schema/open_table.h"
#include "support/data_folder.h"
#include "support/programs.h"
#include "support/temp_folder.h"
#include "xbase/search_path.h"
#include "xbase/session.h"

namespace {

using support::N;
using support::RunProgram;
using support::T;

TEST(DbtoolVerifyInstrumentsTest, NamesAGiroSpentBeyondItsNominal) {
  support::TempFolder scratch;
  const std::string dir = scratch.File("demo");
  int status = -1;
  RunProgram("palunda-setup", {"--demo", dir}, &status);
  ASSERT_EQ(status, 0);
  {
    // The demo giro BCA 7730012 of 5,000,000: 1,000,000 split to SBY001, 4,500,000 taken by a receipt.
    xbase::Session session(xbase::SearchPath({dir}));
    xbase::WorkArea* area = nullptr;
    ASSERT_TRUE(schema::UseWithIndexes(session, "GIROKDT", "", xbase::OpenMode::kExclusive, &area).ok());
    support::AddRows(*area, {{{"NOMOR", T("BCA 7730012")}, {"KDCB", T("SBY001")}, {"KREDIT", N(1000000)}}});
    ASSERT_TRUE(schema::UseWithIndexes(session, "PIUTKR2", "", xbase::OpenMode::kExclusive, &area).ok());
    support::AddRows(*area, {{{"KDCB", T("JKT001")}, {"NOMOR", T("KOREKSI01")}, {"NOTA", T("DEMO000004")},
                              {"KD_TT", T("BL")}, {"NO_BUKTI", T("BCA 7730012")}, {"KREDIT", N(4500000)}}});
    ASSERT_TRUE(schema::UseWithIndexes(session, "PIUTKR1", "", xbase::OpenMode::kExclusive, &area).ok());
    support::AddRows(*area, {{{"KDCB", T("JKT001")}, {"NOMOR", T("KOREKSI01")}}});
    ASSERT_TRUE(schema::UseWithIndexes(session, "GIRODBT", "", xbase::OpenMode::kExclusive, &area).ok());
    ASSERT_TRUE(area->Seek("BCA 7730012").ok() && area->found());
    ASSERT_TRUE(area->Put("KREDIT", N(5500000)).ok());
    ASSERT_TRUE(schema::UseWithIndexes(session, "PIUTDBT", "", xbase::OpenMode::kExclusive, &area).ok());
    ASSERT_TRUE(area->Seek("DEMO000004").ok() && area->found());
    ASSERT_TRUE(area->Put("KREDIT", N(4500000)).ok());
    ASSERT_TRUE(session.CloseAll().ok());
  }
  const std::string named = "GIRODBT BCA 7730012: settlement lines 5500000, beyond its nominal DEBET 5000000\n"
                            "1 instruments are spent beyond their nominal; --repair leaves them: correct the "
                            "receipts that spend them\n";
  EXPECT_EQ(RunProgram("dbtool", {"verify", dir}, &status), named);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(RunProgram("dbtool", {"verify", dir, "--repair"}, &status), named);
  EXPECT_EQ(status, 1);
}

}  // namespace
