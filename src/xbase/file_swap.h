// FileSwap: new files made whole beside the files they replace, then put in their places together, so
// that whatever happens every one of them is as before or every one as after.
//
// Its journal (xbase/journal_file.h), beside the first file replaced, lists each new file and the file
// it replaces and is made durable before any new file is made. Once every new file is whole and
// durable, a mark saying so is added to the journal and made durable: from then on the swap is done,
// whatever happens. Then each new file is renamed over its old one and the journal removed. Recovery
// (xbase/journal_recovery.h) removes the new files of a swap whose owner died before the mark, and
// finishes the renames of one that died after it.
//
// The new files are named "palunda-new-HOST-PID-N-K", names old workstations never open. Whoever
// makes them holds the old files in exclusive use from before the first is made until after the
// renames, so that no other workstation has an old file open when its new one takes its name.
#ifndef PALUNDA_XBASE_FILE_SWAP_H_
#define PALUNDA_XBASE_FILE_SWAP_H_

#include <memory>
#include <string>
#include <vector>

#include "xbase/env.h"
#include "xbase/status.h"

namespace xbase {

class FileSwap {
 public:
  // Starts a swap of the files `targets` (paths; a file need not be there yet): `asides` gets the
  // path of each one's new file, in its folder, to be made by the caller.
  // Among the files `env`.
  static Status Begin(const std::vector<std::string>& targets, std::unique_ptr<FileSwap>* swap,
                      std::vector<std::string>* asides, const std::shared_ptr<Env>& env = Env::Default());
  // Removes the new files not put in place, and the journal, unless Commit finished or left it to
  // recovery.
  ~FileSwap();
  FileSwap(const FileSwap&) = delete;
  FileSwap& operator=(const FileSwap&) = delete;

  // The new file of target `i` is not wanted after all: removed now, its old file stays.
  Status Drop(size_t i);
  // Makes every new file durable, marks the swap done, puts each new file in place of its target (in
  // the order of the targets) and removes the journal. A failure before the mark leaves every old file as it was; one after it
  // leaves the rest of the renames to recovery, and says so.
  Status Commit();

 private:
  FileSwap() = default;
  void Discard();

  std::shared_ptr<Env> env_;
  int fd_ = -1;
  std::string journal_;
  std::string encoded_;
  std::vector<std::string> targets_;
  std::vector<std::string> asides_;
  std::vector<bool> dropped_;
  bool done_ = false;  // committed, or left to recovery
};

}  // namespace xbase

#endif  // PALUNDA_XBASE_FILE_SWAP_H_
