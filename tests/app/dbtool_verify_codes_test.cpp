// dbtool verify on a folder whose warehouse code was typed over in its master list: every stock row
// under the old code is named, and the repair is not offered for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "schema/open_table.h"
#include "support/programs.h"
#include "support/temp_folder.h"
#include "xbase/search_path.h"
#include "xbase/session.h"

namespace {

using support::RunProgram;

TEST(DbtoolVerifyCodesTest, NamesTheRowsOfAWarehouseNoLongerRegistered) {
  support::TempFolder scratch;
  const std::string dir = scratch.File("demo");
  int status = -1;
  RunProgram("palunda-setup", {"--demo", dir}, &status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(RunProgram("dbtool", {"verify", dir}, &status), dir + ": every derived value and index is sound\n");
  EXPECT_EQ(status, 0);
  {
    xbase::Session session(xbase::SearchPath({dir}));
    xbase::WorkArea* warehouses = nullptr;
    ASSERT_TRUE(schema::UseWithIndexes(session, "MASTGDG", "", xbase::OpenMode::kExclusive, &warehouses).ok());
    ASSERT_TRUE(warehouses->Seek("GDG02").ok() && warehouses->found());
    ASSERT_TRUE(warehouses->Put("GUDANG", xbase::Value::Text("?DG02")).ok());
    ASSERT_TRUE(session.CloseAll().ok());
  }
  const std::string shown = RunProgram("dbtool", {"verify", dir}, &status);
  EXPECT_EQ(status, 1);
  // Every demo item has a row in the second warehouse: 30 rows named, then what to do about them.
  EXPECT_TRUE(shown.starts_with("STOKBRG SC0001: GUDANG GDG02 is in no MASTGDG row\n"
                                "STOKBRG SC0002: GUDANG GDG02 is in no MASTGDG row\n")) << shown;
  EXPECT_TRUE(shown.ends_with("STOKBRG TS0003: GUDANG GDG02 is in no MASTGDG row\n"
                              "30 rows name a code no master table holds; --repair leaves them: register the code "
                              "again or correct the row\n")) << shown;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 31);
}

}  // namespace
