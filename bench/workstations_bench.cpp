// Workstations saving orders into one folder at once: 1, 2, 4 and 8 threads, each a workstation with
// its own session on the demonstration folder, saving 18-line orders of the same customer and goods
// for three seconds, so that each save waits for the locks of the others'. "orders_per_s" is what
// they saved together a second; "worst_ms" the longest single save, its waits included, and
// "median_ms" the middle one. Saves are flushed, as a branch's are.
//
//   build/bin/workstations_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/lock_notice.h"
#include "demo_workstation.h"
#include "eighteen_line_order.h"
#include "frame/procedure_registry.h"
#include "frame/session.h"
#include "sales/sales_order.h"
#include "site/demo_data.h"
#include "xbase/env.h"
#include "xbase/text_functions.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRun = std::chrono::seconds(3);

// A clerk who waits: every key read ends without a key once its time has passed.
class WaitingTerminal : public console::Terminal {
 public:
  void Present(const console::CellGrid&, const console::Cursor&) override {}
  int ReadKey(int timeout_ms) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(timeout_ms, 0)));
    return console::key::kNone;
  }
  void Tone(int, int) override {}
  bool IsColour() const override { return true; }
};

// One workstation's run: orders saved until `end`, the time of each save into `times` (ms).
void SaveOrders(const std::string& dir, int station, Clock::time_point end, std::vector<double>* times,
                std::atomic<bool>* failed) {
  console::ManualClock clock({xbase::Date::FromYmd(2026, 12, 8), 9 * 3600});
  WaitingTerminal terminal;
  console::Console con(terminal, clock);
  frame::ProcedureRegistry registry;
  frame::Session session(con, registry, "BENCH" + std::to_string(station));
  const console::LockNotice lock_notice(con);
  session.SetSearchPath(dir);
  session.MMEMBER.nik = site::kDemoNik;
  session.tables().set_env(xbase::RealFiles(xbase::FileAccess::kAutomatic, true));
  if (!sales::OPENDATA(session)) {
    *failed = true;
    return;
  }
  for (int n = 1; Clock::now() < end && !*failed; ++n) {
    const std::string number = "W" + std::to_string(station) + "-" + std::to_string(n);
    sales::SalesOrder order = bench::EighteenLineOrder(xbase::Date::FromYmd(2026, 12, 8), 1);
    order.header.order = xbase::PadR("SO-" + number, 15);
    const Clock::time_point start = Clock::now();
    if (!sales::WriteSalesOrder(session, order, {xbase::PadR("SJ-" + number, 20)})) *failed = true;
    times->push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  session.CloseTables();
}

void OrdersFromWorkstations(benchmark::State& state) {
  const int stations = static_cast<int>(state.range(0));
  bench::DemoWorkstation folder("palunda-workstations-bench");
  if (!folder.made().ok()) {
    state.SkipWithError(folder.made().ToString().c_str());
    return;
  }
  for (auto _ : state) {
    std::vector<std::vector<double>> times(static_cast<size_t>(stations));
    std::atomic<bool> failed{false};
    const Clock::time_point end = Clock::now() + kRun;
    std::vector<std::thread> threads;
    for (int i = 0; i < stations; ++i) {
      threads.emplace_back(SaveOrders, folder.dir(), i + 1, end, &times[static_cast<size_t>(i)], &failed);
    }
    for (std::thread& thread : threads) thread.join();
    if (failed) {
      state.SkipWithError("a save was refused or failed");
      return;
    }
    std::vector<double> all;
    for (const std::vector<double>& one : times) all.insert(all.end(), one.begin(), one.end());
    std::sort(all.begin(), all.end());
    const double seconds = std::chrono::duration<double>(kRun).count();
    state.counters["orders_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["worst_ms"] = all.empty() ? 0 : all.back();
    state.counters["median_ms"] = all.empty() ? 0 : all[all.size() / 2];
  }
}
BENCHMARK(OrdersFromWorkstations)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
