// An index file written aside under a temporary name and put in place of the old one in one rename.
#include "xbase/new_index_file.h"

#include <memory>
#include <utility>

#include "xbase/file_lock.h"

namespace xbase {

NewIndexFile::NewIndexFile(std::string path, std::shared_ptr<Env> env)
    : path_(std::move(path)), temp_(path_ + ".new"), env_(std::move(env)) {}

NewIndexFile::~NewIndexFile() {
  if (!placed_) env_->Remove(temp_).IgnoreError();  // a stale ".new" file is made anew next time
}

Status NewIndexFile::Write(const std::vector<uint8_t>& pages) {
  std::unique_ptr<LockedFile> file;
  Status s = LockedFile::Create(temp_, &file, env_);
  if (!s.ok()) return s;
  s = file->WriteAt(0, pages.data(), pages.size());
  if (s.ok()) s = env_->Flush(file->fd(), temp_);
  return s;
}

Status NewIndexFile::PutInPlace() {
  const Status s = env_->Rename(temp_, path_);
  if (!s.ok()) return s;
  placed_ = true;
  return Status::OK();
}

}  // namespace xbase
