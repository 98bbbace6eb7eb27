// The order the save benchmarks save: the first 18 demonstration goods for a demonstration customer,
// each line delivered at once.
#ifndef PALUNDA_BENCH_EIGHTEEN_LINE_ORDER_H_
#define PALUNDA_BENCH_EIGHTEEN_LINE_ORDER_H_

#include "sales/sales_order.h"
#include "site/demo_data.h"
#include "xbase/date.h"
#include "xbase/text_functions.h"

namespace bench {

// The order dated `date`, `pieces` of each goods at its price.
inline sales::SalesOrder EighteenLineOrder(xbase::Date date, double pieces) {
  sales::SalesOrder order;
  order.header.customer = xbase::PadR("J0001", 10);
  order.header.type = "01";
  order.header.salesman = "S001";
  order.header.branch = "JKT001";
  order.header.order_date = order.header.note_date = order.header.shipping_date = date;
  for (size_t i = 0; i < 18; ++i) {
    const site::DemoGoods& goods = site::DemoGoodsList()[i];
    sales::ADD_REC(&order.lines, 0, 0, site::kDemoWarehouse);
    console::ValueRow& line = order.lines.back();
    line[sales::kCode - 1] = xbase::Value::Text(xbase::PadR(goods.kode, sales::kCodeWidth));
    line[sales::kName - 1] = xbase::Value::Text(xbase::PadR(goods.nama, sales::kNameWidth));
    for (sales::OrderColumn column : {sales::kPieces, sales::kQuantity, sales::kDelivered}) {
      sales::SetFigure(&line, column, pieces);
    }
    sales::SetFigure(&line, sales::kPrice, goods.harga);
    sales::SetFigure(&line, sales::kAmount, pieces * goods.harga);
  }
  return order;
}

}  // namespace bench

#endif  // PALUNDA_BENCH_EIGHTEEN_LINE_ORDER_H_
