// IniFile: a settings file of sections holding key=value pairs, in the standard writer's layout.
// A file read and written back keeps every line it had (comments, sections and keys of other
// programs) but the values set meanwhile.
#ifndef PALUNDA_XBASE_INI_FILE_H_
#define PALUNDA_XBASE_INI_FILE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xbase/status.h"

namespace xbase {

class IniFile {
 public:
  // The section of the keys written before any header; a "[MAIN]" header reads into it too.
  static constexpr std::string_view kMainSection = "MAIN";

  // An empty file: the standard writer's opening and closing comments.
  IniFile();

  // Reads settings text: ';' comment lines and lines without '=' are skipped, blanks around names
  // and values are trimmed, and the first of two equal keys in a section counts.
  static IniFile Parse(std::string_view text);
  // Reads the file at `path`; NotFound when there is none, InvalidArgument when a folder, pipe or
  // device is there.
  static Status Load(const std::string& path, IniFile* ini);

  // The text: the lines read, with the values set since; lines end in LF. Keys set anew go after
  // the last key of their section, new sections before the closing comment, so that a file made
  // from nothing is laid out as the standard writer lays it out: "; Start comment", the main keys, a
  // blank line, each further section under its "[Name]" header, "; End comment".
  std::string Format() const;
  // Writes Format() to `path` through a temporary file, so a failed write leaves the old file. The
  // file keeps its permissions and owner; a new one is readable by its owner only (it holds the
  // passwords of the connection).
  Status Save(const std::string& path) const;

  // The value of a key; names match without regard to case.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Sets a key, adding the section and key when new; a value holding CR or LF is refused.
  Status Set(std::string_view section, std::string_view key, std::string_view value);

  // Section names in file order, the main section first when it has keys or a header.
  std::vector<std::string> SectionNames() const;
  // The key names of a section in file order (empty when there is no such section).
  std::vector<std::string> KeyNames(std::string_view section) const;

 private:
  enum class Kind {
    kOther,   // a comment, a blank line, or a line without a name (the tail of a value cut by a line feed)
    kHeader,  // "[Name]"; `name` holds the section
    kEntry,   // "key=value"; `name` holds the key
  };
  struct Line {
    Kind kind = Kind::kOther;
    std::string text;  // the line as it is written
    std::string name;
    std::string value;
  };

  // The section each line belongs to (a header belongs to its own).
  std::vector<std::string> Owners() const;
  // The line of a key, or npos.
  std::size_t Find(std::string_view section, std::string_view key) const;
  // Where a key new to `section` goes, or npos when the file has no such section.
  std::size_t InsertionPoint(std::string_view section) const;
  // Lines after `entry` that carry no name: the rest of its value, cut off by a line feed.
  std::size_t TailLength(std::size_t entry) const;

  std::vector<Line> lines_;
};

}  // namespace xbase

#endif  // PALUNDA_XBASE_INI_FILE_H_
