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

namespace xbase {

namespace {

class RealFilesEnv : public Env {
 public:
  RealFilesEnv(FileAccess access, bool flush) : access_(access), flush_(flush) {}

  int Open(const std::string& path, int flags, unsigned mode) override {
    return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
  }
  int Stat(const std::string& path, struct stat* st) override { return ::stat(path.c_str(), st); }

  Status ListFolder(const std::string& folder, std::vector<std::string>* names) override {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return Status::IOError(folder, std::string("list: ") + std::strerror(errno));
    for (errno = 0; const dirent* entry = ::readdir(dir); errno = 0) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names->push_back(name);
    }
    const int error = errno;
    ::closedir(dir);
    return error == 0 ? Status::OK() : Status::IOError(folder, std::string("list: ") + std::strerror(error));
  }

  Status Remove(const std::string& path) override { return RemoveFile(path); }
  Status Rename(const std::string& from, const std::string& to) override { return RenameFile(from, to); }
  Status FlushFolder(const std::string& folder) override { return flush_ ? xbase::FlushFolder(folder) : Status::OK(); }

  Status Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) override {
    return ReadFully(fd, path, offset, data, size, got);
  }
  Status Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) override {
    return WriteFully(fd, path, offset, data, size);
  }
  Status Length(int fd, const std::string& path, uint64_t* length) override { return LengthOf(fd, path, length); }
  Status Truncate(int fd, const std::string& path, uint64_t size) override { return CutTo(fd, path, size); }
  Status Flush(int fd, const std::string& path) override { return flush_ ? FlushFile(fd, path) : Status::OK(); }
  void StartFlush(int fd) override {
    if (flush_) xbase::StartFlush(fd);
  }
  bool FlushesTogether() override { return flush_; }
  bool MayMap(bool shared_file_system) override { return MapsFiles(shared_file_system, access_); }
  Status MappedWrite(const std::string&) override { return Status::OK(); }

 private:
  const FileAccess access_;
  const bool flush_;
};

}  // namespace

const std::shared_ptr<Env>& Env::Default() {
  static const std::shared_ptr<Env>& kDefault = [] {
    FileAccess access = FileAccess::kAutomatic;
    const char* text = std::getenv("PALUNDA_TEST_FILE_ACCESS");
    if (text != nullptr && !ParseFileAccess(text, &access).ok()) access = FileAccess::kAutomatic;
    return RealFiles(access, true);
  }();
  return kDefault;
}

const std::shared_ptr<Env>& RealFiles(FileAccess access, bool flush) {
  static const std::shared_ptr<Env> kFiles[3][2] = {
      {std::make_shared<RealFilesEnv>(FileAccess::kAutomatic, false),
       std::make_shared<RealFilesEnv>(FileAccess::kAutomatic, true)},
      {std::make_shared<RealFilesEnv>(FileAccess::kMapped, false),
       std::make_shared<RealFilesEnv>(FileAccess::kMapped, true)},
      {std::make_shared<RealFilesEnv>(FileAccess::kDirect, false),
       std::make_shared<RealFilesEnv>(FileAccess::kDirect, true)}};
  return kFiles[static_cast<int>(access)][flush ? 1 : 0];
}

}  // namespace xbase
