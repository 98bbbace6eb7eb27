// Report tables and work tables of reports: their names, creation, lines, reading and erasure.
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "console/message.h"
#include "console/status_words.h"
#include "console/table_access.h"
#include "frame/local_path.h"
#include "frame/open_table.h"
#include "frame/report_engine.h"
#include "xbase/ntx_orders.h"
#include "xbase/number_text.h"
#include "xbase/text_functions.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

constexpr int kFreeNames = 99;
// Where the page counter shows on row 24, to its end.
constexpr int kCounterCol = 65;
// The alias the output dialog reads a report table under.
constexpr std::string_view kReadAlias = "LAPBACA";

void Message(Session& session, std::string_view text) {
  console::PESAN(session.console(), text, session.console().Pick("Gr+/r", "/w"));
}

// Creates `path` only when no file has the name; EEXIST tells it is taken.
int ClaimFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

// The first name `letter` + two digits in the report folder whose table name + `suffix` + ".dbf"
// this call created.
std::string ClaimName(Session& session, std::string_view letter, std::string_view suffix) {
  const std::string folder = ReportFolder(session);
  if (folder.empty()) return "";
  for (int n = 1; n <= kFreeNames; ++n) {
    const std::string name = folder + "/" + std::string(letter) + xbase::StrZero(n, 2);
    const std::string table = name + std::string(suffix) + ".dbf";
    const int error = ClaimFile(table);
    if (error == 0) return name;
    if (error != EEXIST) {
      Message(session, "Tidak bisa membuat " + table + ": " + std::strerror(error));
      return "";
    }
  }
  Message(session, "Tidak ada nama file laporan yang bebas di " + folder);
  return "";
}

void ShowPageCounter(Session& session, int page) {
  console::Console& con = session.console();
  con.Say(console::kMessageRow, kCounterCol, xbase::PadL("Halaman : " + std::to_string(page), 15),
          con.Colour(con.Pick("Gr+/r", "/w")));
}

std::vector<xbase::DbfField> ReportFields() {
  return {{"LAP", 'C', kReportLineWidth, 0, 0}, {"DETEK", 'C', kControlWidth, 0, 0}, {"DTFONT", 'N', 3, 0, 0}};
}

// True when `folder` is there (made when missing) and this workstation may make files in it; else
// `*fault` says why not.
bool Writable(const std::string& folder, std::string* fault) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) {
    *fault = error ? "tidak bisa dibuat: " + error.message() : "bukan folder";
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    *fault = std::string("tidak bisa ditulis: ") + std::strerror(errno);
    return false;
  }
  return true;
}

// True when `name` is `base` followed by anything and ".dbf" (in any case).
bool IsTableOf(const std::string& name, std::string_view base) {
  return name.size() >= base.size() + 4 && xbase::EqualsIgnoreCase(std::string_view(name).substr(0, base.size()), base) &&
         xbase::EqualsIgnoreCase(std::string_view(name).substr(name.size() - 4), ".dbf");
}

}  // namespace

std::string ReportFolder(Session& session) {
  const std::string stored(xbase::AllTrim(session.TMPFILELAP_));
  std::string folder = session.services().LocalReportFolder();
  if (!stored.empty()) {
    const xbase::Status mapped = session.services().MapPath(stored, &folder);
    if (!mapped.ok()) {
      Message(session, mapped.message());
      return "";
    }
    folder = FolderPath(session, stored);
  }
  std::string fault;
  if (Writable(folder, &fault)) return folder;
  // A folder this workstation may not write (a read-only share, say) gives way to its own: the reports
  // folder of its Palunda.ini, else a private temporary folder.
  for (const std::string& own :
       {session.services().settings().reports_folder, session.services().PrivateTemporaryFolder()}) {
    std::string unused;
    if (own.empty() || !Writable(own, &unused)) continue;
    session.console().Log("Folder laporan " + folder + " " + fault + "; tabel laporan di " + own);
    return own;
  }
  Message(session, "Folder laporan " + folder + " " + fault);
  return "";
}

std::string CIPTAFILE(Session& session) { return ClaimName(session, "X", "1"); }

std::string CREATETEMPLETE(Session& session) {
  const std::string name = ClaimName(session, "Z", "1");
  return name.empty() ? name : name + "1";
}

xbase::WorkArea* BUATLAPORAN(Session& session, const std::string& table, std::string_view alias) {
  ShowPageCounter(session, 1);
  // Kept open from its creation: the report is written without opening the file a second time.
  xbase::WorkArea* area = nullptr;
  const xbase::Status created = session.tables().CreateTable(table, ReportFields(), alias, &area);
  if (!created.ok()) {
    Message(session, console::ClerkText(session.console(), created));
    return nullptr;
  }
  return area;
}

xbase::Status AddReportLine(xbase::WorkArea& table, const ReportLine& line) {
  // Report tables are held exclusively: an append waits for no one.
  xbase::Status status = table.Append();
  if (status.ok()) status = table.Put("LAP", xbase::Value::Text(line.text));
  if (status.ok()) status = table.Put("DETEK", xbase::Value::Text(line.controls));
  if (status.ok()) status = table.Put("DTFONT", xbase::Value::Num(line.font));
  return status;
}

ReportReader::~ReportReader() {
  if (table_ != nullptr) session_.tables().Close(kReadAlias).IgnoreError();
}

bool ReportReader::Read(int page, ReportPage* lines) {
  lines->clear();
  if (page < 1 || page > report_.pages()) return false;
  if (table_ == nullptr &&
      !console::BUKAFILE(session_.console(), session_.tables(), report_.table(), true, kOpenWait, kReadAlias, &table_)) {
    return false;
  }
  const uint32_t first = page == 1 ? 1 : report_.page_ends[static_cast<size_t>(page - 2)] + 1;
  const uint32_t last = report_.page_ends[static_cast<size_t>(page - 1)];
  xbase::Status status;
  for (uint32_t recno = first; status.ok() && recno <= last; ++recno) {
    status = table_->GoTo(recno);
    if (status.ok() && table_->eof()) {
      status = xbase::Status::Corruption(report_.table() + ".dbf", "record " + std::to_string(recno) + " is missing");
    }
    if (status.ok()) {
      lines->push_back({table_->Text("LAP"), std::string(xbase::RTrim(table_->Text("DETEK"))),
                        static_cast<int>(table_->Number("DTFONT"))});
    }
  }
  if (!status.ok()) Message(session_, console::ClerkText(session_.console(), status));
  return status.ok();
}

void EraseReportTables(std::string_view base) {
  const fs::path path(base);
  const std::string stem = path.filename().string();
  std::error_code error;
  for (fs::directory_iterator it(path.parent_path(), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (IsTableOf(name, stem)) fs::remove(it->path(), ignored);
  }
}

ReportWriter::ReportWriter(Session& session, std::string alias)
    : session_(session), alias_(std::move(alias)), progress_(session.console()) {}

ReportWriter::~ReportWriter() {
  if (table_ != nullptr) session_.tables().Close(alias_).IgnoreError();
  if (!handed_over_ && !report_.base.empty()) EraseReportTables(report_.base);
  if (!handed_over_ && under_counter_) session_.console().Restore(*under_counter_);
}

bool ReportWriter::Start() {
  report_.base = CIPTAFILE(session_);
  return !report_.base.empty();
}

bool ReportWriter::Fail(const xbase::Status& status) {
  Message(session_, console::ClerkText(session_.console(), status));
  failed_ = true;
  return false;
}

bool ReportWriter::CloseTable() {
  if (table_ == nullptr) return true;
  table_ = nullptr;
  const xbase::Status closed = session_.tables().Close(alias_);
  return closed.ok() || Fail(closed);
}

bool ReportWriter::NewPage() {
  if (failed_ || report_.base.empty()) return false;
  if (!under_counter_) {
    under_counter_ =
        session_.console().Save(console::kMessageRow, kCounterCol, console::kMessageRow, console::kCols - 1);
  }
  if (table_ == nullptr) {
    table_ = BUATLAPORAN(session_, report_.table(), alias_);
    if (table_ == nullptr) {
      failed_ = true;
      return false;
    }
  } else {
    ShowPageCounter(session_, report_.pages() + 1);
  }
  report_.page_ends.push_back(lines_);
  lines_on_page_ = 0;
  progress_.Tick();
  return true;
}

bool ReportWriter::Line(std::string_view text, std::string_view controls, int font) {
  if (failed_ || table_ == nullptr) return false;
  const xbase::Status added = AddReportLine(*table_, {std::string(text), std::string(controls), font});
  if (!added.ok()) return Fail(added);
  report_.page_ends.back() = ++lines_;
  ++lines_on_page_;
  progress_.Tick();
  return true;
}

bool ReportWriter::Print(const ReportLayout& layout) {
  if (report_.base.empty()) return false;
  const bool closed = CloseTable();
  handed_over_ = true;
  // What making the report took and freed goes back to the system while the clerk sits at the dialog.
  ::malloc_trim(0);
  const bool printed = !failed_ && closed && CETLAPOR(session_, report_, layout);
  if (failed_ || !closed) EraseReportTables(report_.base);
  // The counter is done with: the screen the report was asked from gets its row 24 back.
  if (under_counter_) session_.console().Restore(*under_counter_);
  return printed;
}

WorkTable::~WorkTable() {
  if (area_ != nullptr) session_.tables().Close(alias_).IgnoreError();
  std::error_code ignored;
  for (const std::string& file : files_) fs::remove(file, ignored);
}

bool WorkTable::Create(std::vector<xbase::DbfField> fields, std::string_view alias) {
  name_ = CREATETEMPLETE(session_);
  if (name_.empty()) return false;
  files_.push_back(name_ + ".dbf");
  alias_ = std::string(alias);
  const xbase::Status created = session_.tables().CreateTable(name_, std::move(fields), alias_, &area_);
  if (!created.ok()) {
    Message(session_, console::ClerkText(session_.console(), created));
    return false;
  }
  return true;
}

xbase::Status WorkTable::Index(int number, std::string_view key) {
  if (area_ == nullptr) return xbase::Status::InvalidArgument("work table", "not open");
  const std::string path = name_ + std::to_string(number) + ".ntx";
  files_.push_back(path);
  return area_->orders().Create(path, {std::string(key)});
}

}  // namespace frame
