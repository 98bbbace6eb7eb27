// The save of a sales order: 18 delivered lines on one delivery note, written into a demonstration data
// folder whose tables are open shared with every catalog index file, as the order screen opens them:
// the order and its lines, the note and its lines, 18 stock postings, the receivable and the balance;
// with the save journal and the files flushed to the disk (flush:1) or not (flush:0), alone or with
// another program writing 100 MB/s to the same disk beside it (writer:1).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "background_writer.h"
#include "demo_workstation.h"
#include "eighteen_line_order.h"
#include "frame/session.h"
#include "sales/sales_order.h"
#include "site/demo_data.h"
#include "xbase/env.h"
#include "xbase/text_functions.h"

namespace {

using bench::DemoWorkstation;

void SaveEighteenLineOrder(benchmark::State& state) {
  const bench::BackgroundWriter writer(state, std::filesystem::temp_directory_path().string(), state.range(1) != 0);
  DemoWorkstation workstation("palunda-sales-save-bench");
  if (!workstation.made().ok()) {
    state.SkipWithError(workstation.made().ToString().c_str());
    return;
  }
  frame::Session& session = workstation.session();
  session.tables().set_env(xbase::RealFiles(xbase::FileAccess::kAutomatic, state.range(0) != 0));
  if (!sales::OPENDATA(session)) {
    state.SkipWithError("the order tables did not open");
    return;
  }
  sales::SalesOrder order = bench::EighteenLineOrder(xbase::Date::FromYmd(2026, 12, 8), 3);
  int n = 0;
  for (auto _ : state) {
    ++n;
    order.header.order = xbase::PadR("SO-" + std::to_string(n), 15);
    if (!sales::WriteSalesOrder(session, order, {xbase::PadR("SJ-" + std::to_string(n), 20)})) {
      state.SkipWithError("the save was refused or failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SaveEighteenLineOrder)->Apply(bench::FlushedAloneAndBesideAWriter);

}  // namespace
