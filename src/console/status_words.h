// The words a clerk reads for a failed status. The runtime words its faults in English, for the log
// and the tools ("MASTCUS.dbf: record 1 is locked by another user"); the screens say them in the
// system's language, naming the file, and keep the English in the workstation's log. A status
// already in the system's own words (a refusal of a check) passes as it is.
#ifndef PALUNDA_CONSOLE_STATUS_WORDS_H_
#define PALUNDA_CONSOLE_STATUS_WORDS_H_

#include <string>
#include <string_view>

#include "console/console.h"
#include "xbase/status.h"

namespace console {

// The clerk's words for a failed status (empty for OK); when they leave the runtime's detail out, that
// detail goes to the console's log.
std::string ClerkText(Console& con, const xbase::Status& status);

// Shows a failed status on row 24 in the clerk's words and waits for a key (PESAN); OK shows nothing.
void ShowStatus(Console& con, const xbase::Status& status);

// The refusal of a write to the file at `path`, in a folder this workstation may only read.
std::string ReadOnlyFolderText(std::string_view path);

}  // namespace console

#endif  // PALUNDA_CONSOLE_STATUS_WORDS_H_
