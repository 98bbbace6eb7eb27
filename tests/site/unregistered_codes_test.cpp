// The rows that name goods, a warehouse, customer or salesman no master table holds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "site/folder_verify.h"
#include "support/data_folder.h"
#include "support/scripted_session.h"

namespace site {
namespace {

using support::AddRows;
using support::Open;
using support::T;

// A code typed over in a master list (warehouse GDG01 become "?DG01", salesman S2 deleted) leaves every
// row under the old code pointing nowhere; blank codes and deleted rows name nothing.
TEST(UnregisteredCodesTest, NamesEachLiveRowWhoseCodeNoMasterHolds) {
  support::TempDataFolder folder{
      {"MASTGDG", "MASTCUS", "MASTSLS", "STOKBRG", "SLSODR1", "SRTJLN1", "PIUTDBT", "RTJUAL1", "MASTBRJ", "JUSTMEN",
       "BPBELI2", "RTBELI2", "SRTJLN2", "RTJUAL2", "MTSDBT2", "MTSKDT2"}};
  support::SessionRig rig;
  rig.session.SetSearchPath(folder.path());
  AddRows(Open(rig.session, "MASTGDG"), {{{"GUDANG", T("?DG01")}}, {{"GUDANG", T("GDG02")}}});
  AddRows(Open(rig.session, "MASTCUS"), {{{"RELASI", T("C1")}}});
  xbase::WorkArea& salesmen = Open(rig.session, "MASTSLS");
  AddRows(salesmen, {{{"SALES", T("S1")}}, {{"SALES", T("S2")}}});
  ASSERT_TRUE(salesmen.GoTo(2).ok());
  ASSERT_TRUE(salesmen.Lock().ok() && salesmen.Delete().ok() && salesmen.Unlock().ok());
  AddRows(Open(rig.session, "STOKBRG"), {{{"KODE", T("BRG01")}, {"GUDANG", T("GDG01")}},
                                         {{"KODE", T("BRG02")}, {"GUDANG", T("GDG02")}}});
  // Goods typed as "?N0001" into an adjustment moved stock of goods that no master holds.
  AddRows(Open(rig.session, "MASTBRJ"), {{{"KODE", T("BRG01")}}, {{"KODE", T("BRG02")}}});
  AddRows(Open(rig.session, "STOKBRG"), {{{"KODE", T("?N0001")}, {"GUDANG", T("GDG02")}}});
  AddRows(Open(rig.session, "JUSTMEN"), {{{"NOMOR", T("?TOP20260914")}, {"KODE", T("?N0001")}},
                                         {{"NOMOR", T("ADJ2")}, {"KODE", T("BRG02")}}});
  AddRows(Open(rig.session, "SRTJLN2"), {{{"INVOICE", T("SJ1")}, {"KODE", T("BRG01")}},
                                         {{"INVOICE", T("SJ2")}, {"KODE", T("BRG09")}}});
  AddRows(Open(rig.session, "SLSODR1"), {{{"NOMOR", T("SO1")}, {"RELASI", T("C1")}, {"SALES", T("S2")}}});
  AddRows(Open(rig.session, "SRTJLN1"), {{{"INVOICE", T("SJ1")}, {"RELASI", T("C9")}, {"SALES", T("S1")}},
                                         {{"INVOICE", T("SJ2")}, {"RELASI", T("C1")}, {"SALES", T("")}}});
  AddRows(Open(rig.session, "PIUTDBT"), {{{"NOTA", T("SJ1")}, {"RELASI", T("C9")}}});
  xbase::WorkArea& returns = Open(rig.session, "RTJUAL1");
  AddRows(returns, {{{"NOMOR", T("RT1")}, {"RELASI", T("C1")}, {"SALES", T("S1")}},
                    {{"NOMOR", T("RT2")}, {"RELASI", T("C7")}, {"SALES", T("S7")}}});
  ASSERT_TRUE(returns.GoTo(2).ok());
  ASSERT_TRUE(returns.Lock().ok() && returns.Delete().ok() && returns.Unlock().ok());
  ASSERT_TRUE(rig.session.tables().CloseAll().ok());

  std::vector<std::string> rows = {"left over"};
  ASSERT_TRUE(FindUnregisteredCodes(folder.path(), &rows).ok());
  EXPECT_EQ(rows, (std::vector<std::string>{"STOKBRG BRG01: GUDANG GDG01 is in no MASTGDG row",
                                            "STOKBRG GDG02: KODE ?N0001 is in no MASTBRJ row",
                                            "JUSTMEN ?TOP20260914: KODE ?N0001 is in no MASTBRJ row",
                                            "SRTJLN2 SJ2: KODE BRG09 is in no MASTBRJ row",
                                            "SLSODR1 SO1: SALES S2 is in no MASTSLS row",
                                            "SRTJLN1 SJ1: RELASI C9 is in no MASTCUS row",
                                            "PIUTDBT SJ1: RELASI C9 is in no MASTCUS row"}));
}

}  // namespace
}  // namespace site
