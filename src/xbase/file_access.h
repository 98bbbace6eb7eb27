// How the pages of data files are reached: through memory maps, or only by positioned reads and writes.
//
// A map is fast and, on a local disk, always agrees with what other processes write, since both go
// through one page cache. On a network or user-space file system (NFS, SMB/CIFS, FUSE, ...) each
// workstation has its own cache: a map there shows what that machine last fetched, not what another
// workstation wrote, and many such mounts refuse maps altogether. There files are reached only by
// pread and pwrite, whose results the locks keep current.
#ifndef PALUNDA_XBASE_FILE_ACCESS_H_
#define PALUNDA_XBASE_FILE_ACCESS_H_

#include <string_view>

#include "xbase/status.h"

namespace xbase {

enum class FileAccess {
  kAutomatic,  // maps on local file systems, positioned reads and writes elsewhere
  kMapped,     // maps wherever the file system allows them
  kDirect,     // positioned reads and writes only, never a map
};

// Reads "automatic", "mapped" or "direct" (any case); InvalidArgument for anything else.
Status ParseFileAccess(std::string_view text, FileAccess* access);

// Whether the open file `fd` lies where other machines may change it behind this one's page cache: a
// network or user-space file system, or one that cannot say what it is.
bool OnSharedFileSystem(int fd);
// Whether a file is reached through maps as `access` (Palunda.ini [Storage] Access) says: when
// automatic, where its file system is not shared with other machines (OnSharedFileSystem). The real
// files (xbase/env.h) ask it.
bool MapsFiles(bool shared_file_system, FileAccess access);

}  // namespace xbase

#endif  // PALUNDA_XBASE_FILE_ACCESS_H_
