// The monthly and yearly recap posting: targets, delivery notes and sales returns of the period summed
// per branch, item, customer and salesman into the six recap tables.
#include "recaps/recap_posting.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "console/progress.h"
#include "frame/save_scope.h"
#include "frame/status_display.h"
#include "performance/performance.h"
#include "recaps/recap_rebuild.h"
#include "recaps/recap_tables.h"
#include "xbase/number_text.h"
#include "xbase/text_functions.h"

namespace recaps {
namespace {

enum Recap { kBranch, kBranchItem, kCustomerItem, kCustomer, kSalesmanItem, kSalesmanCustomerItem };
const std::vector<RecapTable> kRecapTables = {
    {"RKP_BRC", {"CABANG", "PERIODE"}, "RKP_BRC2"},
    {"RKP_CAB", {"CABANG", "PERIODE", "KODE"}, "RKP_CAB3"},
    {"RKP_CUS", {"RELASI", "PERIODE", "KODE"}, "RKP_CUS3"},
    {"RKP_RLS", {"RELASI", "PERIODE"}, "RKP_RLS3"},
    {"RKP_SAL", {"SALES", "PERIODE", "KODE"}, "RKP_SAL3"},
    {"RKP_SLR", {"SALES", "RELASI", "PERIODE", "KODE"}, "RKP_SLR3"},
};
enum Figure : size_t { kTarget, kSales };
const std::vector<frame::TableUse> kSources = {{"KONVERT", "konvert"}, {"MASTBRJ"}, {"TARGET"}, {"SETUP", "setup"},
                                               {"SRTJLN1"}, {"SRTJLN2"}, {"RTJUAL1"}, {"RTJUAL2"}};

// The months of a period key: the key itself for a month, its twelve months for a year.
std::vector<std::string> MonthsOf(std::string_view key) {
  if (key.size() != 4) return {std::string(key)};
  std::vector<std::string> months;
  for (int month = 1; month <= 12; ++month) months.push_back(std::string(key) + xbase::StrZero(month, 2));
  return months;
}

// One run of the posting over its open tables, a month at a time: the month's targets, notes and
// returns summed, then written, so that only one month's rows are held.
class Posting {
 public:
  Posting(frame::Session& session, const frame::OpenedTables& tables, std::string_view key)
      : session_(session),
        tables_(tables),
        key_(key),
        rebuild_(tables, progress_, kRecapTables, {"TG_", "JL_"}, {"TG_", "JL_", "TN_", "CD_"}) {}

  xbase::Status Run() {
    xbase::Status s = rebuild_.Begin(key_);
    for (const std::string& month : MonthsOf(key_)) {
      if (s.ok()) s = Targets(month);
      if (s.ok()) s = Documents("SRTJLN1", "SRTJLN12", "SRTJLN2", "SRTJLN21", "INVOICE", 1, month);
      if (s.ok()) s = Documents("RTJUAL1", "RTJUAL12", "RTJUAL2", "RTJUAL21", "NOMOR", -1, month);
      if (s.ok()) s = rebuild_.WriteMonth(month);
    }
    if (s.ok()) s = CloseSources(session_, kSources);
    return s.ok() ? rebuild_.Finish() : s;
  }

 private:
  void Add(Recap recap, std::initializer_list<std::string_view> keys, Figure figure, double quantity, double cartons,
           double value) {
    rebuild_.sums(recap).Add(keys, figure, quantity, cartons, value);
  }

  // POSTARGET: each target of the month to its branch rows and, with a salesman, its salesman row.
  xbase::Status Targets(const std::string& period) {
    xbase::WorkArea& target = tables_["TARGET"];
    xbase::Status s = target.SetOrder("TARGET2");
    if (s.ok()) s = target.Seek(period, true);
    while (s.ok() && !target.eof() && target.DateOf("TANGGAL").Dtos().starts_with(period)) {
      const std::string branch = target.Text("KDCB"), item = target.Text("KODE"), salesman = target.Text("SALES");
      const double quantity = target.Number("BGTQTY"), value = target.Number("BGTVAL");
      const double carton_size = cartons_.Number(item, &s);
      double cartons = 0;
      if (s.ok()) s = performance::KONVERSIBOX(session_, item, quantity, carton_size, value, &cartons);
      if (!s.ok()) break;
      Add(kBranch, {branch, period}, kTarget, quantity, cartons, value);
      Add(kBranchItem, {branch, period, item}, kTarget, quantity, cartons, value);
      if (!xbase::IsBlank(salesman)) Add(kSalesmanItem, {salesman, period, item}, kTarget, quantity, cartons, value);
      if (s.ok()) s = target.Skip();
    }
    return s;
  }

  // POSVIRNO: the lines of every uncancelled document of the month, added (sign 1) or taken off (-1).
  xbase::Status Documents(std::string_view header_table, std::string_view date_order, std::string_view line_table,
                          std::string_view number_order, std::string_view number_field, int sign,
                          const std::string& period) {
    xbase::WorkArea& header = tables_[header_table];
    xbase::WorkArea& lines = tables_[line_table];
    std::vector<uint32_t> records;
    xbase::Status s = header.SetOrder(date_order);
    if (s.ok()) s = lines.SetOrder(number_order);
    if (s.ok()) s = header.Seek(period, true);
    while (s.ok() && !header.eof() && header.DateOf("TANGGAL").Dtos().starts_with(period)) {
      progress_.Say(24, 0, RecordText(header.recno()));
      if (!header.Logical("BATAL")) {
        const std::string customer = header.Text("RELASI"), salesman = header.Text("SALES");
        const std::string branch = Branch(customer, &s);
        const double header_off = Off(header.Number("DISCOUNT")) * Off(header.Number("DISCOUNT2"));
        if (s.ok()) s = lines.SeekAll(header.Text(number_field), &records);
        for (size_t i = 0; s.ok() && i < records.size(); ++i) {
          s = lines.GoTo(records[i]);
          if (!s.ok()) break;
          progress_.Say(24, 65, RecordText(lines.recno()));
          const std::string item = lines.Text("KODE");
          const double quantity = lines.Number("QUANTITY");
          const double value = quantity * lines.Number("HARGA") * Off(lines.Number("DISCOUNT")) *
                               Off(lines.Number("DISCOUNT2")) * header_off;
          const double carton_size = cartons_.Number(item, &s);
          double cartons = 0;
          if (s.ok()) s = performance::KONVERSIBOX(session_, item, quantity, carton_size, value, &cartons);
          if (!s.ok()) break;
          const double q = sign * quantity, c = sign * cartons, v = sign * value / 1000;
          Add(kBranch, {branch, period}, kSales, q, c, v);
          Add(kBranchItem, {branch, period, item}, kSales, q, c, v);
          Add(kCustomerItem, {customer, period, item}, kSales, q, c, v);
          Add(kCustomer, {customer, period}, kSales, q, c, v);
          Add(kSalesmanItem, {salesman, period, item}, kSales, q, c, v);
          Add(kSalesmanCustomerItem, {salesman, customer, period, item}, kSales, q, c, v);
        }
      }
      if (s.ok()) s = header.Skip();
    }
    return s;
  }

  std::string Branch(const std::string& customer, xbase::Status* status) {
    if (const auto at = branches_.find(customer); at != branches_.end()) return at->second;
    std::string branch;
    *status = TENTUKANCABANG(tables_["setup"], customer, &branch);
    branches_.emplace(customer, branch);
    return branch;
  }

  frame::Session& session_;
  const frame::OpenedTables& tables_;
  std::string key_;
  console::Progress progress_{session_.console()};
  RecapRebuild rebuild_;
  MasterLookup cartons_{tables_["MASTBRJ"], "DOS"};
  std::unordered_map<std::string, std::string> branches_;
};

}  // namespace

std::string PeriodOf(xbase::Date date) { return date.Dtos().substr(0, 6); }

std::string RecordText(uint32_t recno) {
  if (recno > 9999999) return "Rec. *******";
  char text[16];
  std::snprintf(text, sizeof text, "Rec. %7u", recno);
  return text;
}

xbase::Status TENTUKANCABANG(xbase::WorkArea& setup, std::string_view customer, std::string* branch) {
  branch->clear();
  for (int length = 1; length <= 5; ++length) {
    // Only the row of exactly this prefix: a seek alone would also land on a longer one ("NMRSJAB"
    // for the prefix "A").
    const std::string key = "NMRSJ" + xbase::PadR(xbase::Left(customer, length), length);
    const xbase::Status s = setup.Seek(key);
    if (!s.ok()) return s;
    if (setup.found() && xbase::RTrim(setup.Text("SETUP")) == key) *branch = std::string(xbase::Left(setup.Text("KET"), 6));
  }
  return xbase::Status::OK();
}

bool PostRecaps(frame::Session& session, std::string_view key) {
  if (!frame::FinishUnfinished(session, "RKP_BRC")) return false;
  const frame::OpenedTables tables = OpenTables(session, PostingTables(kRecapTables, kSources));
  if (!tables) return false;
  const xbase::Status status = Posting(session, tables, key).Run();
  const xbase::Status closed = session.tables().CloseAll();
  return frame::Checked(session, status) && frame::Checked(session, closed);
}

}  // namespace recaps
