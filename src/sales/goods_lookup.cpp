// The lookups every goods line of a sales document makes: the stock row of a warehouse and goods,
// and the goods master's sizes.
#include "sales/goods_lookup.h"

#include "frame/open_table.h"
#include "frame/order_scope.h"
#include "frame/status_display.h"
#include "pickers/picker_support.h"
#include "xbase/keyed_read.h"
#include "xbase/text_functions.h"

namespace sales {

xbase::Status ReadStock(frame::Session& session, std::string_view warehouse, std::string_view code, StockRow* row) {
  *row = StockRow();
  xbase::WorkArea* stock = nullptr;
  xbase::Status s = frame::RequireArea(session, "stokbrg", &stock);
  if (!s.ok()) return s;
  frame::OrderScope scope(*stock);
  s = stock->SetOrder("STOKBRG2");
  if (s.ok()) s = stock->Seek(stock->PadToField("GUDANG", warehouse) + stock->PadToField("KODE", code));
  if (!s.ok()) return s;
  row->found = stock->found();
  row->quantity = row->found ? stock->Number("JUMLAH") : 0;
  return s;
}

bool FindStock(frame::Session& session, std::string_view warehouse, std::string_view code, StockRow* row) {
  return frame::Checked(session, ReadStock(session, warehouse, code, row));
}

bool RefuseMissingStock(frame::Session& session, std::string_view code, std::string_view warehouse,
                        std::string_view in) {
  return pickers::Refuse(session, "Kode " + std::string(xbase::RTrim(code)) + std::string(in) +
                                      std::string(xbase::RTrim(warehouse)) +
                                      " tidak terdaftar: belum ada stock awal");
}

xbase::Status SeekGoods(frame::Session& session, std::string_view code, Goods* goods, xbase::WorkArea** master) {
  *goods = Goods();
  xbase::WorkArea* area = nullptr;
  xbase::Status s = frame::RequireArea(session, "mastbrj", &area);
  bool found = false;
  if (s.ok()) s = xbase::SeekFound(*area, "MASTBRJ1", area->PadToField("KODE", code), &found);
  if (!s.ok()) return s;
  goods->found = found;
  goods->dos = area->Number("DOS");
  goods->pak = area->Number("PAK");
  if (master != nullptr) *master = area;
  return s;
}

}  // namespace sales
