// The screens a busy branch waits on, measured on two years of its data (busy_branch.h) at half, once
// and twice the shape, so growth shows: the stock card of the busiest item and the customer card of the
// biggest customer (each with its page tables), the receivables list over two years, the order and
// receipt saves, and the index rebuild of the three largest tables; and "Generate Stock", the yearly
// and monthly recap postings and the closing-stock posting, also at four times the shape, each posting
// into a fresh copy of the folder, the first posting and a repeated one apart. The folders are kept
// between runs (see BusyBranchAt); the saves and postings write into a copy. Each reports the peak of
// resident memory while it ran ("peak_MB"). The reports are timed until their output dialog shows;
// erasing their page tables afterwards is "erase_ms". The longest the screen stood still while a
// report or posting ran is "still_ms". With PALUNDA_BENCH_LATENCY_US=200 every call of the file layer
// waits 200 µs first, as on a file server (latency_env.h), and "file_calls" counts them.
//
//   build/bin/busy_branch_bench --benchmark_filter=StockCard
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "background_writer.h"
#include "bench_support.h"
#include "busy_branch.h"
#include "eighteen_line_order.h"
#include "latency_env.h"
#include "console/clock.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/progress.h"
#include "frame/open_table.h"
#include "frame/procedure_registry.h"
#include "frame/report_engine.h"
#include "frame/session.h"
#include "receivable-reports/card_reports.h"
#include "receivable-reports/limits_form.h"
#include "receivable-reports/list_reports.h"
#include "receivable-reports/report_text.h"
#include "receivables/receipt.h"
#include "recaps/recap_posting.h"
#include "sales/sales_order.h"
#include "schema/catalog.h"
#include "schema/rebuild_indexes.h"
#include "site/demo_data.h"
#include "stock/movements.h"
#include "stock/regeneration.h"
#include "stock/stock_card.h"
#include "xbase/number_text.h"
#include "xbase/text_functions.h"

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// A workstation whose user leaves every output dialog with Esc: the page tables are written and erased.
// It notes when a key was first asked for, which is when the output dialog stands on the screen.
// It also notes when each screen was shown before that.
class LeavingTerminal : public console::Terminal {
 public:
  void Present(const console::CellGrid&, const console::Cursor&) override {
    if (!asked_) shown_.push_back(Clock::now());
  }
  int ReadKey(int) override {
    if (!asked_) asked_ = Clock::now();
    return console::key::kEsc;
  }
  void Tone(int, int) override {}
  bool IsColour() const override { return true; }

  void Forget() {
    asked_.reset();
    shown_.clear();
  }
  std::optional<Clock::time_point> asked() const { return asked_; }
  // The screens shown until the first key was asked for.
  const std::vector<Clock::time_point>& shown() const { return shown_; }

 private:
  std::optional<Clock::time_point> asked_;
  std::vector<Clock::time_point> shown_;
};

// The longest the screen stood unchanged from `start` to `end`, between the screens shown.
double LongestStill(Clock::time_point start, const std::vector<Clock::time_point>& shown, Clock::time_point end) {
  double still = 0;
  Clock::time_point before = start;
  for (const Clock::time_point screen : shown) {
    still = std::max(still, std::chrono::duration<double, std::milli>(screen - before).count());
    before = screen;
  }
  return std::max(still, std::chrono::duration<double, std::milli>(end - before).count());
}

// Times a report until its output dialog shows (the clerk's wait) as the benchmark's time, and what
// follows, erasing the page tables once the clerk leaves the dialog, as the counter "erase_ms". The
// longest the screen stood unchanged meanwhile (from the start, between two screens shown, or before
// the dialog) is "still_ms", the longest of all iterations.
class DialogTimer {
 public:
  DialogTimer(benchmark::State& state, LeavingTerminal& term) : state_(state), term_(term) {}
  ~DialogTimer() {
    if (state_.iterations() == 0) return;
    state_.counters["erase_ms"] = erasing_ / static_cast<double>(state_.iterations());
    state_.counters["still_ms"] = still_;
  }

  void Start() {
    term_.Forget();
    start_ = Clock::now();
  }
  void Stop() {
    const Clock::time_point end = Clock::now();
    const Clock::time_point shown = term_.asked().value_or(end);
    state_.SetIterationTime(std::chrono::duration<double>(shown - start_).count());
    erasing_ += std::chrono::duration<double, std::milli>(end - shown).count();
    still_ = std::max(still_, LongestStill(start_, term_.shown(), shown));
  }

 private:
  benchmark::State& state_;
  LeavingTerminal& term_;
  Clock::time_point start_;
  double erasing_ = 0;
  double still_ = 0;
};

// A line of /proc/self/status in megabytes ("VmHWM:", "RssAnon:").
double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::atof(line.c_str() + key.size()) / 1024;
  }
  return 0;
}

// The peaks of memory while a benchmark runs: of resident memory ("peak_MB", the kernel's high-water
// mark, which counts the pages of the mapped tables read) and of the program's own memory
// ("heap_MB", resident anonymous memory sampled every 2 ms). Memory freed by earlier benchmarks is
// handed back first; run one benchmark a process for exact peaks. Between Pause and Resume (work
// outside the timed part) nothing counts.
class MemoryPeaks {
 public:
  MemoryPeaks() {
    Resume();
    sampler_ = std::thread([this] {
      while (!stop_) {
        if (counting_) heap_ = std::max(heap_.load(), StatusMegabytes("RssAnon:"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
  }
  ~MemoryPeaks() { Stop(); }

  void Pause() {
    counting_ = false;
    peak_ = std::max(peak_, StatusMegabytes("VmHWM:"));
  }
  void Resume() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    counting_ = true;
  }

  void Report(benchmark::State& state) {
    Stop();
    if (counting_) Pause();
    state.counters["peak_MB"] = peak_;
    state.counters["heap_MB"] = heap_.load();
  }

 private:
  void Stop() {
    stop_ = true;
    if (sampler_.joinable()) sampler_.join();
  }

  std::atomic<bool> stop_{false};
  std::atomic<bool> counting_{false};
  std::atomic<double> heap_{0};
  double peak_ = 0;
  std::thread sampler_;
};

// A clerk's session on the folder of the benchmark's scale (its argument in percent), or on a copy.
class Workstation {
 public:
  Workstation(benchmark::State& state, bool copy = false) : state_(state) {
    const double scale = static_cast<double>(state.range(0)) / 100;
    if (const xbase::Status s = bench::BusyBranchAt(scale, &dir_, &facts); !s.ok()) {
      state.SkipWithError(s.ToString().c_str());
      return;
    }
    if (copy) {
      // A copy of its own for each process: two benchmark programs may run side by side.
      kept_ = dir_;
      dir_ += "-copy-" + std::to_string(::getpid());
      CopyAfresh();
    }
    clock.Set({facts.today, 9 * 3600});
    session.SetSearchPath(dir_);
    session.TMPFILELAP_ = dir_ + "/laporan";
    session.MMEMBER.nik = site::kDemoNik;
    if (const int latency = bench::LatencyEnv::LatencyAsked(); latency > 0) {
      files_ = std::make_shared<bench::LatencyEnv>(latency);
      session.tables().set_env(files_);
    }
    ready = true;
    peaks_ = std::make_unique<MemoryPeaks>();
  }
  ~Workstation() {
    if (peaks_ != nullptr) peaks_->Report(state_);
    if (files_ != nullptr && state_.iterations() > 0) {
      if (counting_) timed_calls_ += files_->calls() - calls_at_resume_;
      state_.counters["file_calls"] = static_cast<double>(timed_calls_) / static_cast<double>(state_.iterations());
    }
    session.CloseTables();
    if (!kept_.empty()) fs::remove_all(dir_);
  }

  // Makes the copy again from the kept folder, every table closed first, and waits until it is on
  // the disk: a posting timed after it finds the folder as a branch's stands, not a copy still being
  // written out that its own flushes would wait for.
  void CopyAfresh() {
    session.CloseTables();
    fs::remove_all(dir_);
    fs::copy(kept_, dir_, fs::copy_options::recursive);
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::syncfs(fd) != 0) state_.SkipWithError("the copy could not be made durable");
    if (fd >= 0) ::close(fd);
  }

  // Work outside the timed part: neither its time nor its memory counts.
  void Pause() {
    state_.PauseTiming();
    peaks_->Pause();
    if (files_ != nullptr) timed_calls_ += files_->calls() - calls_at_resume_;
    counting_ = false;
  }
  void Resume() {
    peaks_->Resume();
    if (files_ != nullptr) calls_at_resume_ = files_->calls();
    counting_ = true;
    state_.ResumeTiming();
  }

  // The folder the session works in.
  const std::string& dir() const { return dir_; }

  // Stops the benchmark when a screen's tables did not open.
  bool Opened(const frame::OpenedTables& tables) {
    if (!tables) state_.SkipWithError("the tables did not open");
    return static_cast<bool>(tables);
  }

  bench::BusyBranchFacts facts;
  bool ready = false;
  console::ManualClock clock{{xbase::Date::FromYmd(2026, 12, 8), 9 * 3600}};
  LeavingTerminal term;
  console::Console con{term, clock};
  frame::ProcedureRegistry registry;
  frame::Session session{con, registry, "BENCH"};

 private:
  benchmark::State& state_;
  std::unique_ptr<MemoryPeaks> peaks_;
  // With PALUNDA_BENCH_LATENCY_US: the files of a file server, and their calls in the timed parts
  // ("file_calls", a run).
  std::shared_ptr<bench::LatencyEnv> files_;
  uint64_t timed_calls_ = 0;
  uint64_t calls_at_resume_ = 0;
  bool counting_ = true;
  std::string dir_;
  std::string kept_;  // the folder copied, when the session works on a copy
};

// The first day of the two years.
xbase::Date FirstDay(const bench::BusyBranchFacts& facts) { return facts.today - 730; }

// "Kartu Stock" of the items from `item` to `item` (every item when empty) in the busiest warehouse
// over the two years, until its output dialog; what it left of the program's memory once it ended is
// "kept_MB".
void TimeStockCard(benchmark::State& state, Workstation& station, const std::string& item) {
  std::vector<frame::TableUse> uses = {{"MASTBRJ"}, {"MASTGDG"}, {"STOKBRG"}};
  for (const std::string_view name : stock::MovementTables()) uses.push_back({name});
  const frame::OpenedTables tables = station.ready ? frame::OpenTables(station.session, uses) : frame::OpenedTables();
  if (!station.ready || !station.Opened(tables)) return;
  const std::string warehouse = station.facts.busiest_warehouse;
  frame::ReportLayout layout;
  layout.width = 129;
  DialogTimer timer(state, station.term);
  const double before = StatusMegabytes("RssAnon:");
  for (auto _ : state) {
    timer.Start();
    frame::ReportWriter report(station.session);
    if (!report.Start()) state.SkipWithError("no report table");
    bench::Must(
        stock::StockCardPages(station.session, tables, {item, item, warehouse, FirstDay(station.facts), 55}, &report));
    state.counters["pages"] = report.pages();
    report.Print(layout);
    timer.Stop();
  }
  state.counters["kept_MB"] = StatusMegabytes("RssAnon:") - before;
}

void StockCardOfTheBusiestItem(benchmark::State& state) {
  Workstation station(state);
  TimeStockCard(state, station, station.facts.busiest_item);
  state.counters["movements"] = station.facts.busiest_item_movements_there;
}
BENCHMARK(StockCardOfTheBusiestItem)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime();

// "Kartu Stock" of every item in the busiest warehouse (8,606 pages at 1x).
void StockCardOfAWarehouse(benchmark::State& state) {
  Workstation station(state);
  TimeStockCard(state, station, "");
}
BENCHMARK(StockCardOfAWarehouse)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime();

void CustomerCardOfTheBiggestCustomer(benchmark::State& state) {
  Workstation station(state);
  const std::vector<frame::TableUse> tables = {"SETUP", "MASTCUS", "PIUTDBT", "PIUTKR1", "PIUTKR2", "PIUTJBL"};
  if (!station.ready || !station.Opened(frame::OpenTables(station.session, tables))) return;
  const std::string customer = xbase::PadR(station.facts.biggest_customer, 10);
  const receivable_reports::PeriodLimits limits{customer, FirstDay(station.facts), station.facts.today};
  DialogTimer timer(state, station.term);
  for (auto _ : state) {
    timer.Start();
    receivable_reports::ReportText report = receivable_reports::CustomerCardText(limits);
    bench::Must(receivable_reports::BuildCustomerCard(station.session, limits, &report));
    receivable_reports::PrintReport(station.session, report, "KARTU PIUTANG");
    timer.Stop();
  }
  state.counters["notes"] = station.facts.biggest_customer_notes;
}
BENCHMARK(CustomerCardOfTheBiggestCustomer)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime();

// A posting into a fresh copy of the folder each iteration, the copy made outside the timed part.
// `first` times the first posting into the copy, the one a branch runs; `repeated` posts once outside
// the timed part and times posting the same again, which finds what it writes already in place.
enum class Run { kFirst, kRepeated };

void TimePosting(benchmark::State& state, Run run, const std::function<bool(Workstation&)>& post) {
  Workstation station(state, true);
  if (!station.ready) return;
  double still = 0;
  for (auto _ : state) {
    station.Pause();
    station.CopyAfresh();
    const bool posted = run == Run::kFirst || post(station);
    station.term.Forget();
    const Clock::time_point start = Clock::now();
    station.Resume();
    if (!posted || !post(station)) {
      state.SkipWithError("the posting failed");
      break;
    }
    still = std::max(still, LongestStill(start, station.term.shown(), Clock::now()));
  }
  state.counters["still_ms"] = still;
}

// "Generate Stock" of every item and warehouse: the first run writes every line's average, a
// repeated one finds most of them in place.
void GenerateStock(benchmark::State& state, Run run) {
  TimePosting(state, run, [](Workstation& station) {
    const bool opened = static_cast<bool>(frame::OpenTables(station.session, stock::RegenerationTables()));
    console::Progress progress(station.con);
    const bool done = opened && stock::Regenerate(station.session.tables(), "", "", &progress).ok();
    station.session.CloseTables();
    return done;
  });
}

// "Rekap Data Penjualan 1 Tahun" of the folder's year.
void YearlyRecapPosting(benchmark::State& state, Run run) {
  TimePosting(state, run, [](Workstation& station) {
    return recaps::PostRecaps(station.session, xbase::StrZero(station.facts.today.year(), 4));
  });
}

// "Rekap Data Penjualan Bulanan" of the last whole month before the folder's process date.
void MonthlyRecapPosting(benchmark::State& state, Run run) {
  TimePosting(state, run, [](Workstation& station) {
    const xbase::Date today = station.facts.today;
    return recaps::PostRecaps(station.session, recaps::PeriodOf(today - today.day()));
  });
}

// "Posting Stock Akhir" of the folder's process date.
void ClosingStockPosting(benchmark::State& state, Run run) {
  TimePosting(state, run,
              [](Workstation& station) { return recaps::PostClosingStock(station.session, station.facts.today); });
}

// Each posting as NAME/first/SCALE and NAME/repeated/SCALE, three times (once on the files of a file
// server, where a run takes minutes).
const bool kPostingsRegistered = [] {
  const int iterations = bench::LatencyEnv::LatencyAsked() > 0 ? 1 : 3;
  const std::pair<const char*, void (*)(benchmark::State&, Run)> postings[] = {
      {"GenerateStock", GenerateStock},
      {"YearlyRecapPosting", YearlyRecapPosting},
      {"MonthlyRecapPosting", MonthlyRecapPosting},
      {"ClosingStockPosting", ClosingStockPosting}};
  for (const auto& [name, posting] : postings) {
    for (const auto& [run_name, run] : {std::pair{"first", Run::kFirst}, std::pair{"repeated", Run::kRepeated}}) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + run_name).c_str(), posting, run)
          ->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(iterations);
    }
  }
  return true;
}();

void ReceivablesListOverTwoYears(benchmark::State& state) {
  Workstation station(state);
  const std::vector<frame::TableUse> tables = {"MASTCUS", "PIUTDBT"};
  if (!station.ready || !station.Opened(frame::OpenTables(station.session, tables))) return;
  const receivable_reports::ListLimits limits{"", "", FirstDay(station.facts), station.facts.today, 55};
  DialogTimer timer(state, station.term);
  for (auto _ : state) {
    timer.Start();
    receivable_reports::ReportText report = receivable_reports::ReceivableListText(limits, true);
    bench::Must(receivable_reports::BuildReceivableList(station.session, limits, true, &report));
    receivable_reports::PrintReport(station.session, report, "DAFTAR PIUTANG");
    timer.Stop();
  }
  state.counters["receivables"] = station.facts.receivables;
}
BENCHMARK(ReceivablesListOverTwoYears)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime();

// The runs of a save: at each scale alone, and at 1 and 100 beside a background writer (writer:1).
void SavedAtEachScale(benchmark::internal::Benchmark* run) {
  run->ArgNames({"scale", "writer"})->ArgsProduct({{1, 50, 100, 200}, {0}})->Args({1, 1})->Args({100, 1});
  run->Unit(benchmark::kMillisecond);
}

// Scale 1 (a hundredth of the shape) is the small folder the big ones are held against; writer:1 runs
// another program writing 100 MB/s to the same disk beside the save.
void SaveEighteenLineOrder(benchmark::State& state) {
  Workstation station(state, true);
  if (!station.ready || !station.Opened(sales::OPENDATA(station.session))) return;
  const bench::BackgroundWriter writer(state, fs::path(station.dir()).parent_path().string(), state.range(1) != 0);
  sales::SalesOrder order = bench::EighteenLineOrder(station.facts.today, 1);
  int n = 0;
  for (auto _ : state) {
    ++n;
    order.header.order = xbase::PadR("SO-B" + std::to_string(n), 15);
    if (!sales::WriteSalesOrder(station.session, order, {xbase::PadR("SJ-B" + std::to_string(n), 20)})) {
      state.SkipWithError("the save was refused or failed");
      break;
    }
  }
}
BENCHMARK(SaveEighteenLineOrder)->Apply(SavedAtEachScale);

// A giro received for another branch, so that it may pay any customer's notes, registered before
// each receipt: each receipt's giro carries its own lines only.
void RegisterGiro(frame::Session& session, const std::string& number, xbase::Date date) {
  xbase::WorkArea& giros = *session.tables().Area("GIRODBT");
  bench::Must(giros.Append());
  bench::Must(giros.Put("NOMOR", xbase::Value::Text(number)));
  bench::Must(giros.Put("KDCB", xbase::Value::Text("JKT001")));
  bench::Must(giros.Put("KET", xbase::Value::Text("GIRO")));
  bench::Must(giros.Put("TANGGAL", xbase::Value::FromDate(date)));
  bench::Must(giros.Put("TG_TERIMA", xbase::Value::FromDate(date)));
  bench::Must(giros.Put("RELASI", xbase::Value::Text("JB00000")));
  bench::Must(giros.Put("ACCOUNT", xbase::Value::Text("1102")));
  bench::Must(giros.Put("DEBET", xbase::Value::Num(1e9)));
  bench::Must(giros.Put("KIRIMAN", xbase::Value::Logical(true)));
  bench::Must(giros.Put("REALISASI", xbase::Value::Logical(true)));
  bench::Must(giros.Unlock());
}

// A new receipt of 100 lines on open receivables (the notes after the last one the receipts paid,
// the next hundred for each receipt, from the first again when they run out), alternately by the
// receipt's giro and by discount.
void SaveReceiptOf100Lines(benchmark::State& state) {
  Workstation station(state, true);
  const frame::OpenedTables tables =
      station.ready ? receivables::OpenReceiptTables(station.session) : frame::OpenedTables();
  if (!station.ready || !station.Opened(tables)) return;
  const bench::BackgroundWriter writer(state, fs::path(station.dir()).parent_path().string(), state.range(1) != 0);
  const int open = station.facts.notes - station.facts.receipt_lines;
  if (open < 100) {
    state.SkipWithError("fewer than 100 open receivables");
    return;
  }
  int receipts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string giro = "BENCH " + std::to_string(++receipts);
    RegisterGiro(station.session, giro, station.facts.today);
    state.ResumeTiming();
    receivables::Receipt receipt;
    receipt.branch = "JKT001";
    receipt.date = station.facts.today;
    for (int i = 0; i < 100; ++i) {
      console::ValueRow line = receivables::BlankLine(static_cast<size_t>(i + 1));
      const int note = station.facts.receipt_lines + 1 + ((receipts - 1) * 100 + i) % open;
      line[receivables::kNota] = xbase::Value::Text(xbase::PadR("SJ" + xbase::StrZero(note, 8), 20));
      line[receivables::kCode] = xbase::Value::Text(i % 2 == 0 ? "BL" : "DB");
      line[receivables::kInstrument] = xbase::Value::Text(xbase::PadR(i % 2 == 0 ? giro : "", 20));
      line[receivables::kAmount] = xbase::Value::Num(10, 16, 2);
      receipt.lines.push_back(line);
    }
    bool saved = false;
    bench::Must(receivables::SaveReceipt(station.session, tables, &receipt, &saved));
    if (!saved) {
      state.SkipWithError("the receipt was refused");
      break;
    }
  }
}
BENCHMARK(SaveReceiptOf100Lines)->Apply(SavedAtEachScale);

void RebuildIndexes(benchmark::State& state, const char* table) {
  Workstation station(state);
  if (!station.ready) return;
  std::string dir;
  bench::BusyBranchFacts facts;
  bench::Must(bench::BusyBranchAt(static_cast<double>(state.range(0)) / 100, &dir, &facts));
  for (auto _ : state) bench::Must(schema::RebuildIndexes(*schema::FindTable(table), dir));
}
BENCHMARK_CAPTURE(RebuildIndexes, SRTJLN2, "SRTJLN2")->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RebuildIndexes, SRTJLN1, "SRTJLN1")->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RebuildIndexes, PIUTDBT, "PIUTDBT")->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
