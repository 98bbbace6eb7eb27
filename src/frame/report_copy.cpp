// Copying a report into a text file.
#include "frame/report_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "console/box.h"
#include "console/get.h"
#include "console/message.h"
#include "frame/report_engine.h"
#include "xbase/cp437.h"
#include "xbase/text_functions.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// The longest file name a Linux file system takes.
constexpr size_t kNameLength = 255;

// Endings of the files that hold tables, their memos and their indexes: a report never goes there.
constexpr std::string_view kDataEndings[] = {".dbf", ".fpt", ".dbt", ".ntx"};

void Message(Session& session, std::string_view text) {
  console::PESAN(session.console(), text, session.console().Pick("Gr+/r", "/w"));
}

bool Answered(int key) { return key == 'Y' || key == 'y'; }

bool IsDataFile(const std::string& name) {
  for (const std::string_view ending : kDataEndings) {
    if (name.size() >= ending.size() &&
        xbase::EqualsIgnoreCase(std::string_view(name).substr(name.size() - ending.size()), ending)) {
      return true;
    }
  }
  return false;
}

// The mode a copy gets: the mode of the file it replaces, else what the user's mask leaves of 0666.
mode_t CopyMode(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes every line of every page, without trailing blanks, into a new file beside `file` and puts
// it in place of `file` once it is whole and on the disk: what was there stays untouched until then.
// False when it did not: `failure` then says why, or is empty when a page could not be read (told
// on row 24 already).
bool WriteAside(Session& session, const WrittenReport& report, const fs::path& file, std::string* failure) {
  // A short name: the file's own may already be as long as a name can be.
  std::string aside = (file.parent_path() / ".palunda-copy-XXXXXX").string();
  const int fd = ::mkstemp(aside.data());
  if (fd < 0) {
    *failure = std::strerror(errno);
    return false;
  }
  std::FILE* out = ::fdopen(fd, "wb");
  bool whole = out != nullptr;
  if (!whole) {
    *failure = std::strerror(errno);
    ::close(fd);
  }
  ReportReader reader(session, report);
  for (int page = 1; whole && page <= report.pages(); ++page) {
    ReportPage lines;
    whole = reader.Read(page, &lines);
    for (size_t i = 0; whole && i < lines.size(); ++i) {
      const std::string text = xbase::Cp437ToUtf8(xbase::RTrim(lines[i].text)) + "\n";
      whole = std::fwrite(text.data(), 1, text.size(), out) == text.size();
      if (!whole) *failure = std::strerror(errno);
    }
  }
  if (whole && (std::fflush(out) != 0 || ::fchmod(fd, CopyMode(file)) != 0 || ::fdatasync(fd) != 0)) {
    *failure = std::strerror(errno);
    whole = false;
  }
  if (out != nullptr && std::fclose(out) != 0 && whole) {
    *failure = std::strerror(errno);
    whole = false;
  }
  if (whole && ::rename(aside.c_str(), file.c_str()) != 0) {
    *failure = std::strerror(errno);
    whole = false;
  }
  if (!whole) ::unlink(aside.c_str());
  return whole;
}

}  // namespace

bool COPYKE(Session& session, const WrittenReport& report) {
  console::Console& con = session.console();
  console::ScreenKeeper keep(con);
  const std::string_view colour = con.Pick("W+/br,Gr+/b", "W+/n,n/w");
  console::ISHADOW(con, 8, 20, 14, 59, colour);
  const console::Attr attr = con.Colour(colour);
  console::TENGAH(con, 8, "COPY LAPORAN KE FILE", colour);
  con.Say(10, 22, "Jumlah Halaman : " + std::to_string(report.pages()), attr);
  con.Say(11, 22, "Nama File      :", attr);
  con.Say(12, 22, "Nama Direktori :", attr);
  // A full Linux file name and a long folder, each scrolled within the box.
  std::string name(kNameLength, ' '), folder(kNameLength, ' ');
  console::GetList form;
  form.Add(11, 39, &name, "@S20");
  form.Add(13, 21, &folder, "@S38");
  if (form.Read(con).escaped || xbase::IsBlank(name)) return false;
  const std::string file_name(xbase::RTrim(name));
  if (IsDataFile(file_name)) {
    Message(session, "Laporan tidak boleh dicopy ke file tabel, memo atau index: " + file_name);
    return false;
  }
  if (!Answered(console::PESAN(con, "File tersebut akan dicopy (Y/T)", "gr+/r"))) return false;

  std::string place = fs::current_path().string();
  if (!xbase::IsBlank(folder)) {
    const xbase::Status mapped = session.services().MapPath(folder, &place);
    if (!mapped.ok()) {
      Message(session, mapped.message());
      return false;
    }
  }
  std::error_code error;
  fs::create_directories(place, error);
  if (error) {
    Message(session, "Direktori " + place + " tidak bisa dibuat: " + error.message());
    return false;
  }
  const fs::path file = fs::path(place) / file_name;
  const fs::file_status there = fs::symlink_status(file, error);
  if (fs::exists(there)) {
    if (!fs::is_regular_file(there)) {
      Message(session, "File " + file.string() + " tidak bisa dibuat");
      return false;
    }
    if (!Answered(console::PESAN(con, "File " + file_name + " sudah ada, ditimpa (Y/T)", "gr+/r"))) return false;
  }
  std::string failure;
  if (WriteAside(session, report, file, &failure)) return true;
  if (!failure.empty()) Message(session, "File " + file.string() + " tidak bisa dibuat: " + failure);
  return false;
}

}  // namespace frame
