// The clerk's words for the runtime's faults.
#include "console/status_words.h"

#include <cerrno>
#include <cstring>

#include "console/message.h"

namespace console {
namespace {

constexpr std::string_view kExtensions[] = {".dbf", ".ntx", ".fpt", ".dbt"};
// What a table says of a field it lacks: "TABLE: no field NAME".
constexpr std::string_view kNoField = ": no field ";

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamePart(char c) { return c != '/' && c != '\\' && c != ' ' && c != ':' && c != '"' && c != '\''; }

// The table, memo or index file a message names first (its name without the folder); empty when it
// names none.
std::string DataFile(std::string_view message) {
  std::string lower(message);
  for (char& c : lower) c = Lower(c);
  size_t found = std::string::npos;
  for (std::string_view extension : kExtensions) {
    for (size_t at = lower.find(extension); at != std::string::npos; at = lower.find(extension, at + 1)) {
      const size_t end = at + extension.size();
      // A whole extension, not the start of a longer word.
      if (end < lower.size() && NamePart(lower[end]) && lower[end] != '.' && lower[end] != ',') continue;
      if (at < found) found = at;
      break;
    }
  }
  if (found == std::string::npos) return "";
  size_t start = found;
  while (start > 0 && NamePart(message[start - 1])) --start;
  return std::string(message.substr(start, found + 4 - start));
}

// What a status is about: the part of its message before the first ": ".
std::string_view Subject(std::string_view message) { return message.substr(0, message.find(": ")); }

std::string FolderOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

bool Says(std::string_view message, std::string_view words) { return message.find(words) != std::string_view::npos; }

bool SaysError(std::string_view message, int error) { return Says(message, std::string(std::strerror(error))); }

// The number after "record " in a message, or empty.
std::string RecordNumber(std::string_view message) {
  const size_t at = message.find("record ");
  if (at == std::string_view::npos) return "";
  size_t end = at + 7;
  while (end < message.size() && message[end] >= '0' && message[end] <= '9') ++end;
  return std::string(message.substr(at + 7, end - at - 7));
}

std::string ReadOnlyText(std::string_view folder) {
  return "Folder " + std::string(folder) + " hanya bisa dibaca: data tidak bisa disimpan";
}

std::string Words(const xbase::Status& status) {
  const std::string& message = status.message();
  const std::string file = DataFile(message);
  const std::string named = "file " + (file.empty() ? std::string(Subject(message)) : file);
  switch (status.code()) {
    case xbase::Status::Code::kOk: return "";
    case xbase::Status::Code::kLocked: {
      const std::string record = RecordNumber(message);
      if (Says(message, "is locked by another user") && !record.empty()) {
        return "Record " + record + " " + named + " sedang dikunci pemakai lain";
      }
      if (Says(message, "another user is appending")) return named + " sedang ditambah pemakai lain";
      if (Says(message, "unfinished save")) {
        return named + " masih dipakai pemakai lain: simpan yang terputus belum bisa dibatalkan";
      }
      return named + " sedang dikunci pemakai lain";
    }
    case xbase::Status::Code::kInUse: return named + " sedang dipakai pemakai lain";
    case xbase::Status::Code::kNotFound:
      if (Says(message, "memo file of ")) return "File memo " + file + " tidak ada";
      if (Says(message, "no such file") || Says(message, "not found in the search path")) {
        // A file looked for in one folder (a transfer folder, say) is looked for there again.
        const std::string_view subject = Subject(message);
        const bool placed = subject.find('/') != std::string_view::npos;
        return named + " tidak ditemukan" + (placed ? " di " + FolderOf(subject) : "");
      }
      return message;
    case xbase::Status::Code::kCorruption: return named + " rusak, hub. admin";
    case xbase::Status::Code::kIOError:
      if (SaysError(message, ENOSPC) || SaysError(message, EDQUOT)) return "Disk penuh: " + named + " tidak bisa ditulis";
      if (SaysError(message, EROFS)) {
        return ReadOnlyText(file.empty() ? std::string(Subject(message)) : FolderOf(Subject(message)));
      }
      if (SaysError(message, EACCES) || SaysError(message, EPERM)) return "Tidak ada hak akses ke " + named;
      return named + " tidak bisa dibaca atau ditulis: gangguan disk atau jaringan";
    case xbase::Status::Code::kInvalidArgument:
      if (Says(message, "opened read-only")) return ReadOnlyFolderText(Subject(message));
      if (const size_t at = message.find(kNoField); at != std::string::npos) {
        return "Field " + message.substr(at + kNoField.size()) + " tidak ada di " + named;
      }
      return message;
  }
  return message;
}

}  // namespace

std::string ReadOnlyFolderText(std::string_view path) { return ReadOnlyText(FolderOf(path)); }

std::string ClerkText(Console& con, const xbase::Status& status) {
  std::string words = Words(status);
  // The first letter up: "file X ..." opens the line.
  if (!words.empty() && words.front() == 'f') words.front() = 'F';
  if (!status.ok() && words != status.message()) con.Log(status.ToString());
  return words;
}

void ShowStatus(Console& con, const xbase::Status& status) {
  if (!status.ok()) PESAN(con, ClerkText(con, status));
}

}  // namespace console
