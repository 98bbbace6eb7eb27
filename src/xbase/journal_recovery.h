// Recovery: finishing the saves of workstations that died while writing. A save journal whose lock is
// free belongs to a process that is gone; before any of our workstations writes a file it names, the
// save it describes is undone: under the same locks the save held, the bytes it overwrote go back and
// every file gets its old length again. A journal cut short while it was written (nothing was
// applied yet) is simply removed. A swap journal (xbase/file_swap.h) whose owner is gone is finished
// when it was marked done (its new files put in place of the old ones, each old one taken in exclusive
// use first) and dropped otherwise (its new files removed, the old ones never touched).
#ifndef PALUNDA_XBASE_JOURNAL_RECOVERY_H_
#define PALUNDA_XBASE_JOURNAL_RECOVERY_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "xbase/env.h"
#include "xbase/status.h"

namespace xbase {

// What recovery did with one journal.
struct RecoveredSave {
  std::string journal;              // the journal's file name
  std::string host;                 // the workstation and process that died
  uint32_t pid = 0;
  bool torn = false;                // cut short before the save changed anything: removed
  std::vector<std::string> files;   // files put back as they were before the save
  std::vector<std::string> grown;   // of those, files left longer than the save left them: others
                                    // appended after it, and that is never cut off
  bool swap = false;                // a swap journal: `files` are the files it put in place, or
  bool swapped = false;             // (when not swapped) the files whose new versions it removed
};

// Which journals a recovery looks at.
enum class RecoveryScope {
  kChanged,  // only journals that hold something (before a save: quick)
  kAll,      // also the empty journals of workstations that are gone (a session's start, dbtool)
};

// Finishes every journal in `folder` whose owner is gone and says what it did in `recovered` (empty
// journals removed are not named). Locked when a named file stays locked by someone else for a few
// seconds: the journal is kept and nothing of it is undone. A journal this process may not write (a
// folder it may only read) is left as it is.
Status RecoverFolder(const std::string& folder, RecoveryScope scope, std::vector<RecoveredSave>* recovered,
                     const std::shared_ptr<Env>& env = Env::Default());

// A save whose journal is still in a folder: not final, not undone.
struct UnfinishedSave {
  std::string journal;             // the journal's file name
  std::string host;                // the workstation and process that writes it
  uint32_t pid = 0;
  bool writing = false;            // its owner is alive and writing it now; else it died part way
  std::vector<std::string> files;  // the files it changes
};

// The saves whose journals in `folder` hold something, without touching any of them. A journal cut
// short before its save wrote anything is none.
Status FindUnfinishedSaves(const std::string& folder, std::vector<UnfinishedSave>* saves, Env& env = *Env::Default());

// One line for the message row telling the user what was undone.
std::string RecoveryNotice(const RecoveredSave& save);

}  // namespace xbase

#endif  // PALUNDA_XBASE_JOURNAL_RECOVERY_H_
