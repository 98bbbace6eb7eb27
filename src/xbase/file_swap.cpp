// New files put in place of old ones together, through a swap journal.
#include "xbase/file_swap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "xbase/flush_files.h"
#include "xbase/journal_file.h"

namespace xbase {

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A path as the journal in `folder` names it: without the folder when it sits there.
std::string NameIn(const std::string& folder, const std::string& path) {
  return FolderOf(path) == folder ? path.substr(path.find_last_of('/') + 1) : path;
}

// Makes each file durable (xbase/flush_files.h).
Status FlushAll(Env& env, const std::vector<std::string>& paths) {
  std::vector<int> fds;
  Status s;
  for (const std::string& path : paths) {
    const int fd = env.Open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      s = Status::IOError(path, std::string("open: ") + std::strerror(errno));
      break;
    }
    fds.push_back(fd);
  }
  if (s.ok()) s = FlushFiles(env, fds, paths);
  for (const int fd : fds) ::close(fd);
  return s;
}

}  // namespace

Status FileSwap::Begin(const std::vector<std::string>& targets, std::unique_ptr<FileSwap>* swap,
                       std::vector<std::string>* asides, const std::shared_ptr<Env>& env) {
  asides->clear();
  if (targets.empty()) return Status::InvalidArgument("file swap", "no file to replace");
  const std::string folder = FolderOf(targets.front());
  std::unique_ptr<FileSwap> made(new FileSwap());
  made->env_ = env;
  Status s = CreateJournalFile(*env, folder, &made->fd_, &made->journal_);
  if (!s.ok()) return s;
  // The new files take the journal's own number: no two swaps of this machine meet.
  const std::string stem = "palunda-new-" + made->journal_.substr(made->journal_.find_last_of('/') + 1 + kJournalPrefix.size());
  SwapContents contents;
  contents.host = JournalHostName();
  contents.pid = static_cast<uint32_t>(::getpid());
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string aside = FolderOf(targets[i]) + "/" + stem + "-" + std::to_string(i);
    contents.files.push_back({NameIn(folder, aside), NameIn(folder, targets[i])});
    made->targets_.push_back(targets[i]);
    made->asides_.push_back(aside);
  }
  made->dropped_.assign(targets.size(), false);
  made->encoded_ = EncodeSwap(contents);
  s = env->Write(made->fd_, made->journal_, 0, made->encoded_.data(), made->encoded_.size());
  if (s.ok()) s = env->Flush(made->fd_, made->journal_);
  if (!s.ok()) return s;
  *asides = made->asides_;
  *swap = std::move(made);
  return Status::OK();
}

FileSwap::~FileSwap() {
  if (!done_) Discard();
  if (fd_ >= 0) ::close(fd_);
}

void FileSwap::Discard() {
  // The old files were never touched; new files and journal go, the journal last: while it is there a
  // recovery would remove what is left of them.
  for (size_t i = 0; i < asides_.size(); ++i) {
    if (!dropped_[i]) env_->Remove(asides_[i]).IgnoreError();  // left for recovery when it fails
  }
  if (env_->Remove(journal_).ok()) env_->FlushFolder(FolderOf(journal_)).IgnoreError();
}

Status FileSwap::Drop(size_t i) {
  if (i >= asides_.size() || dropped_[i]) return Status::OK();
  dropped_[i] = true;
  return env_->Remove(asides_[i]);
}

Status FileSwap::Commit() {
  std::vector<std::string> placed;
  for (size_t i = 0; i < asides_.size(); ++i) {
    if (!dropped_[i]) placed.push_back(asides_[i]);
  }
  Status s = FlushAll(*env_, placed);
  // The new files' names must be durable before the mark that sends recovery looking for them.
  for (size_t i = 0; s.ok() && i < asides_.size(); ++i) {
    if (i == 0 || FolderOf(asides_[i]) != FolderOf(asides_[i - 1])) s = env_->FlushFolder(FolderOf(asides_[i]));
  }
  const std::string mark = SwapCompleteMark(encoded_);
  if (s.ok()) s = env_->Write(fd_, journal_, encoded_.size(), mark.data(), mark.size());
  if (s.ok()) s = env_->Flush(fd_, journal_);
  if (!s.ok()) {
    // Whatever part of the mark reached the file does not check out: recovery would drop the swap.
    if (env_->Truncate(fd_, journal_, encoded_.size()).ok()) return s;
    done_ = true;  // the mark may stand: finishing or dropping is recovery's now
    return Status::IOError(journal_, "the new files could not be put in place: " + s.message() +
                                         "; the next start finishes or drops them");
  }
  done_ = true;
  for (size_t i = 0; s.ok() && i < asides_.size(); ++i) {
    if (!dropped_[i]) s = env_->Rename(asides_[i], targets_[i]);
  }
  for (size_t i = 0; s.ok() && i < targets_.size(); ++i) {
    if (i == 0 || FolderOf(targets_[i]) != FolderOf(targets_[i - 1])) s = env_->FlushFolder(FolderOf(targets_[i]));
  }
  if (s.ok()) s = env_->Remove(journal_);
  if (s.ok()) s = env_->FlushFolder(FolderOf(journal_));
  if (!s.ok()) {
    return Status::IOError(journal_, "the new files were not all put in place: " + s.message() +
                                         "; the next start finishes it");
  }
  return s;
}

}  // namespace xbase
