// The mark of a head-office import under way: a small file in the data folder holding the set's
// folder, locked by its importer while the import runs.
#include "frame/import_mark.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace frame {
namespace {

constexpr std::string_view kMarkPrefix = "palunda-import-";

xbase::Status SystemError(const std::string& path, std::string_view what) {
  return xbase::Status::IOError(path, std::string(what) + ": " + std::strerror(errno));
}

// The lock over the whole mark, taken without waiting or only asked about.
struct flock WholeFile() {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return lock;
}

xbase::Status FlushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return SystemError(folder, "open");
  // Some file systems (a few network ones) cannot flush a folder; the names still reach the server.
  const bool flushed = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  const xbase::Status s = flushed ? xbase::Status::OK() : SystemError(folder, "flush");
  ::close(fd);
  return s;
}

// The marks in `folder` whose importers are gone, with the sets they name.
struct Mark {
  std::string path;
  std::string source;
};
xbase::Status DeadMarks(const std::string& folder, std::vector<Mark>* marks) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return SystemError(folder, "open");
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    if (std::string_view(entry->d_name).starts_with(kMarkPrefix)) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;  // finished meanwhile
    struct flock owner = WholeFile();
    const bool alive = ::fcntl(fd, F_OFD_GETLK, &owner) == 0 && owner.l_type != F_UNLCK;
    std::string source(4096, '\0');
    const ssize_t got = ::read(fd, source.data(), source.size());
    ::close(fd);
    if (alive || got < 0) continue;
    source.resize(static_cast<size_t>(got));
    while (!source.empty() && (source.back() == '\n' || source.back() == '\r')) source.pop_back();
    marks->push_back(Mark{path, source});
  }
  return xbase::Status::OK();
}

}  // namespace

ImportMark::~ImportMark() {
  if (fd_ >= 0) ::close(fd_);
}

xbase::Status ImportMark::Begin(const std::string& folder, const std::string& source, const std::string& workstation) {
  folder_ = folder;
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  source_ = source;
  std::string name(kMarkPrefix);
  for (const char c : workstation) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  name += "-" + std::to_string(::getpid());
  path_ = folder_ + "/" + name;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) return SystemError(path_, "create");
  struct flock lock = WholeFile();
  const std::string text = source + "\n";
  xbase::Status s;
  if (::fcntl(fd_, F_OFD_SETLK, &lock) != 0) s = SystemError(path_, "lock");
  if (s.ok() && ::write(fd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    s = SystemError(path_, "write");
  }
  if (s.ok() && ::fsync(fd_) != 0) s = SystemError(path_, "flush");
  if (s.ok()) s = FlushFolder(folder_);
  if (!s.ok()) {
    // No import runs without its mark, and no half-written mark tells of one.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
  return s;
}

xbase::Status ImportMark::Finish() {
  if (fd_ < 0) return xbase::Status::OK();
  std::vector<Mark> marks;
  xbase::Status s = DeadMarks(folder_, &marks);
  for (const Mark& mark : marks) {
    if (s.ok() && mark.source == source_ && ::unlink(mark.path.c_str()) != 0 && errno != ENOENT) {
      s = SystemError(mark.path, "remove");
    }
  }
  if (s.ok() && ::unlink(path_.c_str()) != 0 && errno != ENOENT) s = SystemError(path_, "remove");
  if (s.ok()) s = FlushFolder(folder_);
  ::close(fd_);
  fd_ = -1;
  return s;
}

std::string LiveTablesFolder(const xbase::Session& tables) {
  const std::vector<std::string>& folders = tables.search_path().folders();
  return folders.empty() ? "." : folders.front();
}

xbase::Status UnfinishedImports(const std::string& folder_as_given, std::vector<std::string>* sources) {
  std::string folder = folder_as_given;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::vector<Mark> marks;
  const xbase::Status s = DeadMarks(folder, &marks);
  for (const Mark& mark : marks) {
    if (std::find(sources->begin(), sources->end(), mark.source) == sources->end()) sources->push_back(mark.source);
  }
  return s;
}

std::string UnfinishedImportNotice(const std::string& source) {
  return "Impor data dari " + source + " belum selesai: jalankan lagi";
}

}  // namespace frame
