// IniFile: a settings file of sections holding key=value pairs, in the standard writer's layout.
#include "xbase/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "xbase/file_lock.h"

namespace xbase {
namespace {

constexpr std::string_view kStartComment = "; Start comment";
constexpr std::string_view kEndComment = "; End comment";

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

bool CommentLine(std::string_view text) { return TrimBlanks(text).starts_with(';'); }
bool BlankLine(std::string_view text) { return TrimBlanks(text).empty(); }

Status SystemError(const std::string& path, std::string_view what) {
  return Status::IOError(path, std::string(what) + ": " + std::strerror(errno));
}

// Writes all of `text` to `fd`.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

IniFile::IniFile() {
  lines_.push_back(Line{Kind::kOther, std::string(kStartComment), {}, {}});
  lines_.push_back(Line{Kind::kOther, std::string(kEndComment), {}, {}});
}

IniFile IniFile::Parse(std::string_view text) {
  IniFile ini;
  ini.lines_.clear();
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    Line line{Kind::kOther, std::string(raw), {}, {}};
    const std::string_view trimmed = TrimBlanks(raw);
    const std::size_t close = trimmed.find(']');
    const std::size_t eq = trimmed.find('=');
    if (trimmed.empty() || trimmed.front() == ';') {
      // a comment or a blank line
    } else if (trimmed.front() == '[' && close != std::string_view::npos) {
      line.kind = Kind::kHeader;
      line.name = TrimBlanks(trimmed.substr(1, close - 1));
    } else if (eq != std::string_view::npos && !TrimBlanks(trimmed.substr(0, eq)).empty()) {
      // A line without a name, such as the tail of a value cut by a line feed, carries nothing.
      line.kind = Kind::kEntry;
      line.name = TrimBlanks(trimmed.substr(0, eq));
      line.value = TrimBlanks(trimmed.substr(eq + 1));
    }
    ini.lines_.push_back(std::move(line));
  }
  return ini;
}

Status IniFile::Load(const std::string& path, IniFile* ini) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return NotAFile(path, st.st_mode);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Status::NotFound(path);
    return Status::IOError(path, "cannot open for reading");
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Status::IOError(path, "read failed");
  *ini = Parse(text.str());
  return Status::OK();
}

std::string IniFile::Format() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += '\n';
  }
  return out;
}

Status IniFile::Save(const std::string& path) const {
  struct stat st;
  const bool existed = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  const std::string temp = path + ".tmp";
  ::unlink(temp.c_str());  // a stale one from a write cut short
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return SystemError(temp, "cannot open for writing");
  bool written = true;
  if (existed) {
    // As it was: the owner may keep it to himself or share it with a group.
    written = ::fchmod(fd, st.st_mode & 07777) == 0;
    // The superuser writing someone's file gives it back to its owner.
    if (written && ::geteuid() == 0) written = ::fchown(fd, st.st_uid, st.st_gid) == 0;
  }
  Status s = written ? Status::OK() : SystemError(temp, "permissions");
  if (s.ok() && !WriteAll(fd, Format())) s = SystemError(temp, "write");
  if (s.ok() && ::fsync(fd) != 0) s = SystemError(temp, "flush");
  if (::close(fd) != 0 && s.ok()) s = SystemError(temp, "close");
  if (s.ok() && ::rename(temp.c_str(), path.c_str()) != 0) s = SystemError(path, "rename");
  if (!s.ok()) ::unlink(temp.c_str());
  return s;
}

std::vector<std::string> IniFile::Owners() const {
  std::vector<std::string> owners;
  owners.reserve(lines_.size());
  std::string section(kMainSection);
  for (const Line& line : lines_) {
    if (line.kind == Kind::kHeader) section = SameName(line.name, kMainSection) ? std::string(kMainSection) : line.name;
    owners.push_back(section);
  }
  return owners;
}

std::size_t IniFile::Find(std::string_view section, std::string_view key) const {
  const std::vector<std::string> owners = Owners();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::kEntry && SameName(owners[i], section) && SameName(lines_[i].name, key)) return i;
  }
  return std::string::npos;
}

std::size_t IniFile::TailLength(std::size_t entry) const {
  std::size_t n = 0;
  while (entry + 1 + n < lines_.size()) {
    const Line& next = lines_[entry + 1 + n];
    if (next.kind != Kind::kOther || BlankLine(next.text) || CommentLine(next.text)) break;
    ++n;
  }
  return n;
}

std::size_t IniFile::InsertionPoint(std::string_view section) const {
  const std::vector<std::string> owners = Owners();
  std::size_t last = std::string::npos;
  std::size_t header = std::string::npos;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!SameName(owners[i], section)) continue;
    if (lines_[i].kind == Kind::kEntry) last = i;
    if (lines_[i].kind == Kind::kHeader && header == std::string::npos) header = i;
  }
  if (last != std::string::npos) return last + 1 + TailLength(last);
  if (header != std::string::npos) return header + 1;
  if (!SameName(section, kMainSection)) return std::string::npos;
  // The main keys come first, after the opening comments (and before the closing one).
  std::size_t i = 0;
  while (i < lines_.size() && lines_[i].kind == Kind::kOther && CommentLine(lines_[i].text) &&
         TrimBlanks(lines_[i].text) != kEndComment) {
    ++i;
  }
  return i;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const std::size_t at = Find(section, key);
  if (at == std::string::npos) return std::nullopt;
  return lines_[at].value;
}

Status IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string what = std::string(section) + "." + std::string(key);
  if (value.find_first_of("\r\n") != std::string_view::npos) {
    return Status::InvalidArgument(what, "a settings value cannot hold a line break");
  }
  if (TrimBlanks(key).empty() || key.find_first_of("=\r\n") != std::string_view::npos ||
      TrimBlanks(section).empty() || section.find_first_of("]\r\n") != std::string_view::npos) {
    return Status::InvalidArgument(what, "not a usable section or key name");
  }
  const std::size_t at = Find(section, key);
  if (at != std::string::npos) {
    Line& line = lines_[at];
    line.value = value;
    line.text = line.name + "=" + line.value;
    // What an older writer left of the old value on the lines below goes with it.
    const auto tail = lines_.begin() + static_cast<std::ptrdiff_t>(at + 1);
    lines_.erase(tail, tail + static_cast<std::ptrdiff_t>(TailLength(at)));
    return Status::OK();
  }
  Line entry{Kind::kEntry, std::string(key) + "=" + std::string(value), std::string(key), std::string(value)};
  std::size_t point = InsertionPoint(section);
  if (point != std::string::npos) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(point), std::move(entry));
    return Status::OK();
  }
  // A new section goes before the closing comment, after a blank line.
  point = lines_.size();
  while (point > 0 && BlankLine(lines_[point - 1].text)) --point;
  if (point > 0 && lines_[point - 1].kind == Kind::kOther && TrimBlanks(lines_[point - 1].text) == kEndComment) {
    --point;
  } else {
    point = lines_.size();
  }
  std::vector<Line> added;
  if (point > 0 && !BlankLine(lines_[point - 1].text)) added.push_back(Line{});
  const std::string name(section);
  added.push_back(Line{Kind::kHeader, "[" + name + "]", name, {}});
  added.push_back(std::move(entry));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(point), added.begin(), added.end());
  return Status::OK();
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  const std::vector<std::string> owners = Owners();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::kOther) continue;
    const std::string& name = owners[i];
    if (std::ranges::none_of(names, [&](const std::string& seen) { return SameName(seen, name); })) {
      names.push_back(name);
    }
  }
  // The main section always comes first, wherever its header stands.
  const auto main = std::ranges::find(names, std::string(kMainSection));
  if (main != names.end()) std::rotate(names.begin(), main, main + 1);
  return names;
}

std::vector<std::string> IniFile::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  const std::vector<std::string> owners = Owners();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != Kind::kEntry || !SameName(owners[i], section)) continue;
    const std::string& key = lines_[i].name;
    if (std::ranges::none_of(names, [&](const std::string& seen) { return SameName(seen, key); })) names.push_back(key);
  }
  return names;
}

}  // namespace xbase
