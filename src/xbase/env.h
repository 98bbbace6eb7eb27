// Env: what the file layer asks of the operating system, in one place, so that a session can be handed
// files that are not the real ones. The real files (RealFiles) are the only Env of the programs; tests
// hand a session files in memory or files that fail and lose what was not flushed when the power goes
// (tests/support/test_envs.h).
//
// Descriptors are real in every Env: the byte-range and open-mode locks are taken on them directly
// (other processes and other machines must see them), and a file's identity is what fstat says.
// Everything that reads, writes, sizes, cuts, flushes, names or maps a file asks the Env.
#ifndef PALUNDA_XBASE_ENV_H_
#define PALUNDA_XBASE_ENV_H_

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "xbase/file_access.h"
#include "xbase/status.h"

namespace xbase {

class Env {
 public:
  // The real files, maps on local disks and every save flushed; PALUNDA_TEST_FILE_ACCESS (automatic,
  // mapped or direct) changes how they are reached, for the test runs on positioned reads.
  static const std::shared_ptr<Env>& Default();

  virtual ~Env() = default;

  // Files by name, as open(2) and stat(2) do: a descriptor (or 0), else -1 with errno set.
  virtual int Open(const std::string& path, int flags, unsigned mode = 0666) = 0;
  virtual int Stat(const std::string& path, struct stat* st) = 0;
  // The names in `folder` (without "." and "..").
  virtual Status ListFolder(const std::string& folder, std::vector<std::string>* names) = 0;
  // Removes a file; a file already gone is no error.
  virtual Status Remove(const std::string& path) = 0;
  // Gives the file `from` the name `to` in one step, in place of any file of that name.
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  // Makes the names in a folder durable (fsync of the folder), when saves flush.
  virtual Status FlushFolder(const std::string& folder) = 0;

  // An open file, by the descriptor this Env gave and its path (for errors).
  // Reads up to `size` bytes at `offset`; `*got` tells how many the file had.
  virtual Status Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) = 0;
  // Writes all `size` bytes at `offset`.
  virtual Status Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) = 0;
  virtual Status Length(int fd, const std::string& path, uint64_t* length) = 0;
  // Cuts or extends the file to `size` bytes.
  virtual Status Truncate(int fd, const std::string& path, uint64_t size) = 0;
  // Makes what was written to the file durable (fdatasync), when saves flush.
  virtual Status Flush(int fd, const std::string& path) = 0;
  // Starts writing what was written to the file to the disk without waiting, when saves flush, so
  // that the flushes of several files that follow wait together.
  virtual void StartFlush(int fd) = 0;
  // Whether flushes of several files may run at once, from several threads: each then waits on the
  // disk beside the others. Only the real files say yes; the files of tests keep one order of changes.
  virtual bool FlushesTogether() { return false; }
  // Whether a file may be read through a map, given whether it lies on a shared file system
  // (OnSharedFileSystem, asked once at its open): only the real files' bytes are in a map.
  virtual bool MayMap(bool shared_file_system) = 0;
  // Told before bytes are written through the map of a file it let be mapped: a change on disk as a
  // write is; a failure stops it.
  virtual Status MappedWrite(const std::string& path) = 0;
};

// The real files reached as `access` says, flushed when `flush` (Palunda.ini [Storage]): without
// flushes a save survives its program being killed but not the machine losing power. One lasting
// instance per choice.
const std::shared_ptr<Env>& RealFiles(FileAccess access, bool flush);

}  // namespace xbase

#endif  // PALUNDA_XBASE_ENV_H_
