// FlushFiles: the files a save or a posting changed, made durable together on a few threads.
#include "xbase/flush_files.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace xbase {

namespace {
// The threads that flush at once, the calling one included: more only queue on the disk (an 18-line
// order's 29 files took 6.2-7.0 ms with one, 4.6-5.2 with four, 5.0-5.1 with eight, 6.4-7.4 with 29).
constexpr size_t kFlushThreads = 4;
}  // namespace

Status FlushFiles(Env& env, const std::vector<int>& fds, const std::vector<std::string>& paths) {
  for (const int fd : fds) env.StartFlush(fd);
  std::vector<Status> flushed(fds.size());
  std::atomic<size_t> next{0};
  const auto flush = [&] {
    for (size_t i = next++; i < fds.size(); i = next++) flushed[i] = env.Flush(fds[i], paths[i]);
  };
  std::vector<std::thread> helpers;
  const size_t threads = env.FlushesTogether() ? std::min(kFlushThreads, fds.size()) : 1;
  for (size_t i = 1; i < threads; ++i) {
    try {
      helpers.emplace_back(flush);
    } catch (const std::system_error&) {
      break;  // no thread to be had: the calling one flushes the rest
    }
  }
  flush();
  for (std::thread& helper : helpers) helper.join();
  for (const Status& s : flushed) {
    if (!s.ok()) return s;
  }
  return Status::OK();
}

}  // namespace xbase
