// The files of a branch on a file server, for the benchmarks: the real files reached by positioned
// reads and writes only (as a file-server mount is), each call of the file layer made to wait a
// fixed time first, as a round trip over the network does. Byte-range locks are taken on the
// descriptors directly, not through the Env: they are neither delayed nor counted here.
//
// A benchmark run with PALUNDA_BENCH_LATENCY_US set (200 for a LAN) works through these files.
#ifndef PALUNDA_BENCH_LATENCY_ENV_H_
#define PALUNDA_BENCH_LATENCY_ENV_H_

#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "xbase/env.h"

namespace bench {

class LatencyEnv : public xbase::Env {
 public:
  explicit LatencyEnv(int latency_us)
      : files_(xbase::RealFiles(xbase::FileAccess::kDirect, true)), latency_ns_(int64_t{latency_us} * 1000) {}

  // The latency asked for by PALUNDA_BENCH_LATENCY_US in microseconds; 0 when unset.
  static int LatencyAsked() {
    const char* text = std::getenv("PALUNDA_BENCH_LATENCY_US");
    return text == nullptr ? 0 : std::atoi(text);
  }

  // The calls made so far.
  uint64_t calls() const { return calls_; }

  int Open(const std::string& path, int flags, unsigned mode) override {
    Wait();
    return files_->Open(path, flags, mode);
  }
  int Stat(const std::string& path, struct stat* st) override {
    Wait();
    return files_->Stat(path, st);
  }
  xbase::Status ListFolder(const std::string& folder, std::vector<std::string>* names) override {
    Wait();
    return files_->ListFolder(folder, names);
  }
  xbase::Status Remove(const std::string& path) override {
    Wait();
    return files_->Remove(path);
  }
  xbase::Status Rename(const std::string& from, const std::string& to) override {
    Wait();
    return files_->Rename(from, to);
  }
  xbase::Status FlushFolder(const std::string& folder) override {
    Wait();
    return files_->FlushFolder(folder);
  }
  xbase::Status Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size,
                     size_t* got) override {
    Wait();
    return files_->Read(fd, path, offset, data, size, got);
  }
  xbase::Status Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) override {
    Wait();
    return files_->Write(fd, path, offset, data, size);
  }
  xbase::Status Length(int fd, const std::string& path, uint64_t* length) override {
    Wait();
    return files_->Length(fd, path, length);
  }
  xbase::Status Truncate(int fd, const std::string& path, uint64_t size) override {
    Wait();
    return files_->Truncate(fd, path, size);
  }
  xbase::Status Flush(int fd, const std::string& path) override {
    Wait();
    return files_->Flush(fd, path);
  }
  void StartFlush(int fd) override {
    Wait();
    files_->StartFlush(fd);
  }
  bool FlushesTogether() override { return files_->FlushesTogether(); }
  bool MayMap(bool) override { return false; }
  xbase::Status MappedWrite(const std::string& path) override { return files_->MappedWrite(path); }

 private:
  void Wait() {
    ++calls_;
    struct timespec pause = {0, static_cast<long>(latency_ns_)};
    while (clock_nanosleep(CLOCK_MONOTONIC, 0, &pause, &pause) != 0) {
    }
  }

  std::shared_ptr<xbase::Env> files_;
  int64_t latency_ns_;
  std::atomic<uint64_t> calls_{0};
};

}  // namespace bench

#endif  // PALUNDA_BENCH_LATENCY_ENV_H_
