// Another program writing beside a benchmark, as a copy, a backup or another clerk's report does: a
// thread that writes a scratch file at a steady rate, overwriting it from its start once it reaches
// its bound, and removes it at the end. A save that waits for the whole disk waits for it too.
#ifndef PALUNDA_BENCH_BACKGROUND_WRITER_H_
#define PALUNDA_BENCH_BACKGROUND_WRITER_H_

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace bench {

class BackgroundWriter {
 public:
  static constexpr size_t kChunk = size_t{1} << 20;                // written at a time
  static constexpr size_t kFileBound = size_t{256} << 20;          // the scratch file never grows past it
  static constexpr int kMegabytesPerSecond = 100;

  // Starts writing `folder`/palunda-background-writer when `on`; does nothing otherwise.
  BackgroundWriter(const std::string& folder, bool on) {
    if (!on) return;
    path_ = folder + "/palunda-background-writer";
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ >= 0) thread_ = std::thread([this] { Run(); });
  }
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) {
      ::close(fd_);
      ::unlink(path_.c_str());
    }
  }

 private:
  void Run() {
    const std::vector<char> chunk(kChunk, 'w');
    const auto pause = std::chrono::microseconds(1000000 / kMegabytesPerSecond);
    auto next = std::chrono::steady_clock::now();
    for (size_t offset = 0; !stop_; offset = (offset + kChunk) % kFileBound) {
      if (::pwrite(fd_, chunk.data(), chunk.size(), static_cast<off_t>(offset)) < 0) return;
      // Behind (the disk is slower than the rate), it goes on from now rather than catching up in a burst.
      next = std::max(next + pause, std::chrono::steady_clock::now() - pause);
      std::this_thread::sleep_until(next);
    }
  }

  std::string path_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace bench

#endif  // PALUNDA_BENCH_BACKGROUND_WRITER_H_
