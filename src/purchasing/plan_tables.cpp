// The monthly work tables of the branch forecast ("fcs") and the D1 plan ("D1"), and the dates the plans are made for.
#include "purchasing/plan_tables.h"

#include <memory>
#include <vector>

#include "console/message.h"
#include "console/table_access.h"
#include "frame/indek.h"
#include "frame/open_table.h"
#include "frame/save_scope.h"
#include "frame/status_display.h"
#include "xbase/date_functions.h"
#include "xbase/dbf_field.h"
#include "xbase/dbf_table.h"
#include "xbase/file_swap.h"
#include "xbase/ntx_orders.h"
#include "xbase/text_functions.h"

namespace purchasing {
namespace {

// Index files: the table's name + "1" on product line + item, + "2" on the item.
constexpr const char* kIndexKeys[] = {"patron+kode", "kode"};

std::vector<xbase::DbfField> PlanFields(PlanKind kind) {
  std::vector<xbase::DbfField> fields = {{"KODE", 'C', 10}, {"PATRON", 'C', 10}, {"NAMA", 'C', 20}, {"ISI_BOK", 'N', 7}};
  const std::vector<const char*> figures =
      kind == PlanKind::kForecast
          ? std::vector<const char*>{"OMZ_THLL", "OMZ_THINI", "OMZ_TRTGI", "TGT_BLINI", "OMZ_AVG", "ESTM_JUAL", "HR_KERJA",
                                     "LEAD_TIME", "BUF_STOCK", "STOCK_UPD", "BRG_DIJLN", "ESTM_AKHR"}
          : std::vector<const char*>{"STOCK",    "OMTHLKUM", "TGBLNINI", "TGBLNKUM", "OMBLITHI", "OMTHIKUM",
                                     "RT2OMBLN", "ACUANODR", "ORDERBLI", "ORDEROLD"};
  for (const char* name : figures) fields.push_back({name, 'N', 9});
  fields.push_back({"KDCB", 'C', 6});
  fields.push_back({"TG_KIRIM", 'D', 8});
  return fields;
}

std::string IndexName(const std::string& name, int number) { return name + std::to_string(number); }

// Where the work table `name`'s two index files and the table are, or are to be (the table last: a
// reader that opens the new table finds its new indexes in place): the files found, else in the data
// folder.
std::vector<std::string> PlanFiles(const xbase::Session& tables, const std::string& name) {
  const std::vector<std::string>& folders = tables.search_path().folders();
  const std::string folder = folders.empty() ? "." : folders.front();
  std::vector<std::string> files;
  const auto find = [&](const std::string& file, const char* extension) {
    std::string path;
    files.push_back(tables.search_path().Find(file, extension, &path).ok() ? path : folder + "/" + file + "." + extension);
  };
  for (int number = 1; number <= 2; ++number) find(IndexName(name, number), "ntx");
  find(name, "dbf");
  return files;
}

}  // namespace

std::string PeriodStamp(xbase::Date today) { return today.Dtos().substr(0, 6) + "05"; }

std::string PlanTableName(PlanKind kind, std::string_view branch, xbase::Date today) {
  return std::string(kind == PlanKind::kForecast ? "fcs" : "D1") + std::string(xbase::AllTrim(branch)) + PeriodStamp(today);
}

xbase::Date PlanShipDate(xbase::Date today) { return xbase::Eom(today) + 15; }

xbase::Date AdditionalShipDate(xbase::Date today) {
  const xbase::Date month_end = xbase::Eom(today);
  return (today.day() < 16 ? month_end : xbase::Eom(month_end + 1)) + 15;
}

xbase::Date PlanCutOff(xbase::Date today) { return xbase::Bom(today) - 1; }

bool PlanTableExists(frame::Session& session, std::string_view name) {
  std::string path;
  return session.tables().search_path().Find(name, "dbf", &path).ok();
}

xbase::Status MakePlanTable(xbase::Session& tables, PlanKind kind, const std::string& name,
                            const std::function<void(const std::string& index)>& indexing) {
  xbase::Status s = tables.CreateTable(name, PlanFields(kind));
  xbase::WorkArea* made = nullptr;
  if (s.ok()) s = tables.Use(name, kPlanAlias, xbase::OpenMode::kExclusive, &made);
  for (int number = 1; s.ok() && number <= 2; ++number) {
    if (indexing) indexing(IndexName(name, number));
    s = made->orders().Create(tables.search_path().NewFile(IndexName(name, number), "ntx"), {kIndexKeys[number - 1]});
  }
  if (made != nullptr) {
    const xbase::Status closed = tables.Close(kPlanAlias);
    if (s.ok()) s = closed;
  }
  return s;
}

xbase::Status OpenPlanIndexes(const xbase::Session& tables, const std::string& name, xbase::WorkArea* area) {
  for (int number = 1; number <= 2; ++number) {
    std::string path;
    xbase::Status s = tables.search_path().Find(IndexName(name, number), "ntx", &path);
    if (s.ok()) s = area->orders().Open(path);
    if (!s.ok()) return s;
  }
  return area->SetOrder(1);
}

bool RebuildPlanTable(frame::Session& session, PlanKind kind, const std::string& name,
                      const std::function<xbase::Status(xbase::WorkArea& plan)>& fill) {
  console::Console& con = session.console();
  xbase::Session& tables = session.tables();
  if (!frame::FinishUnfinished(session, name)) return false;
  // The old table stays in exclusive use until the new one has its name: nobody edits it meanwhile,
  // and nobody has it open when it goes.
  xbase::WorkArea* old = nullptr;
  if (PlanTableExists(session, name) && !console::BUKAFILE(con, tables, name, true, frame::kOpenWait, kPlanAlias, &old)) {
    return false;
  }
  const std::vector<std::string> targets = PlanFiles(tables, name);
  std::unique_ptr<xbase::FileSwap> swap;
  std::vector<std::string> asides;
  const std::shared_ptr<xbase::Env>& env = session.tables().env();
  xbase::Status s = xbase::FileSwap::Begin(targets, &swap, &asides, env);
  std::unique_ptr<xbase::DbfTable> made;
  const std::string& table = asides[2];
  if (s.ok()) s = xbase::DbfTable::Create(table, PlanFields(kind), &made, env);
  if (s.ok()) {
    const xbase::WorkAreaSettings settings;
    xbase::WorkArea plan(std::string(kPlanAlias), std::move(made), &settings);
    s = fill(plan);
    const xbase::Status closed = plan.table().Close();
    if (s.ok()) s = closed;
  }
  console::ScreenKeeper keep(con);  // the progress boxes go when the indexes are built
  for (int number = 1; s.ok() && number <= 2; ++number) {
    frame::IndexProgress progress;
    frame::JINDEX(con, IndexName(name, number), 0, &progress);
    s = xbase::BuildIndexFiles(table, {{asides[static_cast<size_t>(number - 1)], {kIndexKeys[number - 1]}}}, env);
  }
  if (s.ok()) s = swap->Commit();
  swap.reset();
  const xbase::Status released = old != nullptr ? tables.Close(kPlanAlias) : xbase::Status::OK();
  return frame::Checked(session, s.ok() ? released : s);
}

bool CreatePlanTable(frame::Session& session, PlanKind kind, const std::string& name, xbase::WorkArea** area) {
  return RebuildPlanTable(session, kind, name, [](xbase::WorkArea&) { return xbase::Status::OK(); }) &&
         OpenPlanTable(session, name, area);
}

bool OpenPlanTable(frame::Session& session, const std::string& name, xbase::WorkArea** area) {
  xbase::Session& tables = session.tables();
  return console::BUKAFILE(session.console(), tables, name, false, frame::kOpenWait, kPlanAlias, area,
                           [&](xbase::WorkArea* opened) { return OpenPlanIndexes(tables, name, opened); });
}

}  // namespace purchasing
