// The lookups every goods line of a sales document makes: the stock row of a warehouse and goods,
// and the goods master's sizes.
#ifndef PALUNDA_SALES_GOODS_LOOKUP_H_
#define PALUNDA_SALES_GOODS_LOOKUP_H_

#include <string_view>

#include "frame/session.h"
#include "xbase/status.h"
#include "xbase/work_area.h"

namespace sales {

// The STOKBRG row of a warehouse and goods.
struct StockRow {
  bool found = false;
  double quantity = 0;
};

// What a line needs to know of its goods in the goods master.
struct Goods {
  bool found = false;
  double dos = 0;  // pieces per carton
  double pak = 0;  // pieces per pack
};

// Reads the stock row of `warehouse` and `code` in the open `stokbrg` (its order given back); a read
// that fails is given back, nothing shown.
xbase::Status ReadStock(frame::Session& session, std::string_view warehouse, std::string_view code, StockRow* row);
// ReadStock; false after a message when the table cannot be read.
bool FindStock(frame::Session& session, std::string_view warehouse, std::string_view code, StockRow* row);
// Refuses goods without a stock row in the warehouse: "Kode CODE" + `in` (the screen's " di gudang " or
// " digudang ") + "WAREHOUSE tidak terdaftar", and that the goods have no opening stock there yet (a
// stock-taking tag and its adjustment give it).
// Gives false.
bool RefuseMissingStock(frame::Session& session, std::string_view code, std::string_view warehouse,
                        std::string_view in = " di gudang ");

// Seeks the goods in the open `mastbrj` and gives their sizes; *master (when asked) is the area,
// standing on them when found. A read that fails is given back (nothing shown), never taken for goods
// missing: sizes of 0 would turn every quantity into loose pieces.
[[nodiscard]] xbase::Status SeekGoods(frame::Session& session, std::string_view code, Goods* goods,
                                      xbase::WorkArea** master = nullptr);

}  // namespace sales

#endif  // PALUNDA_SALES_GOODS_LOOKUP_H_
