// Another program writing beside a benchmark, as a copy, a backup or another clerk's report does: a
// thread that writes new data to a scratch file at a steady rate, straight to the disk (direct I/O,
// or a flush after each chunk where the file system has none), starting the file afresh once it
// reaches its bound, and removes it at the end. A save that waits for the disk waits behind it. The
// rate the disk took is the benchmark's counter "writer_MB_s".
#ifndef PALUNDA_BENCH_BACKGROUND_WRITER_H_
#define PALUNDA_BENCH_BACKGROUND_WRITER_H_

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace bench {

class BackgroundWriter {
 public:
  static constexpr size_t kChunk = size_t{1} << 20;                // written at a time
  static constexpr size_t kFileBound = size_t{256} << 20;          // the scratch file never grows past it
  static constexpr int kMegabytesPerSecond = 100;

  // Starts writing `folder`/palunda-background-writer when `on`; does nothing otherwise.
  BackgroundWriter(benchmark::State& state, const std::string& folder, bool on) : state_(state) {
    if (!on) return;
    path_ = folder + "/palunda-background-writer";
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_DIRECT, 0644);
    if (fd_ < 0) {
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      flushed_ = true;
    }
    if (fd_ < 0) {
      state.SkipWithError("the background writer's file could not be made");
      return;
    }
    start_ = std::chrono::steady_clock::now();
    thread_ = std::thread([this] { Run(); });
  }
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  ~BackgroundWriter() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ < 0) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    state_.counters["writer_MB_s"] = static_cast<double>(written_) / (1 << 20) / seconds;
    ::close(fd_);
    ::unlink(path_.c_str());
  }

 private:
  void Run() {
    // Direct I/O wants a buffer aligned to the disk's blocks.
    char* chunk = static_cast<char*>(std::aligned_alloc(4096, kChunk));
    if (chunk == nullptr) return;
    const auto pause = std::chrono::microseconds(1000000 / kMegabytesPerSecond);
    auto next = std::chrono::steady_clock::now();
    for (size_t offset = 0; !stop_; offset += kChunk) {
      if (offset == kFileBound) {
        // Afresh, so that the next round writes new blocks rather than the same ones again.
        if (::ftruncate(fd_, 0) != 0) break;
        offset = 0;
      }
      std::memset(chunk, static_cast<int>('a' + written_ / kChunk % 26), kChunk);
      if (::pwrite(fd_, chunk, kChunk, static_cast<off_t>(offset)) != static_cast<ssize_t>(kChunk)) break;
      if (flushed_ && ::fdatasync(fd_) != 0) break;
      written_ += kChunk;
      // Behind (the disk is slower than the rate), it goes on from now rather than catching up in a burst.
      next = std::max(next + pause, std::chrono::steady_clock::now() - pause);
      std::this_thread::sleep_until(next);
    }
    std::free(chunk);
  }

  benchmark::State& state_;
  std::string path_;
  int fd_ = -1;
  bool flushed_ = false;  // no direct I/O here: each chunk is flushed instead
  std::chrono::steady_clock::time_point start_;
  std::atomic<bool> stop_{false};
  std::atomic<uint64_t> written_{0};
  std::thread thread_;
};

// The runs of a save benchmark: flushed (flush:1) alone and beside a background writer (writer:1),
// and not flushed.
inline void FlushedAloneAndBesideAWriter(benchmark::internal::Benchmark* run) {
  run->ArgNames({"flush", "writer"})->Args({1, 0})->Args({1, 1})->Args({0, 0})->Unit(benchmark::kMillisecond);
}

}  // namespace bench

#endif  // PALUNDA_BENCH_BACKGROUND_WRITER_H_
