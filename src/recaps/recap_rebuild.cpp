// The recap tables of a posting made anew beside themselves and put in place together.
#include "recaps/recap_rebuild.h"

#include "xbase/ntx_orders.h"

namespace recaps {

RecapRebuild::RecapRebuild(const frame::OpenedTables& tables, std::vector<RecapTable> recap_tables,
                           const std::vector<std::string>& figures, const std::vector<std::string>& cleared)
    : tables_(tables), recap_tables_(std::move(recap_tables)) {
  for (const RecapTable& table : recap_tables_) {
    sums_.push_back(std::make_unique<RecapSums>(tables[table.name], table.keys, figures, cleared));
  }
}

xbase::Status RecapRebuild::Begin(std::string_view period) {
  std::vector<std::string> targets;
  for (const RecapTable& table : recap_tables_) {
    xbase::WorkArea& area = tables_[table.name];
    first_.push_back(targets.size());
    targets.push_back(area.table().path());
    for (size_t i = 0; i < area.orders().size(); ++i) targets.push_back(area.orders().at(i).index().path());
  }
  xbase::Status s = xbase::FileSwap::Begin(targets, &swap_, &asides_);
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) s = sums_[i]->Begin(asides_[first_[i]], period);
  return s;
}

xbase::Status RecapRebuild::WriteMonth(std::string_view month) {
  xbase::Status s;
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) s = sums_[i]->WriteMonth(recap_tables_[i].period_order, month);
  return s;
}

xbase::Status RecapRebuild::Finish() {
  xbase::Status s;
  for (size_t i = 0; s.ok() && i < sums_.size(); ++i) {
    bool changed = false;
    s = sums_[i]->Finish(&changed);
    xbase::NtxOrders& orders = tables_[recap_tables_[i].name].orders();
    if (s.ok() && !changed) {
      for (size_t file = 0; s.ok() && file <= orders.size(); ++file) s = swap_->Drop(first_[i] + file);
      continue;
    }
    std::vector<xbase::IndexFile> indexes;
    for (size_t k = 0; k < orders.size(); ++k) {
      indexes.push_back({asides_[first_[i] + 1 + k], xbase::RecipeOf(orders.at(k).index().header())});
    }
    if (s.ok()) s = xbase::BuildIndexFiles(asides_[first_[i]], indexes);
  }
  if (s.ok()) s = swap_->Commit();
  return s;
}

}  // namespace recaps
