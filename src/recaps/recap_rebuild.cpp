// The recap tables of a posting made anew beside themselves and put in place together.
#include "recaps/recap_rebuild.h"

#include "xbase/ntx_orders.h"

namespace recaps {

RecapRebuild::RecapRebuild(const frame::OpenedTables& tables, console::Progress& progress,
                           std::vector<RecapTable> recap_tables, const std::vector<std::string>& figures,
                           const std::vector<std::string>& cleared)
    : tables_(tables), progress_(progress), recap_tables_(std::move(recap_tables)) {
  for (const RecapTable& table : recap_tables_) {
    sums_.push_back(std::make_unique<RecapSums>(tables[table.name], table.keys, figures, cleared));
  }
}

xbase::Status RecapRebuild::Begin(std::string_view period) {
  const console::Progress::Busy busy(progress_);
  std::vector<std::string> targets;
  // Each table after its index files: a reader that opens a new table finds its new indexes in place.
  for (const RecapTable& table : recap_tables_) {
    xbase::WorkArea& area = tables_[table.name];
    first_.push_back(targets.size());
    for (size_t i = 0; i < area.orders().size(); ++i) targets.push_back(area.orders().at(i).index().path());
    targets.push_back(area.table().path());
  }
  // Among the files the recap tables were opened among: the session's.
  const std::shared_ptr<xbase::Env>& env =
      recap_tables_.empty() ? xbase::Env::Default() : tables_[recap_tables_.front().name].table().env();
  xbase::Status s = xbase::FileSwap::Begin(targets, &swap_, &asides_, env);
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) s = sums_[i]->Begin(asides_[TableAt(i)], period);
  return s;
}

xbase::Status RecapRebuild::WriteMonth(std::string_view month) {
  const console::Progress::Busy busy(progress_);
  xbase::Status s;
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) s = sums_[i]->WriteMonth(recap_tables_[i].period_order, month);
  return s;
}

size_t RecapRebuild::TableAt(size_t i) const {
  return first_[i] + tables_[recap_tables_[i].name].orders().size();
}

xbase::Status RecapRebuild::Finish() {
  const console::Progress::Busy busy(progress_);
  // Every copy ends (and gives back its buffers) before the first index is built.
  std::vector<bool> changed(sums_.size(), false);
  xbase::Status s;
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) {
    bool differs = false;
    s = sums_[i]->Finish(&differs);
    changed[i] = differs;
  }
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) {
    xbase::NtxOrders& orders = tables_[recap_tables_[i].name].orders();
    if (!changed[i]) {
      for (size_t file = first_[i]; s.ok() && file <= TableAt(i); ++file) s = swap_->Drop(file);
      continue;
    }
    std::vector<xbase::IndexFile> indexes;
    for (size_t k = 0; k < orders.size(); ++k) {
      indexes.push_back({asides_[first_[i] + k], xbase::RecipeOf(orders.at(k).index().header())});
    }
    s = xbase::BuildIndexFiles(asides_[TableAt(i)], indexes, tables_[recap_tables_[i].name].table().env());
  }
  if (s.ok()) s = swap_->Commit();
  return s;
}

std::vector<frame::TableUse> PostingTables(const std::vector<RecapTable>& recap_tables,
                                           const std::vector<frame::TableUse>& sources) {
  std::vector<frame::TableUse> uses;
  for (const RecapTable& table : recap_tables) uses.push_back({table.name, {}, true});
  uses.insert(uses.end(), sources.begin(), sources.end());
  return uses;
}

xbase::Status CloseSources(frame::Session& session, const std::vector<frame::TableUse>& sources) {
  xbase::Status s;
  for (const frame::TableUse& source : sources) {
    const xbase::Status closed = session.tables().Close(source.alias.empty() ? source.name : source.alias);
    if (s.ok()) s = closed;
  }
  return s;
}

}  // namespace recaps
