// The real files: the Env of the programs.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "xbase/disk_change.h"
#include "xbase/env.h"
#include "xbase/write_faults.h"

namespace xbase {

namespace {

class RealFilesEnv : public Env {
 public:
  // `follow`: the process-wide switches decide instead of `access` and `flush`.
  RealFilesEnv(FileAccess access, bool flush, bool follow) : access_(access), flush_(flush), follow_(follow) {}

  int Open(const std::string& path, int flags, unsigned mode) override {
    return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
  }
  int Stat(const std::string& path, struct stat* st) override { return ::stat(path.c_str(), st); }

  Status ListFolder(const std::string& folder, std::vector<std::string>* names) override {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return Status::IOError(folder, std::string("list: ") + std::strerror(errno));
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names->push_back(name);
    }
    ::closedir(dir);
    return Status::OK();
  }

  Status Remove(const std::string& path) override {
    Status s = BeforeDiskChange(path);
    return s.ok() ? RemoveFile(path) : s;
  }
  Status Rename(const std::string& from, const std::string& to) override {
    Status s = BeforeDiskChange(to);
    return s.ok() ? RenameFile(from, to) : s;
  }
  Status FlushFolder(const std::string& folder) override {
    if (!flushing()) return Status::OK();
    Status s = BeforeDiskChange(folder);
    return s.ok() ? xbase::FlushFolder(folder) : s;
  }

  Status Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) override {
    return ReadFully(fd, path, offset, data, size, got);
  }
  Status Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) override {
    Status s = BeforeDiskChange(path);
    return s.ok() ? WriteFully(fd, path, offset, data, size) : s;
  }
  Status Length(int fd, const std::string& path, uint64_t* length) override { return LengthOf(fd, path, length); }
  Status Truncate(int fd, const std::string& path, uint64_t size) override {
    Status s = BeforeDiskChange(path);
    return s.ok() ? CutTo(fd, path, size) : s;
  }
  Status Flush(int fd, const std::string& path) override {
    if (!flushing()) return Status::OK();
    Status s = BeforeDiskChange(path);
    return s.ok() ? FlushFile(fd, path) : s;
  }
  Status FlushFileSystem(int fd, const std::string& path) override {
    if (!flushing()) return Status::OK();
    Status s = BeforeDiskChange(path);
    return s.ok() ? xbase::FlushFileSystem(fd, path) : s;
  }
  bool MayMap(int fd) override { return MapsFileAt(fd, follow_ ? FileAccessSetting() : access_); }

 private:
  bool flushing() const { return follow_ ? Flushing() : flush_; }

  const FileAccess access_;
  const bool flush_;
  const bool follow_;
};

}  // namespace

const std::shared_ptr<Env>& Env::Default() {
  static const std::shared_ptr<Env> kDefault = std::make_shared<RealFilesEnv>(FileAccess::kAutomatic, true, true);
  return kDefault;
}

const std::shared_ptr<Env>& RealFiles(FileAccess access, bool flush) {
  static const std::shared_ptr<Env> kFiles[3][2] = {
      {std::make_shared<RealFilesEnv>(FileAccess::kAutomatic, false, false),
       std::make_shared<RealFilesEnv>(FileAccess::kAutomatic, true, false)},
      {std::make_shared<RealFilesEnv>(FileAccess::kMapped, false, false),
       std::make_shared<RealFilesEnv>(FileAccess::kMapped, true, false)},
      {std::make_shared<RealFilesEnv>(FileAccess::kDirect, false, false),
       std::make_shared<RealFilesEnv>(FileAccess::kDirect, true, false)}};
  return kFiles[static_cast<int>(access)][flush ? 1 : 0];
}

}  // namespace xbase
