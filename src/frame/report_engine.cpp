// The output dialog "Laporan Mau Dicetak Ke".
#include "frame/report_engine.h"

#include "console/alert.h"
#include "frame/dot_matrix_print.h"
#include "frame/page_print.h"
#include "frame/report_copy.h"
#include "frame/report_viewer.h"

namespace frame {
namespace {

enum Choice { kEsc = 0, kMonitor = 1, kDotMatrix = 2, kPagePrinter = 3, kCopyFile = 4 };

}  // namespace

bool CETLAPOR(Session& session, const WrittenReport& report, const ReportLayout& layout) {
  console::Console& con = session.console();
  bool printed = false;
  for (bool open = report.pages() > 0; open;) {
    const int choice = console::Alert(con, "Laporan Mau Dicetak Ke",
                                      {"Monitor", "Printer Dot Matrix", "Print Windows", "Copy File"},
                                      con.Pick("W+/br,Gr+/b", "W+/n,n/w"));
    switch (choice) {
      case kMonitor:
        LAPORANTENAN(session, report, layout);
        break;
      case kDotMatrix:
        if (layout.no_printer) break;
        printed = CETAKPRINTER(session, report, layout);
        open = false;
        break;
      case kPagePrinter:
        if (layout.no_printer) break;
        printed = PRINTWINDOWS(session, report, layout);
        open = false;
        break;
      case kCopyFile:
        COPYKE(session, report);
        break;
      default:
        open = false;
        break;
    }
  }
  EraseReportTables(report.base);
  con.ShowCursor(true);
  return printed;
}

}  // namespace frame
