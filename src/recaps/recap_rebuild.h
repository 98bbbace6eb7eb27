// The recap tables a posting rewrites, each made anew beside itself: a copy with the posting's
// figures (recaps/recap_sums.h) and its index files built over the copy; then every table that
// changed is put in place of the old one, all together (xbase/file_swap.h). A posting cut short
// anywhere leaves every recap table as it was or every one as the posting leaves it, and the tables
// are written in large blocks rather than a record at a time.
//
// The recap tables are held in exclusive use from before the copies are made until after they are in
// place: no report reads an old table while its new one takes its name, and none reads a new table
// with an old index.
#ifndef PALUNDA_RECAPS_RECAP_REBUILD_H_
#define PALUNDA_RECAPS_RECAP_REBUILD_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/progress.h"
#include "frame/open_table.h"
#include "frame/session.h"
#include "recaps/recap_sums.h"
#include "xbase/file_swap.h"
#include "xbase/status.h"

namespace recaps {

// A recap table: its key fields in key order and its index file on PERIODE.
struct RecapTable {
  std::string_view name;
  std::vector<std::string> keys;
  std::string_view period_order;
};

class RecapRebuild {
 public:
  // `tables` holds each of `recap_tables` open exclusively with its index files; `figures` and
  // `cleared` are those of RecapSums. While the copies are begun, written and ended, which draws
  // nothing, `progress` shows a turning sign.
  RecapRebuild(const frame::OpenedTables& tables, console::Progress& progress, std::vector<RecapTable> recap_tables,
               const std::vector<std::string>& figures, const std::vector<std::string>& cleared);

  // Starts the copies, with the cleared figures of every row of `period` (a month or a year) at 0.
  xbase::Status Begin(std::string_view period);
  // The sums of the `i`-th recap table.
  RecapSums& sums(size_t i) { return *sums_[i]; }
  // Writes the sums of `month` into every copy and forgets them.
  xbase::Status WriteMonth(std::string_view month);
  // Ends the copies, builds the index files of those that changed and puts them in place; a table
  // whose figures all stood is left as it was.
  xbase::Status Finish();

 private:
  // Where the new file of the i-th table's copy is in asides_, after those of its index files.
  size_t TableAt(size_t i) const;

  const frame::OpenedTables& tables_;
  console::Progress& progress_;
  std::vector<RecapTable> recap_tables_;
  std::vector<std::unique_ptr<RecapSums>> sums_;
  std::unique_ptr<xbase::FileSwap> swap_;
  std::vector<std::string> asides_;  // per table one new file per index file, then its copy
  std::vector<size_t> first_;        // where each table's files start in asides_
};

// The recap tables of `recap_tables`, each to be opened exclusively, followed by `sources`: the list
// a posting opens.
std::vector<frame::TableUse> PostingTables(const std::vector<RecapTable>& recap_tables,
                                           const std::vector<frame::TableUse>& sources);

// Closes the tables `sources` (under their aliases, else their names): a posting is done with them
// before it builds the index files of its copies, and gives back the pages their indexes held.
xbase::Status CloseSources(frame::Session& session, const std::vector<frame::TableUse>& sources);

}  // namespace recaps

#endif  // PALUNDA_RECAPS_RECAP_REBUILD_H_
