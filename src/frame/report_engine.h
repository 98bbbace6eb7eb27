// The report engine: every text report and printed form is written page after page into its report
// table (one DBF table a report, one record a printed line in order: LAP the text, DETEK its control
// letters, DTFONT the font size of page printing), then handed to the output dialog "Laporan Mau
// Dicetak Ke", which shows it on the screen, prints it on the dot-matrix or the page printer, or
// copies it into a text file, and afterwards erases the table. The dialog tells its caller whether
// the report reached a printer, and only then may the caller mark documents printed.
//
// A report in a few lines:
//
//   ReportWriter report(session);
//   if (!report.Start()) return;                  // a free base name, or a message on row 24
//   for (each page) {
//     if (!report.NewPage()) return;              // "Halaman : n" on row 24
//     report.Line(heading, "CB");                 // condensed and bold on the dot matrix
//     report.Line(body, "Cg");                    // condensed; green in the viewer
//   }
//   ReportLayout layout;
//   layout.width = 136;                           // wider than 130: landscape on the page printer
//   layout.title = "REKAP JUAL";
//   const bool printed = report.Print(layout);    // the dialog; the table is erased
//
// Lines go to the table as they are written, so a report of thousands of pages holds none of them
// in memory; while it is written the screen shows its page counter a few times a second. Page ends
// are the writer's choice: session.margins gives this workstation's lines per landscape and portrait
// page. Work tables of a report come from WorkTable, which erases them at the end.
#ifndef PALUNDA_FRAME_REPORT_ENGINE_H_
#define PALUNDA_FRAME_REPORT_ENGINE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/progress.h"
#include "frame/session.h"
#include "xbase/dbf_field.h"
#include "xbase/status.h"
#include "xbase/work_area.h"

namespace frame {

// Widths of the page table's fields.
inline constexpr int kReportLineWidth = 600;
inline constexpr int kControlWidth = 20;

// One line of a page table.
struct ReportLine {
  std::string text;      // LAP, with any left margin the writer wants
  std::string controls;  // DETEK: control letters (see report_controls.h)
  int font = 0;          // DTFONT: point size on the page printer, 0 for 12
};
using ReportPage = std::vector<ReportLine>;

// How the output dialog treats a report (the arguments of CETLAPOR after the base name).
struct ReportLayout {
  int width = 80;             // columns of the report; wider than 130 prints landscape
  std::string title;          // the report's own: names it in the viewer, the printing question, its print jobs and spool files
  int left_margin = 10;       // blanks before each dot-matrix line
  int frozen_columns = 0;     // viewer: the first columns stay when the view shifts sideways
  int first_body_row = 1;     // viewer: rows above it always show the page's first lines
  bool signature_box = true;  // the signature box after the report's last page
  bool no_printer = false;    // true: only the viewer and the copy are offered
};

// A written report: its base name and where its pages end in its table.
struct WrittenReport {
  std::string base;                // CIPTAFILE's name
  std::vector<uint32_t> page_ends;  // the table's last record of each page; a page starts after the one before

  int pages() const { return static_cast<int>(page_ends.size()); }
  // The table holding every page: the base name followed by "1".
  std::string table() const { return base + "1"; }
};

// The folder of report and work tables: SETUP "TMPFILELAP" through the drive map, else the
// workstation's local folder; made when missing. Empty after a message on row 24 when it cannot be.
std::string ReportFolder(Session& session);
// CIPTAFILE: takes the next free report base name (folder + "/X" + two digits), claiming the
// table of its first page with an exclusive create so no other workstation gets it. Empty after a
// message on row 24 when there is no folder or no free name.
std::string CIPTAFILE(Session& session);
// CREATETEMPLETE: takes the next free work table name (folder + "/Z" + two digits + "1", without
// extension), claimed the same way; empty after a message on row 24.
std::string CREATETEMPLETE(Session& session);
// BUATLAPORAN: shows "Halaman : 1" on row 24, creates the report table `table` and opens it
// exclusively under `alias`; null after a message when it cannot.
xbase::WorkArea* BUATLAPORAN(Session& session, const std::string& table, std::string_view alias);
// Appends one line to an open report table.
xbase::Status AddReportLine(xbase::WorkArea& table, const ReportLine& line);
// CETLAPOR: the output dialog over the pages of `report`; erases its table whatever the user chose.
// True only when this call delivered the report to a printer (Esc, a refused job or a sink that
// cannot be written give false).
bool CETLAPOR(Session& session, const WrittenReport& report, const ReportLayout& layout);
// Erases every table of the report folder whose name is `base` followed by anything and ".dbf".
void EraseReportTables(std::string_view base);

// Reads the pages of a written report: its table is opened (exclusive, retried while held) at the
// first read and closed when the reader goes.
class ReportReader {
 public:
  ReportReader(Session& session, const WrittenReport& report) : session_(session), report_(report) {}
  ~ReportReader();
  ReportReader(const ReportReader&) = delete;
  ReportReader& operator=(const ReportReader&) = delete;

  // The lines of page `page` (1 to the number of pages); false after a message on row 24 when the
  // table is missing or cannot be read.
  bool Read(int page, ReportPage* lines);

 private:
  Session& session_;
  const WrittenReport& report_;
  xbase::WorkArea* table_ = nullptr;
};

// Where the pages of a report go as they are made: the report engine's table (ReportWriter), or
// memory (PageCollector).
class PageSink {
 public:
  virtual ~PageSink() = default;
  // Begins the next page; false after a message.
  virtual bool NewPage() = 0;
  // Adds a line to the current page; false after a message (the report then prints nothing).
  virtual bool Line(std::string_view text, std::string_view controls = {}, int font = 0) = 0;
};

// A report being written: its base name, its pages and the page being filled.
class ReportWriter : public PageSink {
 public:
  explicit ReportWriter(Session& session, std::string alias = "lapor");
  // Closes the table left open and erases it when Print did not run.
  ~ReportWriter() override;
  ReportWriter(const ReportWriter&) = delete;
  ReportWriter& operator=(const ReportWriter&) = delete;

  // Takes a free base name (CIPTAFILE); false after a message.
  bool Start();
  // Ends the page being written and begins the next, the first in a new report table (BUATLAPORAN);
  // false after a message.
  bool NewPage() override;
  bool Line(std::string_view text, std::string_view controls = {}, int font = 0) override;
  // Closes the last page and runs the output dialog: true when the report reached a printer. Row 24
  // then shows again what it showed before the page counter.
  bool Print(const ReportLayout& layout);

  const std::string& base() const { return report_.base; }
  int pages() const { return report_.pages(); }
  // Lines written on the current page.
  int lines_on_page() const { return lines_on_page_; }

 private:
  bool CloseTable();
  bool Fail(const xbase::Status& status);
  Session& session_;
  std::string alias_;
  WrittenReport report_;
  uint32_t lines_ = 0;
  int lines_on_page_ = 0;
  xbase::WorkArea* table_ = nullptr;
  bool failed_ = false;
  bool handed_over_ = false;
  // Shows the screen (the page counter) a few times a second while the report is written.
  console::Progress progress_;
  // The cells of row 24 that BUATLAPORAN's page counter covers, as they were before the first page.
  std::optional<console::Region> under_counter_;
};

// A work table of a report (CREATETEMPLETE), opened exclusively under its alias ("dumm") and
// erased with its index files when the object goes.
class WorkTable {
 public:
  explicit WorkTable(Session& session) : session_(session) {}
  ~WorkTable();
  WorkTable(const WorkTable&) = delete;
  WorkTable& operator=(const WorkTable&) = delete;

  // Creates the table with `fields` under a free name and opens it; false after a message.
  bool Create(std::vector<xbase::DbfField> fields, std::string_view alias = "dumm");
  // Builds index file number `number` (the table name + number + ".ntx") on `key` and makes it the
  // controlling order.
  xbase::Status Index(int number, std::string_view key);
  xbase::WorkArea& area() { return *area_; }
  const std::string& name() const { return name_; }

 private:
  Session& session_;
  std::string name_;
  std::string alias_;
  xbase::WorkArea* area_ = nullptr;
  std::vector<std::string> files_;
};

}  // namespace frame

#endif  // PALUNDA_FRAME_REPORT_ENGINE_H_
