// Recovery of the saves of workstations that died while writing.
#include "xbase/journal_recovery.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "xbase/file_lock.h"
#include "xbase/journal_file.h"
#include "xbase/save_journal.h"

namespace xbase {

namespace {

// How long a file another user has locked is waited for before recovery gives up for now.
constexpr int kLockTries = 60;
constexpr useconds_t kLockPause = 50000;

// Every lock byte of a file: a table's append and file locks and its records, an index's or memo's lock.
constexpr uint64_t kAllLockBytes = kLockBase + 1;

// The journals in `folder`, in name order; with kChanged only those that hold something. A folder that
// cannot be listed, or a journal whose size cannot be asked, is a failure naming it: never taken for
// a folder without unfinished saves.
Status JournalNames(Env& env, const std::string& folder, RecoveryScope scope, std::vector<std::string>* names) {
  struct stat st;
  if (env.Stat(folder, &st) != 0) {
    // No folder, no journal.
    return errno == ENOENT ? Status::OK() : Status::IOError(folder, std::string("stat: ") + std::strerror(errno));
  }
  std::vector<std::string> all;
  Status s = env.ListFolder(folder, &all);
  if (!s.ok()) return s;
  for (const std::string& name : all) {
    if (name.compare(0, kJournalPrefix.size(), kJournalPrefix) != 0) continue;
    if (scope == RecoveryScope::kChanged) {
      const std::string path = folder + "/" + name;
      if (env.Stat(path, &st) != 0) {
        if (errno == ENOENT) continue;  // finished meanwhile
        return Status::IOError(path, std::string("stat: ") + std::strerror(errno));
      }
      if (st.st_size == 0) continue;
    }
    names->push_back(name);
  }
  std::sort(names->begin(), names->end());
  return Status::OK();
}

// Takes every lock byte of each of `files`, all or none: a file another user has locked gives back
// those taken so far before the pause, so that a save waiting for them meanwhile can take them, find
// the journal claimed and leave the undoing to this recovery. Locked when they stay busy for a few
// seconds.
Status LockWholeFiles(const std::vector<std::unique_ptr<LockedFile>>& files) {
  for (int attempt = 1;; ++attempt) {
    size_t taken = 0;
    Status s;
    for (; s.ok() && taken < files.size(); ++taken) s = files[taken]->Lock(kLockBase, kAllLockBytes, true, LockWait::kTry);
    if (s.ok()) return s;
    for (size_t i = 0; i + 1 < taken; ++i) files[i]->Unlock(kLockBase, kAllLockBytes);
    if (!s.IsLocked()) return s;
    if (attempt == kLockTries) {
      return Status::Locked(files[taken - 1]->path(), "in use: the unfinished save that changed it is undone when it is free");
    }
    ::usleep(kLockPause);
  }
}

// Undoes the save of one whole journal: the files it names opened and locked, the old bytes and
// lengths put back and flushed.
Status UndoSave(const std::shared_ptr<Env>& env, const std::string& folder, const JournalContents& contents,
                RecoveredSave* save) {
  std::vector<std::unique_ptr<LockedFile>> files;
  std::vector<int> fds;
  std::vector<std::string> paths;
  for (const JournaledFile& journaled : contents.files) {
    const std::string path = journaled.name.find('/') == std::string::npos ? folder + "/" + journaled.name : journaled.name;
    std::unique_ptr<LockedFile> file;
    const Status s = LockedFile::Open(path, OpenMode::kShared, &file, env);
    if (!s.ok()) return s;
    fds.push_back(file->fd());
    paths.push_back(path);
    files.push_back(std::move(file));
  }
  const Status s = LockWholeFiles(files);
  if (!s.ok()) return s;
  for (const JournaledFile& journaled : contents.files) save->files.push_back(journaled.name);
  return UndoJournal(*env, contents, fds, paths, &save->grown);
}

// Takes the file at `path` in exclusive use, waiting a few seconds while another handle has it open;
// none when there is no file there.
Status TakeExclusive(const std::shared_ptr<Env>& env, const std::string& path, std::unique_ptr<LockedFile>* file) {
  Status s;
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    s = LockedFile::Open(path, OpenMode::kExclusive, file, env);
    if (s.IsNotFound()) return Status::OK();
    if (!s.IsInUse()) return s;
    ::usleep(kLockPause);
  }
  return Status::Locked(path, "in use: the unfinished posting that replaces it is finished when it is free");
}

std::string PathIn(const std::string& folder, const std::string& name) {
  return name.find('/') == std::string::npos ? folder + "/" + name : name;
}

// Finishes the swap of a journal marked done: each new file still beside its old one takes its
// place, the old one held in exclusive use meanwhile. Drops one not marked: its new files go.
Status RecoverSwap(const std::shared_ptr<Env>& env, const std::string& folder, const std::string& path,
                   std::string_view bytes, RecoveredSave* save) {
  SwapContents contents;
  bool complete = false;
  if (!DecodeSwap(bytes, &contents, &complete).ok()) {
    // Cut short while its list was written: no new file was made yet.
    save->torn = true;
    return env->Remove(path);
  }
  save->swap = true;
  save->swapped = complete;
  save->host = contents.host;
  save->pid = contents.pid;
  std::vector<std::unique_ptr<LockedFile>> held;
  Status s;
  for (size_t i = 0; s.ok() && i < contents.files.size(); ++i) {
    const std::string aside = PathIn(folder, contents.files[i].aside);
    if (!complete) {
      s = env->Remove(aside);
    } else if (struct stat st; env->Stat(aside, &st) == 0) {
      std::unique_ptr<LockedFile> old;
      s = TakeExclusive(env, PathIn(folder, contents.files[i].target), &old);
      if (old != nullptr) held.push_back(std::move(old));
    }
  }
  for (size_t i = 0; s.ok() && complete && i < contents.files.size(); ++i) {
    const std::string aside = PathIn(folder, contents.files[i].aside);
    if (struct stat st; env->Stat(aside, &st) == 0) s = env->Rename(aside, PathIn(folder, contents.files[i].target));
  }
  std::vector<std::string> folders = {folder};
  for (const SwappedFile& file : contents.files) {
    save->files.push_back(file.target);
    const std::string target = PathIn(folder, file.target);
    const std::string at = target.substr(0, target.find_last_of('/'));
    if (std::find(folders.begin(), folders.end(), at) == folders.end()) folders.push_back(at);
  }
  for (size_t i = 0; s.ok() && i < folders.size(); ++i) s = env->FlushFolder(folders[i]);
  // Gone, the journal never sends a later recovery after files others have since replaced.
  if (s.ok()) s = env->Remove(path);
  if (s.ok()) s = env->FlushFolder(folder);
  return s;
}

// Finishes the journal `name` if its owner is gone; `*finished` tells whether it did.
Status RecoverJournal(const std::shared_ptr<Env>& env, const std::string& folder, const std::string& name,
                      RecoveredSave* save, bool* finished) {
  *finished = false;
  const std::string path = folder + "/" + name;
  const int fd = env->Open(path, O_RDWR | O_CLOEXEC);
  // Gone: finished by another recovery. A folder this process may only read: nothing can be undone
  // from here, and nothing is written by it either.
  if (fd < 0 && (errno == ENOENT || errno == EROFS || errno == EACCES || errno == EPERM)) return Status::OK();
  if (fd < 0) return Status::IOError(path, std::string("open: ") + std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // A live owner holds its lock, another recovery its own; a name that leads elsewhere now was finished
  // by another recovery.
  bool claimed = false;
  Status s = ClaimJournalFile(*env, fd, path, &claimed);
  if (!s.ok() || !claimed) return s;
  uint64_t length = 0;
  s = env->Length(fd, path, &length);
  if (!s.ok()) return s;
  std::string bytes(static_cast<size_t>(length), '\0');
  size_t got = 0;
  s = env->Read(fd, path, 0, bytes.data(), bytes.size(), &got);
  if (!s.ok()) return s;
  bytes.resize(got);
  save->journal = name;
  if (IsSwapJournal(bytes)) {
    s = RecoverSwap(env, folder, path, bytes, save);
    *finished = s.ok();
    return s;
  }
  JournalContents contents;
  if (!DecodeJournal(bytes, &contents).ok()) {
    save->torn = !bytes.empty();
    *finished = save->torn;
    return env->Remove(path);
  }
  save->host = contents.host;
  save->pid = contents.pid;
  s = UndoSave(env, folder, contents, save);
  // Gone, the journal can never undo the save a second time over what others write next.
  if (s.ok()) s = env->Remove(path);
  if (s.ok()) s = env->FlushFolder(folder);
  *finished = s.ok();
  return s;
}

}  // namespace

Status RecoverFolder(const std::string& folder_as_given, RecoveryScope scope, std::vector<RecoveredSave>* recovered,
                     const std::shared_ptr<Env>& env) {
  std::string folder = folder_as_given;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::vector<std::string> names;
  const Status listed = JournalNames(*env, folder, scope, &names);
  if (!listed.ok()) return listed;
  for (const std::string& name : names) {
    RecoveredSave save;
    bool finished = false;
    const Status s = RecoverJournal(env, folder, name, &save, &finished);
    if (!s.ok()) return s;
    if (finished) recovered->push_back(std::move(save));
  }
  return Status::OK();
}

Status FindUnfinishedSaves(const std::string& folder_as_given, std::vector<UnfinishedSave>* saves, Env& env) {
  std::string folder = folder_as_given;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::vector<std::string> names;
  const Status listed = JournalNames(env, folder, RecoveryScope::kChanged, &names);
  if (!listed.ok()) return listed;
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    const int fd = env.Open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOENT) continue;  // finished meanwhile
      return Status::IOError(path, std::string("open: ") + std::strerror(errno));
    }
    struct Closer {
      int fd;
      ~Closer() { ::close(fd); }
    } closer{fd};
    // Asked, not taken: the owner holds its lock while it lives.
    JournalHolder holder = JournalHolder::kNobody;
    Status s = AskJournalHolder(fd, path, &holder);
    if (!s.ok()) return s;
    uint64_t length = 0;
    s = env.Length(fd, path, &length);
    if (!s.ok()) return s;
    std::string bytes(static_cast<size_t>(length), '\0');
    size_t got = 0;
    s = env.Read(fd, path, 0, bytes.data(), bytes.size(), &got);
    if (!s.ok()) return s;
    bytes.resize(got);
    JournalContents contents;
    if (!DecodeJournal(bytes, &contents).ok()) continue;
    UnfinishedSave save{name, contents.host, contents.pid, holder == JournalHolder::kOwner, {}};
    for (const JournaledFile& file : contents.files) save.files.push_back(file.name);
    saves->push_back(std::move(save));
  }
  return Status::OK();
}

std::string RecoveryNotice(const RecoveredSave& save) {
  if (save.torn) return "Jurnal simpan yang terputus sebelum menulis dihapus: " + save.journal;
  if (save.swap) {
    const std::string where = "Posting terputus di " + save.host + " (proses " + std::to_string(save.pid) + ")";
    if (save.swapped) return where + " diselesaikan: " + std::to_string(save.files.size()) + " file dipasang";
    return where + " dibatalkan: " + std::to_string(save.files.size()) + " file tidak berubah";
  }
  std::string text = "Simpan yang terputus di " + save.host + " (proses " + std::to_string(save.pid) +
                     ") dibatalkan: " + std::to_string(save.files.size()) + " file dikembalikan";
  for (const std::string& grown : save.grown) text += "; " + grown + " tidak dipotong (ditambah pengguna lain)";
  return text;
}

}  // namespace xbase
