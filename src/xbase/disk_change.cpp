// The system calls behind the real files.
#include "xbase/disk_change.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>


namespace xbase {

namespace {

Status Errno(const std::string& path, const char* what) {
  return Status::IOError(path, std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

Status WriteFully(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, static_cast<const char*>(data) + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Errno(path, "write");
    }
    done += static_cast<size_t>(n);
  }
  return Status::OK();
}

Status ReadFully(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, static_cast<char*>(data) + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Errno(path, "read");
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  *got = done;
  return Status::OK();
}

Status CutTo(int fd, const std::string& path, uint64_t size) {
  if (::ftruncate(fd, static_cast<off_t>(size)) != 0) return Errno(path, "truncate");
  return Status::OK();
}

Status FlushFile(int fd, const std::string& path) {
  while (::fdatasync(fd) != 0) {
    if (errno != EINTR) return Errno(path, "flush");
  }
  return Status::OK();
}

void StartFlush(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

Status FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Errno(folder, "open");
  // Some file systems (a few network ones) cannot flush a folder; the names still reach the server.
  const bool flushed = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
  const int error = errno;
  ::close(fd);
  if (!flushed) return Status::IOError(folder, std::string("flush: ") + std::strerror(error));
  return Status::OK();
}

Status RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Errno(path, "remove");
  return Status::OK();
}

Status RenameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Errno(to, "rename");
  return Status::OK();
}

Status LengthOf(int fd, const std::string& path, uint64_t* length) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return Errno(path, "stat");
  *length = static_cast<uint64_t>(st.st_size);
  return Status::OK();
}

}  // namespace xbase
