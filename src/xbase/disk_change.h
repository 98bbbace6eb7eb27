// The system calls behind the real files (xbase/env.h): positioned reads and writes, cuts, flushes,
// removals and renames of files by descriptor or path. Everything else reaches files through an Env.
#ifndef PALUNDA_XBASE_DISK_CHANGE_H_
#define PALUNDA_XBASE_DISK_CHANGE_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "xbase/status.h"

namespace xbase {

// Writes all `size` bytes at `offset` of the open file `fd` (named `path` in errors).
Status WriteFully(int fd, const std::string& path, uint64_t offset, const void* data, size_t size);
// Reads up to `size` bytes at `offset`; `*got` tells how many the file had.
Status ReadFully(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got);
// Cuts or extends the file to `size` bytes.
Status CutTo(int fd, const std::string& path, uint64_t size);
// Makes what was written to the file durable (fdatasync).
Status FlushFile(int fd, const std::string& path);
// Starts writing what was written to the file to the disk without waiting, so that the flushes of
// several files that follow wait together; where the file system cannot, the flush does it all.
void StartFlush(int fd);
// Makes the names in a folder durable (fsync of the folder).
Status FlushFolder(const std::string& folder);
// Removes a file; a file already gone is no error.
Status RemoveFile(const std::string& path);
// Gives the file `from` the name `to` in one step, in place of any file of that name.
Status RenameFile(const std::string& from, const std::string& to);
// The file's length.
Status LengthOf(int fd, const std::string& path, uint64_t* length);

}  // namespace xbase

#endif  // PALUNDA_XBASE_DISK_CHANGE_H_
