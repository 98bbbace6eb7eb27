// The closing-stock posting: the quantity of every item rebuilt from its whole movement history up to
// a date, valued at the moving average cost, into the ST_ figures of RKP_BRC and RKP_CAB.
#include <algorithm>
#include <string>
#include <vector>

#include "console/progress.h"
#include "frame/save_scope.h"
#include "frame/status_display.h"
#include "performance/performance.h"
#include "recaps/recap_posting.h"
#include "recaps/recap_rebuild.h"
#include "recaps/keyed_rows.h"
#include "recaps/recap_tables.h"
#include "xbase/index_records.h"

namespace recaps {
namespace {

// What a movement line needs of its document header.
struct Header {
  xbase::Date date;
  double off = 1;          // both header discounts as one factor
  bool with_vat = false;   // CODE_ID "0   ": prices include VAT
};

// The lines of one kind of movement, found by item code, with their headers.
class Movements {
 public:
  Movements(const frame::OpenedTables& tables, console::Progress& progress, std::string_view lines,
            std::string_view line_order, std::string_view header, std::string_view number_field)
      : progress_(progress),
        lines_(tables[lines]),
        header_(tables[header]),
        line_order_(line_order),
        number_(lines_.Field(number_field)),
        known_(static_cast<size_t>(std::max(number_.length, 0))) {}

  // Calls visit(line area, header) for each line of `item` whose document is dated on or before `date`.
  template <typename Visit>
  xbase::Status ForEach(const std::string& item, xbase::Date date, Visit visit) {
    if (!number_.valid()) return xbase::Status::InvalidArgument(lines_.table().path(), "no document number field");
    xbase::Status s = lines_.SetOrder(line_order_);
    // Each line is read once, when it is visited: the index alone gives their records.
    if (s.ok()) s = xbase::IndexRecords(lines_, item, &records_);
    for (size_t i = 0; s.ok() && i < records_.size(); ++i) {
      // A busy item's lines may take a while on a file server: the screen goes on showing.
      progress_.Tick();
      s = lines_.GoTo(records_[i]);
      if (!s.ok() || lines_.hidden()) continue;
      Header header;
      s = HeaderOf(lines_.table().Bytes(number_), &header);
      if (s.ok() && header.date <= date) visit(lines_, header);
    }
    return s;
  }

 private:
  xbase::Status HeaderOf(std::string_view number, Header* header) {
    if (const uint32_t row = known_.Find(number); row != KeyedRows::kNone) {
      *header = headers_[row];
      return xbase::Status::OK();
    }
    xbase::Status s = header_.SetOrder(1);
    if (s.ok()) s = header_.Seek(number);
    if (!s.ok()) return s;
    // A line without its header reads the blank header, as a relation does: no date, no discounts.
    if (header_.found()) {
      header->date = header_.DateOf("TANGGAL");
      if (header_.Field("DISCOUNT").valid()) {
        header->off = Off(header_.Number("DISCOUNT")) * Off(header_.Number("DISCOUNT2"));
        header->with_vat = header_.Text("CODE_ID") == "0   ";
      }
    }
    bool added = false;
    known_.Row(number, &added);
    headers_.push_back(*header);
    return s;
  }

  console::Progress& progress_;
  xbase::WorkArea& lines_;
  xbase::WorkArea& header_;
  std::string line_order_;
  xbase::FieldHandle number_;
  std::vector<uint32_t> records_;
  // The headers met so far, by the number as the lines hold it.
  KeyedRows known_;
  std::vector<Header> headers_;
};

// The recap tables the closing stock goes to, and what it reads.
const std::vector<RecapTable> kStockRecaps = {{"RKP_BRC", {"CABANG", "PERIODE"}, "RKP_BRC2"},
                                              {"RKP_CAB", {"CABANG", "PERIODE", "KODE"}, "RKP_CAB3"}};
const std::vector<frame::TableUse> kSources = {
    {"KONVERT", "konvert"}, {"MASTBRJ"}, {"STOKBRG"}, {"JUSTMEN"}, {"BPBELI1"}, {"BPBELI2"}, {"RTBELI1"}, {"RTBELI2"},
    {"SRTJLN1"},            {"SRTJLN2"}, {"RTJUAL1"}, {"RTJUAL2"}, {"MTSDBT1"}, {"MTSDBT2"}, {"MTSKDT1"}, {"MTSKDT2"}};

class ClosingStock {
 public:
  ClosingStock(frame::Session& session, const frame::OpenedTables& tables, xbase::Date date)
      : session_(session),
        tables_(tables),
        date_(date),
        period_(PeriodOf(date)),
        rebuild_(tables, progress_, kStockRecaps, {"ST_"}, {"ST_"}) {}

  xbase::Status Run() {
    xbase::WorkArea& stock = tables_["STOKBRG"];
    xbase::WorkArea& goods = tables_["MASTBRJ"];
    xbase::Status s = rebuild_.Begin(period_);
    if (s.ok()) s = stock.SetOrder("STOKBRG1");
    if (s.ok()) s = stock.GoTop();
    std::string last_item;
    while (s.ok() && !stock.eof()) {
      progress_.Say(24, 0, RecordText(stock.recno()));
      const std::string item = stock.Text("KODE");
      // Rows of the other warehouses of an item add nothing: its movements count once.
      if (item != last_item) {
        s = goods.Seek(item);
        if (s.ok()) s = Item(item, goods.found() ? &goods : nullptr);
        last_item = item;
      }
      if (s.ok()) s = stock.Skip();
    }
    if (s.ok()) s = rebuild_.WriteMonth(period_);
    if (s.ok()) s = CloseSources(session_, kSources);
    return s.ok() ? rebuild_.Finish() : s;
  }

 private:
  xbase::Status Item(const std::string& item, const xbase::WorkArea* goods) {
    double average = 0, quantity = 0, carton_size = 0;
    if (goods != nullptr) {
      average = goods->Number("HRG_RATA") == 0 ? goods->Number("HARGA4") : goods->Number("HRG_RATA");
      carton_size = goods->Number("DOS");
    }
    const auto enter = [&](double added, double price) {
      average = quantity + added == 0 ? 0 : (quantity * average + added * price) / (quantity + added);
    };
    xbase::Status s = Adjustments(item, [&](double added, double price) {
      if (added > 0) enter(added, price);
      quantity += added;
    });
    if (s.ok()) {
      s = receipts_.ForEach(item, date_, [&](const xbase::WorkArea& line, const Header& header) {
        const double price = (header.with_vat ? line.Number("HARGA") / 1.1 : line.Number("HARGA")) *
                             Off(line.Number("DISCOUNT")) * Off(line.Number("DISCOUNT2")) * header.off;
        enter(line.Number("QUANTITY"), price);
        quantity += line.Number("QUANTITY");
      });
    }
    const auto move = [&](int sign) {
      return [&quantity, sign](const xbase::WorkArea& line, const Header&) { quantity += sign * line.Number("QUANTITY"); };
    };
    if (s.ok()) s = purchase_returns_.ForEach(item, date_, move(-1));
    if (s.ok()) s = deliveries_.ForEach(item, date_, move(-1));
    if (s.ok()) s = sales_returns_.ForEach(item, date_, move(1));
    if (s.ok()) s = transfers_in_.ForEach(item, date_, move(1));
    if (s.ok()) s = transfers_out_.ForEach(item, date_, move(-1));
    if (!s.ok() || quantity == 0) return s;
    const double value = quantity * average;
    double cartons = 0;
    if (s = performance::KONVERSIBOX(session_, item, quantity, carton_size, value, &cartons); !s.ok()) return s;
    const std::string branch(kStockBranch);
    rebuild_.sums(0).Add({branch, period_}, 0, quantity, cartons, value / 1000);
    rebuild_.sums(1).Add({branch, period_, item}, 0, quantity, cartons, value / 1000);
    return s;
  }

  // The adjustments of the item dated on or before the date: enter(quantity, average price).
  template <typename Enter>
  xbase::Status Adjustments(const std::string& item, Enter enter) {
    xbase::WorkArea& adjustments = tables_["JUSTMEN"];
    xbase::Status s = adjustments.SetOrder("JUSTMEN2");
    if (s.ok()) s = adjustments.SeekAll(item, &records_);
    for (size_t i = 0; s.ok() && i < records_.size(); ++i) {
      s = adjustments.GoTo(records_[i]);
      if (s.ok() && adjustments.DateOf("TANGGAL") <= date_) {
        enter(adjustments.Number("QUANTITY"), adjustments.Number("HRG_RATA"));
      }
    }
    return s;
  }

  frame::Session& session_;
  const frame::OpenedTables& tables_;
  xbase::Date date_;
  std::string period_;
  console::Progress progress_{session_.console()};
  RecapRebuild rebuild_;  // RKP_BRC, then RKP_CAB
  std::vector<uint32_t> records_;
  Movements receipts_{tables_, progress_, "BPBELI2", "BPBELI22", "BPBELI1", "NO_BPB"};
  Movements purchase_returns_{tables_, progress_, "RTBELI2", "RTBELI22", "RTBELI1", "NOMOR"};
  Movements deliveries_{tables_, progress_, "SRTJLN2", "SRTJLN22", "SRTJLN1", "INVOICE"};
  Movements sales_returns_{tables_, progress_, "RTJUAL2", "RTJUAL22", "RTJUAL1", "NOMOR"};
  Movements transfers_in_{tables_, progress_, "MTSDBT2", "MTSDBT22", "MTSDBT1", "NOMOR"};
  Movements transfers_out_{tables_, progress_, "MTSKDT2", "MTSKDT22", "MTSKDT1", "NOMOR"};
};

}  // namespace

bool PostClosingStock(frame::Session& session, xbase::Date date) {
  if (!frame::FinishUnfinished(session, "RKP_BRC")) return false;
  const frame::OpenedTables tables = OpenTables(session, PostingTables(kStockRecaps, kSources));
  if (!tables) return false;
  const xbase::Status status = ClosingStock(session, tables, date).Run();
  const xbase::Status closed = session.tables().CloseAll();
  return frame::Checked(session, status) && frame::Checked(session, closed);
}

}  // namespace recaps
