// Telling the clerk about saves that workstations which died left unfinished, as they are undone.
#ifndef PALUNDA_CONSOLE_UNFINISHED_SAVES_H_
#define PALUNDA_CONSOLE_UNFINISHED_SAVES_H_

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "xbase/journal_recovery.h"
#include "xbase/status.h"

namespace console {

// How an undone save is told.
enum class Telling {
  kHandedBack,  // the session's start: the lines go to `*told`, for the login to show beside its box
  kInPassing,   // before a save or a read: the line is left on row 24 and the work goes on
};

// Undoes the unfinished saves in `folder` (xbase/journal_recovery.h), each told in one line (on row 24
// or handed back in `*told`) and written to the log, among the files `env` (the session's). The
// session's start and every save call it. No line waits for a key.
xbase::Status RecoverUnfinishedSaves(Console& con, const std::string& folder, xbase::RecoveryScope scope,
                                     Telling telling, const std::shared_ptr<xbase::Env>& env = xbase::Env::Default(),
                                     std::vector<std::string>* told = nullptr);

}  // namespace console

#endif  // PALUNDA_CONSOLE_UNFINISHED_SAVES_H_
