// The progress of a long job (a posting, a regeneration, an import) on the screen: what the job writes
// is shown at once the first time and then whenever a tenth of a second has passed, so the clerk sees
// the job move; it is not shown more often, which would cost the job more than its work.
#ifndef PALUNDA_CONSOLE_PROGRESS_H_
#define PALUNDA_CONSOLE_PROGRESS_H_

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "console/console.h"

namespace console {

class Progress {
 public:
  explicit Progress(Console& con) : con_(con) {}
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  Console& console() { return con_; }

  // Writes text at a position in a colour and shows the screen when due.
  void Say(int row, int col, std::string_view text, Attr attr);
  // The same in the standard colour.
  void Say(int row, int col, std::string_view text) { Say(row, col, text, con_.colours().standard); }
  // Shows the screen when due, for a step that has nothing new to write.
  void Tick();

  // While it lives, a long step that draws nothing and cannot tell its progress (index files built,
  // tables copied or flushed): a thread shows the screen as it stood, with a turning sign at the
  // end of row 24, a few times a second. Nothing may be drawn on the console meanwhile.
  class Busy {
   public:
    explicit Busy(Progress& progress);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    void Turn(CellGrid cells, Cursor cursor);

    Progress& progress_;
    std::mutex mutex_;
    std::condition_variable stop_asked_;
    bool stop_ = false;
    bool turned_ = false;  // the screen was shown with the sign
    std::thread thread_;
  };

 private:
  Console& con_;
  std::optional<std::chrono::steady_clock::time_point> shown_;
};

}  // namespace console

#endif  // PALUNDA_CONSOLE_PROGRESS_H_
