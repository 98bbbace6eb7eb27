// Figures of recap rows summed in memory during a posting, a month at a time, and written into a new
// copy of their recap table made beside it: the period's rows cleared, each month's sums put on the
// rows they belong to and missing rows appended when the month is done.
#ifndef PALUNDA_RECAPS_RECAP_SUMS_H_
#define PALUNDA_RECAPS_RECAP_SUMS_H_

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "recaps/keyed_rows.h"
#include "xbase/status.h"
#include "xbase/table_writer.h"
#include "xbase/work_area.h"

namespace recaps {

// The three fields of a figure: pieces, cartons, value.
inline constexpr std::array<std::string_view, 3> kTripleFields = {"QTY", "CRT", "VAL"};

class RecapSums {
 public:
  // `area` is a recap table open exclusively; `keys` its key fields in key order; `figures` the
  // prefixes of the figures this posting adds to ("TG_", "JL_"; at most two); `cleared` the prefixes
  // it clears in the rows of the period (the added ones among them).
  RecapSums(xbase::WorkArea& area, std::vector<std::string> keys, std::vector<std::string> figures,
            std::vector<std::string> cleared);

  // Starts the new copy of the table at `aside` with every record as it is, noting each visible row
  // whose PERIODE begins with `period`: the months put their sums on those rows, and Finish clears
  // the figures of the rest. A key or figure field the table lacks is an error naming it, before
  // anything is written.
  xbase::Status Begin(const std::string& aside, std::string_view period);

  // Adds pieces, cartons and value to figure `figure` (an index into the figures) of the row of
  // `key_values` (one for each key field, padded or cut to its width). Each sum is rounded to its
  // field's decimals after every addition, as storing it in the field would.
  void Add(std::initializer_list<std::string_view> key_values, size_t figure, double quantity, double cartons,
           double value);

  // Puts the sums on the first visible row of each key among the rows whose PERIODE is `month`
  // (found through the index file `period_order`), appends a row with its key fields for each key
  // without one, in the order the keys were first added, and forgets the sums.
  xbase::Status WriteMonth(std::string_view period_order, std::string_view month);

  // Clears the figures of the period's rows no month put sums on and ends the new copy; `*changed`
  // tells whether it differs from the table. A record is written again only when its figures change.
  xbase::Status Finish(bool* changed);

 private:
  static constexpr size_t kMaxFigures = 2;
  using Sums = std::array<std::array<double, 3>, kMaxFigures>;

  static constexpr uint32_t kNone = KeyedRows::kNone;
  // `image` (a record as stored) with the cleared figures set to the sums of `row` (0 for kNone): on
  // a record `appended` every figure, else those whose stored number differs (a blank one counts as
  // differing: it becomes 0).
  xbase::Status PutSums(uint32_t row, bool appended, std::string* image) const;
  // Whether the row's PERIODE in `image` begins with the period being posted.
  bool InPeriod(std::string_view image) const;
  // Record `recno` of the copy, `stored` as it stands in the table, with the sums of `row` (kNone:
  // cleared); written again (one write of the whole record) only when that changes it. `image` is
  // room to build it in.
  xbase::Status Rewrite(uint32_t recno, std::string_view stored, uint32_t row, std::string* image);
  // Clears the figures of the rows of the period that no month put sums on.
  xbase::Status ClearUnwritten();

  // A figure the posting clears: its three fields and which added figure it takes, if any.
  struct ClearedFigure {
    std::array<std::string, 3> names;
    std::array<xbase::FieldHandle, 3> fields;
    std::array<std::string, 3> zeros;  // 0 as each field stores it: most figures a posting writes
    int figure = -1;  // index into figures_, or -1 for a figure only cleared
  };

  xbase::WorkArea& area_;
  std::vector<std::string> keys_fields_;
  std::vector<xbase::FieldHandle> key_handles_;
  xbase::FieldHandle period_field_;
  std::vector<size_t> widths_;
  std::vector<std::string> figures_;
  // Looked up once: a yearly posting puts a dozen figures on each of hundreds of thousands of rows.
  std::vector<ClearedFigure> cleared_;
  std::array<int, 3> decimals_{};
  std::string period_;
  std::unique_ptr<xbase::TableWriter> copy_;
  // The rows of the period (by record number) not yet written with their sums; how many records of
  // the copy differ from the table; whether rows were appended.
  std::vector<bool> unwritten_;
  int64_t differing_ = 0;
  bool appended_ = false;
  std::string key_;  // the key being looked up, built in place
  // The month's rows in the order first added: their keys (the key fields padded to their widths, one
  // after the other), sums and whether they were written.
  KeyedRows rows_;
  std::vector<Sums> sums_;
  std::vector<bool> written_;
};

}  // namespace recaps

#endif  // PALUNDA_RECAPS_RECAP_SUMS_H_
