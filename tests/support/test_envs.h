// Files for tests to hand a session or a table (xbase/env.h) in place of the real ones:
// - MemoryEnv: files that live only in memory (each an anonymous memory file, so that the locks and
//   maps of the file layer work on it as on any file), gone with the Env;
// - FaultingEnv: another Env's files, whose changes and reads fail when the test says, and which can
//   keep every write from the disk until its file is flushed, so that a power cut (CutPower) loses
//   exactly what an unflushed disk would: each file holds what its last flush left, and a file made
//   since its folder was last flushed is gone. Removals and renames are taken as durable at once.
#ifndef PALUNDA_TESTS_SUPPORT_TEST_ENVS_H_
#define PALUNDA_TESTS_SUPPORT_TEST_ENVS_H_

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "xbase/env.h"

namespace support {

class MemoryEnv : public xbase::Env {
 public:
  MemoryEnv() = default;
  MemoryEnv(const MemoryEnv&) = delete;
  MemoryEnv& operator=(const MemoryEnv&) = delete;
  ~MemoryEnv() override;

  int Open(const std::string& path, int flags, unsigned mode = 0666) override;
  int Stat(const std::string& path, struct stat* st) override;
  xbase::Status ListFolder(const std::string& folder, std::vector<std::string>* names) override;
  xbase::Status Remove(const std::string& path) override;
  xbase::Status Rename(const std::string& from, const std::string& to) override;
  xbase::Status FlushFolder(const std::string& folder) override;
  xbase::Status Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) override;
  xbase::Status Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) override;
  xbase::Status Length(int fd, const std::string& path, uint64_t* length) override;
  xbase::Status Truncate(int fd, const std::string& path, uint64_t size) override;
  xbase::Status Flush(int fd, const std::string& path) override;
  void StartFlush(int fd) override;
  bool MayMap(bool shared_file_system) override;
  xbase::Status MappedWrite(const std::string& path) override;

  // The bytes of the file at `path`; empty when there is none.
  std::string Contents(const std::string& path) const;

 private:
  std::map<std::string, int> files_;  // each path's memory file, kept open
};

class FaultingEnv : public xbase::Env {
 public:
  // Told the path before each change or read; a failure is the change's or the read's result.
  using Fault = std::function<xbase::Status(const std::string& path)>;

  enum class Writes {
    kThrough,           // every write reaches the files at once: a process killed loses nothing written
    kHeldUntilFlushed,  // writes reach the files only when flushed: a power cut loses the rest
  };

  explicit FaultingEnv(std::shared_ptr<xbase::Env> base, Writes writes = Writes::kThrough);
  FaultingEnv(const FaultingEnv&) = delete;
  FaultingEnv& operator=(const FaultingEnv&) = delete;
  ~FaultingEnv() override;

  // A change is a write, a cut, a flush of a file or a folder, a removal or a rename.
  void set_change_fault(Fault fault) { change_fault_ = std::move(fault); }
  void set_read_fault(Fault fault) { read_fault_ = std::move(fault); }
  // A look is a listing of a folder, a file's stat or a file's length: a failed stat gives -1 with
  // errno EIO.
  void set_look_fault(Fault fault) { look_fault_ = std::move(fault); }
  // Changes and reads asked for so far, failed ones included.
  int changes() const { return changes_; }
  int reads() const { return reads_; }

  // The power goes: what was not flushed is lost (see above). Only a process about to end calls it:
  // what it believes it wrote is no longer there.
  void CutPower();

  int Open(const std::string& path, int flags, unsigned mode = 0666) override;
  int Stat(const std::string& path, struct stat* st) override;
  xbase::Status ListFolder(const std::string& folder, std::vector<std::string>* names) override;
  xbase::Status Remove(const std::string& path) override;
  xbase::Status Rename(const std::string& from, const std::string& to) override;
  xbase::Status FlushFolder(const std::string& folder) override;
  xbase::Status Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) override;
  xbase::Status Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) override;
  xbase::Status Length(int fd, const std::string& path, uint64_t* length) override;
  xbase::Status Truncate(int fd, const std::string& path, uint64_t size) override;
  xbase::Status Flush(int fd, const std::string& path) override;
  void StartFlush(int fd) override;
  bool MayMap(bool shared_file_system) override;
  xbase::Status MappedWrite(const std::string& path) override;

 private:
  // A file whose writes are held: the whole of it as this process sees it.
  struct Held {
    int fd = -1;  // a descriptor of its own
    std::string path;
    std::string bytes;
  };
  using Identity = std::pair<uint64_t, uint64_t>;  // device and inode

  bool holding() const { return writes_ == Writes::kHeldUntilFlushed; }
  xbase::Status Change(const std::string& path);
  // The held image of the open file `fd`, read from it when first asked for.
  xbase::Status HeldFor(int fd, const std::string& path, Held** held);
  Held* FindHeld(int fd);
  // Writes the image to the file where it differs, gives the file its length, and stops holding it.
  xbase::Status WriteThrough(const Identity& identity);

  std::shared_ptr<xbase::Env> base_;
  Writes writes_;
  Fault change_fault_;
  Fault read_fault_;
  Fault look_fault_;
  std::atomic<int> changes_ = 0;  // flushes may come from several threads at once
  std::atomic<int> reads_ = 0;
  std::map<Identity, Held> held_;
  std::set<std::string> unnamed_;  // files made since their folder was last flushed
};

}  // namespace support

#endif  // PALUNDA_TESTS_SUPPORT_TEST_ENVS_H_
