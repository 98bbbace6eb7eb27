// The workstation's log: lines for the administrator (what a message on row 24 leaves out, what
// recovery undid), appended to a file.
#ifndef PALUNDA_CONSOLE_LOG_FILE_H_
#define PALUNDA_CONSOLE_LOG_FILE_H_

#include <functional>
#include <string>
#include <string_view>

namespace console {

// A log (for Console::set_log) that appends each line to the file at `path`, made readable by its
// owner only when new. A line that cannot be written is dropped: the log never stops the clerk.
std::function<void(std::string_view)> LogFile(std::string path);

}  // namespace console

#endif  // PALUNDA_CONSOLE_LOG_FILE_H_
