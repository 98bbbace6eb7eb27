// Files in memory, and files that fail or lose power on a test's word.
#include "support/test_envs.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "xbase/disk_change.h"

namespace support {

using xbase::Status;

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

MemoryEnv::~MemoryEnv() {
  for (const auto& [path, fd] : files_) ::close(fd);
}

int MemoryEnv::Open(const std::string& path, int flags, unsigned /*mode*/) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    if ((flags & O_CREAT) == 0) {
      errno = ENOENT;
      return -1;
    }
    const int made = ::memfd_create(NameOf(path).c_str(), MFD_CLOEXEC);
    if (made < 0) return -1;
    it = files_.emplace(path, made).first;
  } else if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0) {
    errno = EEXIST;
    return -1;
  }
  // A new open file description of the same memory file: its locks are its own, as with a file.
  const std::string proc = "/proc/self/fd/" + std::to_string(it->second);
  const int fd = ::open(proc.c_str(), flags & ~(O_CREAT | O_EXCL));
  if (fd >= 0 && (flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int MemoryEnv::Stat(const std::string& path, struct stat* st) {
  const auto it = files_.find(path);
  if (it == files_.end()) {
    errno = ENOENT;
    return -1;
  }
  return ::fstat(it->second, st);
}

Status MemoryEnv::ListFolder(const std::string& folder, std::vector<std::string>* names) {
  for (const auto& [path, fd] : files_) {
    if (FolderOf(path) == folder) names->push_back(NameOf(path));
  }
  return Status::OK();
}

Status MemoryEnv::Remove(const std::string& path) {
  const auto it = files_.find(path);
  if (it != files_.end()) {
    ::close(it->second);
    files_.erase(it);
  }
  return Status::OK();
}

Status MemoryEnv::Rename(const std::string& from, const std::string& to) {
  const auto it = files_.find(from);
  if (it == files_.end()) return Status::IOError(to, "rename: No such file or directory");
  const int fd = it->second;
  files_.erase(it);
  Remove(to).IgnoreError();  // never fails
  files_[to] = fd;
  return Status::OK();
}

Status MemoryEnv::FlushFolder(const std::string&) { return Status::OK(); }

Status MemoryEnv::Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) {
  return xbase::ReadFully(fd, path, offset, data, size, got);
}

Status MemoryEnv::Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) {
  return xbase::WriteFully(fd, path, offset, data, size);
}

Status MemoryEnv::Length(int fd, const std::string& path, uint64_t* length) { return xbase::LengthOf(fd, path, length); }

Status MemoryEnv::Truncate(int fd, const std::string& path, uint64_t size) { return xbase::CutTo(fd, path, size); }

Status MemoryEnv::Flush(int, const std::string&) { return Status::OK(); }

void MemoryEnv::StartFlush(int) {}

bool MemoryEnv::MayMap(bool) { return false; }

Status MemoryEnv::MappedWrite(const std::string&) { return Status::OK(); }

std::string MemoryEnv::Contents(const std::string& path) const {
  const auto it = files_.find(path);
  if (it == files_.end()) return std::string();
  uint64_t length = 0;
  std::string bytes;
  size_t got = 0;
  if (xbase::LengthOf(it->second, path, &length).ok()) bytes.resize(static_cast<size_t>(length));
  if (!xbase::ReadFully(it->second, path, 0, bytes.data(), bytes.size(), &got).ok()) return std::string();
  bytes.resize(got);
  return bytes;
}

FaultingEnv::FaultingEnv(std::shared_ptr<xbase::Env> base, Writes writes) : base_(std::move(base)), writes_(writes) {}

FaultingEnv::~FaultingEnv() {
  for (auto& [identity, held] : held_) ::close(held.fd);
}

void FaultingEnv::CutPower() {
  for (auto& [identity, held] : held_) ::close(held.fd);
  held_.clear();
  for (const std::string& path : unnamed_) base_->Remove(path).IgnoreError();  // a name the folder never kept
  unnamed_.clear();
}

Status FaultingEnv::Change(const std::string& path) {
  ++changes_;
  return change_fault_ ? change_fault_(path) : Status::OK();
}

FaultingEnv::Held* FaultingEnv::FindHeld(int fd) {
  struct stat st;
  if (held_.empty() || ::fstat(fd, &st) != 0) return nullptr;
  const auto it = held_.find({static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
  return it == held_.end() ? nullptr : &it->second;
}

Status FaultingEnv::HeldFor(int fd, const std::string& path, Held** held) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return Status::IOError(path, std::string("stat: ") + std::strerror(errno));
  const Identity identity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
  auto it = held_.find(identity);
  if (it == held_.end()) {
    Held made;
    made.fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    made.path = path;
    if (made.fd < 0) return Status::IOError(path, std::string("dup: ") + std::strerror(errno));
    uint64_t length = 0;
    size_t got = 0;
    Status s = base_->Length(fd, path, &length);
    made.bytes.resize(static_cast<size_t>(length));
    if (s.ok()) s = base_->Read(fd, path, 0, made.bytes.data(), made.bytes.size(), &got);
    if (!s.ok()) {
      ::close(made.fd);
      return s;
    }
    made.bytes.resize(got);
    it = held_.emplace(identity, std::move(made)).first;
  }
  *held = &it->second;
  return Status::OK();
}

Status FaultingEnv::WriteThrough(const Identity& identity) {
  const auto it = held_.find(identity);
  if (it == held_.end()) return Status::OK();
  Held& held = it->second;
  uint64_t length = 0;
  Status s = base_->Length(held.fd, held.path, &length);
  std::string disk(static_cast<size_t>(length), '\0');
  size_t got = 0;
  if (s.ok()) s = base_->Read(held.fd, held.path, 0, disk.data(), disk.size(), &got);
  disk.resize(got);
  if (s.ok() && disk.size() > held.bytes.size()) s = base_->Truncate(held.fd, held.path, held.bytes.size());
  // Only the bytes that differ: another process may write other bytes of the file meanwhile.
  for (size_t at = 0; s.ok() && at < held.bytes.size();) {
    if (at < disk.size() && disk[at] == held.bytes[at]) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < held.bytes.size() && (end >= disk.size() || disk[end] != held.bytes[end])) ++end;
    s = base_->Write(held.fd, held.path, at, held.bytes.data() + at, end - at);
    at = end;
  }
  if (!s.ok()) return s;
  ::close(held.fd);
  held_.erase(it);
  return Status::OK();
}

int FaultingEnv::Open(const std::string& path, int flags, unsigned mode) {
  struct stat st;
  const bool made = holding() && (flags & O_CREAT) != 0 && base_->Stat(path, &st) != 0;
  const int fd = base_->Open(path, flags, mode);
  if (fd >= 0 && made) unnamed_.insert(path);
  return fd;
}

int FaultingEnv::Stat(const std::string& path, struct stat* st) {
  if (look_fault_ && !look_fault_(path).ok()) {
    errno = EIO;
    return -1;
  }
  const int result = base_->Stat(path, st);
  if (result != 0 || !holding()) return result;
  const auto it = held_.find({static_cast<uint64_t>(st->st_dev), static_cast<uint64_t>(st->st_ino)});
  if (it != held_.end()) st->st_size = static_cast<off_t>(it->second.bytes.size());
  return result;
}

Status FaultingEnv::ListFolder(const std::string& folder, std::vector<std::string>* names) {
  if (look_fault_) {
    const Status s = look_fault_(folder);
    if (!s.ok()) return s;
  }
  return base_->ListFolder(folder, names);
}

Status FaultingEnv::Remove(const std::string& path) {
  Status s = Change(path);
  if (s.ok()) s = base_->Remove(path);
  if (s.ok()) unnamed_.erase(path);
  return s;
}

Status FaultingEnv::Rename(const std::string& from, const std::string& to) {
  Status s = Change(to);
  if (s.ok()) s = base_->Rename(from, to);
  if (s.ok() && unnamed_.erase(from) != 0) unnamed_.insert(to);
  return s;
}

Status FaultingEnv::FlushFolder(const std::string& folder) {
  Status s = Change(folder);
  if (s.ok()) s = base_->FlushFolder(folder);
  if (!s.ok()) return s;
  for (auto it = unnamed_.begin(); it != unnamed_.end();) {
    it = FolderOf(*it) == folder ? unnamed_.erase(it) : std::next(it);
  }
  return s;
}

Status FaultingEnv::Read(int fd, const std::string& path, uint64_t offset, void* data, size_t size, size_t* got) {
  ++reads_;
  if (read_fault_) {
    const Status s = read_fault_(path);
    if (!s.ok()) return s;
  }
  const Held* held = FindHeld(fd);
  if (held == nullptr) return base_->Read(fd, path, offset, data, size, got);
  *got = offset >= held->bytes.size() ? 0 : std::min<size_t>(size, held->bytes.size() - static_cast<size_t>(offset));
  if (*got > 0) std::memcpy(data, held->bytes.data() + offset, *got);
  return Status::OK();
}

Status FaultingEnv::Write(int fd, const std::string& path, uint64_t offset, const void* data, size_t size) {
  Status s = Change(path);
  if (!s.ok()) return s;
  if (!holding()) return base_->Write(fd, path, offset, data, size);
  Held* held = nullptr;
  s = HeldFor(fd, path, &held);
  if (!s.ok()) return s;
  if (held->bytes.size() < offset + size) held->bytes.resize(static_cast<size_t>(offset + size), '\0');
  std::memcpy(held->bytes.data() + offset, data, size);
  return s;
}

Status FaultingEnv::Length(int fd, const std::string& path, uint64_t* length) {
  if (look_fault_) {
    const Status s = look_fault_(path);
    if (!s.ok()) return s;
  }
  const Held* held = FindHeld(fd);
  if (held == nullptr) return base_->Length(fd, path, length);
  *length = held->bytes.size();
  return Status::OK();
}

Status FaultingEnv::Truncate(int fd, const std::string& path, uint64_t size) {
  Status s = Change(path);
  if (!s.ok()) return s;
  if (!holding()) return base_->Truncate(fd, path, size);
  Held* held = nullptr;
  s = HeldFor(fd, path, &held);
  if (s.ok()) held->bytes.resize(static_cast<size_t>(size), '\0');
  return s;
}

Status FaultingEnv::Flush(int fd, const std::string& path) {
  Status s = Change(path);
  if (!s.ok()) return s;
  struct stat st;
  if (holding() && ::fstat(fd, &st) == 0) s = WriteThrough({static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
  return s.ok() ? base_->Flush(fd, path) : s;
}

// Write-back begun makes nothing durable: only a flush does.
void FaultingEnv::StartFlush(int fd) {
  if (!holding()) base_->StartFlush(fd);
}

bool FaultingEnv::MayMap(bool shared_file_system) { return !holding() && base_->MayMap(shared_file_system); }

// Only a file whose writes are not held is mapped.
Status FaultingEnv::MappedWrite(const std::string& path) {
  const Status s = Change(path);
  return s.ok() ? base_->MappedWrite(path) : s;
}

}  // namespace support
