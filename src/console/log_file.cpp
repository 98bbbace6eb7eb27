// The workstation's log file.
#include "console/log_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace console {

std::function<void(std::string_view)> LogFile(std::string path) {
  return [path = std::move(path)](std::string_view line) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    std::string text(line);
    text += '\n';
    // One write of the whole line: lines of two workstations sharing the file never mix.
    const ssize_t written = ::write(fd, text.data(), text.size());
    static_cast<void>(written);
    ::close(fd);
  };
}

}  // namespace console
