// The rows of a data folder that name goods, a warehouse, customer or salesman no master table holds:
// every screen then refuses them as not registered, and the reports lose their names.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "site/folder_verify.h"
#include "xbase/search_path.h"
#include "xbase/session.h"
#include "xbase/text_functions.h"

namespace site {
namespace {

// A master table and the field that holds its codes.
struct Master {
  const char* table;
  const char* field;
};

// A field of a table's rows naming a master's code; `key` names the row in the report.
struct Reference {
  const char* table;
  const char* key;
  const char* field;
  Master master;
};

constexpr Master kWarehouses{"MASTGDG", "GUDANG"};
constexpr Master kCustomers{"MASTCUS", "RELASI"};
constexpr Master kSalesmen{"MASTSLS", "SALES"};
constexpr Master kGoods{"MASTBRJ", "KODE"};

constexpr Reference kReferences[] = {
    {"STOKBRG", "KODE", "GUDANG", kWarehouses},  {"STOKBRG", "GUDANG", "KODE", kGoods},
    {"JUSTMEN", "NOMOR", "KODE", kGoods},        {"BPBELI2", "NO_BPB", "KODE", kGoods},
    {"RTBELI2", "NOMOR", "KODE", kGoods},        {"SRTJLN2", "INVOICE", "KODE", kGoods},
    {"RTJUAL2", "NOMOR", "KODE", kGoods},        {"MTSDBT2", "NOMOR", "KODE", kGoods},
    {"MTSKDT2", "NOMOR", "KODE", kGoods},        {"SLSODR1", "NOMOR", "RELASI", kCustomers},
    {"SLSODR1", "NOMOR", "SALES", kSalesmen},    {"SRTJLN1", "INVOICE", "RELASI", kCustomers},
    {"SRTJLN1", "INVOICE", "SALES", kSalesmen},  {"PIUTDBT", "NOTA", "RELASI", kCustomers},
    {"PIUTDBT", "NOTA", "SALES", kSalesmen},     {"RTJUAL1", "NOMOR", "RELASI", kCustomers},
    {"RTJUAL1", "NOMOR", "SALES", kSalesmen},
};

std::string Trimmed(const xbase::WorkArea& area, std::string_view field) {
  return std::string(xbase::AllTrim(area.Text(field)));
}

// Calls `visit` on every live record of `table`, opened read-only for the walk.
template <typename Visit>
xbase::Status EachRow(xbase::Session& tables, const char* table, Visit visit) {
  xbase::WorkArea* area = nullptr;
  xbase::Status s = tables.Use(table, "", xbase::OpenMode::kReadOnly, &area);
  if (s.ok()) s = area->GoTop();
  while (s.ok() && !area->eof()) {
    visit(*area);
    s = area->Skip();
  }
  const xbase::Status closed = area == nullptr ? xbase::Status::OK() : tables.Close(area->alias());
  return s.ok() ? closed : s;
}

// The trimmed codes of the live rows of `master`.
xbase::Status Codes(xbase::Session& tables, const Master& master, std::set<std::string>* codes) {
  return EachRow(tables, master.table,
                 [&](const xbase::WorkArea& area) { codes->insert(Trimmed(area, master.field)); });
}

}  // namespace

xbase::Status FindUnregisteredCodes(const std::string& folder, std::vector<std::string>* rows) {
  rows->clear();
  xbase::Session tables(xbase::SearchPath({folder}));
  std::map<std::string, std::set<std::string>> registered;  // by master table
  xbase::Status s;
  for (const Reference& reference : kReferences) {
    if (!s.ok()) break;
    std::set<std::string>& codes = registered[reference.master.table];
    if (codes.empty()) s = Codes(tables, reference.master, &codes);
    if (!s.ok()) break;
    s = EachRow(tables, reference.table, [&](const xbase::WorkArea& area) {
      const std::string code = Trimmed(area, reference.field);
      if (code.empty() || codes.count(code) != 0) return;
      rows->push_back(std::string(reference.table) + " " + Trimmed(area, reference.key) + ": " + reference.field + " " +
                      code + " is in no " + reference.master.table + " row");
    });
  }
  return s;
}

}  // namespace site
