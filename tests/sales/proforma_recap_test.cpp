// The proforma recap: goods in the order of their groups with the group totals, and a group that
// cannot be read stopping the recap with the file named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "frame/open_table.h"
#include "sales/proforma.h"
#include "sales/proforma_recap.h"
#include "sales/sales.h"
#include "sales/sales_site_helpers.h"
#include "support/damaged_tables.h"
#include "support/scripted_session.h"
#include "xbase/text_functions.h"

namespace sales {
namespace {

namespace key = console::key;

// Lines of three groups: SCHOOL (first in MASTGOL), OFFICE (second) and one MASTGOL lacks.
std::vector<ProformaFigure> Figures() {
  const auto figure = [](std::string code, std::string group, double ordered, double delivered, double unit) {
    ProformaFigure f;
    f.number = "PD000009";
    f.date = kToday;
    f.code = xbase::PadR(code, 10);
    f.name = "BARANG " + code;
    f.goods_group = xbase::PadR(group, 8);
    f.ordered = ordered;
    f.delivered = delivered;
    f.dos = 200;
    f.unit = unit;
    return f;
  };
  return {figure("ZZ0001", "LAINNYA", 100, 0, 1000), figure("OF0001", "OFFICE", 400, 200, 2000),
          figure("SC0001", "SCHOOL", 1000, 400, 3000), figure("SC0001", "SCHOOL", 200, 200, 3000)};
}

TEST(ProformaRecapTest, GoodsFollowTheirGroupsOrderAndAGroupThatCannotBeReadStopsTheRecap) {
  SalesSite site;
  support::SessionRig rig;
  site.LogIn(rig.session);
  ASSERT_TRUE(frame::OpenTables(rig.session, {"mastgol"}));
  std::vector<std::string> rows;
  ASSERT_TRUE(ProformaRecapRows(rig.session, Figures(), &rows).ok());
  ASSERT_EQ(rows.size(), 11u);
  const auto label = [&](size_t i) { return std::string(xbase::RTrim(rows[i].substr(0, 42))); };
  EXPECT_EQ(label(3), "SC0001     BARANG SC0001");
  EXPECT_EQ(label(4), "Jumlah SCHOOL");
  EXPECT_EQ(label(5), "OF0001     BARANG OF0001");
  EXPECT_EQ(label(6), "Jumlah OFFICE");
  EXPECT_EQ(label(7), "ZZ0001     BARANG ZZ0001");
  EXPECT_EQ(label(8), "Jumlah LAINNYA");
  // SC0001: 1,200 ordered (6 cartons, 3,600,000), 600 delivered, 600 open.
  EXPECT_EQ(rows[3].substr(42, 42), "      1,200         6.00      3,600,000.00");
  EXPECT_EQ(rows[3].substr(126, 42), "        600         3.00      1,800,000.00");
  EXPECT_EQ(rows[10].substr(42, 42), "      1,700         8.50      4,500,000.00");
  rig.session.CloseTables();

  support::DamageIndexPages(site.data(), "MASTGOL");
  ASSERT_TRUE(frame::OpenTables(rig.session, {"mastgol"}));
  const xbase::Status s = ProformaRecapRows(rig.session, Figures(), &rows);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.ToString().find("MASTGOL1"), std::string::npos) << s.ToString();
  EXPECT_TRUE(rows.empty());
  rig.session.CloseTables();

  // The clerk asks for the recap of the month: the failure is shown and nothing goes to the printer.
  rig.term.AddKeys({key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEnter, ' ', key::kEsc});
  ASSERT_TRUE(J1608(rig.session, {}).ok());
  EXPECT_EQ(rig.term.keys_left(), 0u) << console::ScriptedTerminal::Dump(rig.term.cells());
  EXPECT_TRUE(support::Shown(rig.term, "File MASTGOL1.ntx rusak")) << console::ScriptedTerminal::Dump(rig.term.cells());
  EXPECT_TRUE(rig.dot_matrix->jobs().empty());
}

}  // namespace
}  // namespace sales
