// Showing a long job's progress a few times a second.
#include "console/progress.h"

namespace console {
namespace {

// Between two showings of the screen.
constexpr std::chrono::milliseconds kProgressStep(100);

}  // namespace

void Progress::Say(int row, int col, std::string_view text, Attr attr) {
  con_.Say(row, col, text, attr);
  Tick();
}

Progress::Busy::Busy(Progress& progress) : progress_(progress) {
  thread_ = std::thread(&Busy::Turn, this, progress.con_.cells(), progress.con_.cursor());
}

Progress::Busy::~Busy() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  stop_asked_.notify_one();
  thread_.join();
  if (turned_) progress_.shown_ = std::chrono::steady_clock::now();
}

void Progress::Busy::Turn(CellGrid cells, Cursor cursor) {
  static constexpr char kSigns[] = {'-', '\\', '|', '/'};
  Cell& sign = cells[kRows * kCols - 1];
  std::unique_lock<std::mutex> lock(mutex_);
  for (size_t turn = 0; !stop_asked_.wait_for(lock, kProgressStep, [this] { return stop_; }); ++turn) {
    sign.ch = static_cast<uint8_t>(kSigns[turn % sizeof kSigns]);
    progress_.con_.terminal().Present(cells, cursor);
    turned_ = true;
  }
}

void Progress::Tick() {
  const auto now = std::chrono::steady_clock::now();
  if (shown_ && now - *shown_ < kProgressStep) return;
  con_.Show();
  shown_ = now;
}

}  // namespace console
