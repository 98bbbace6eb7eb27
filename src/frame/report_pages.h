// A report kept in memory as its pages of lines, handed to the report engine in one go.
#ifndef PALUNDA_FRAME_REPORT_PAGES_H_
#define PALUNDA_FRAME_REPORT_PAGES_H_

#include <vector>

#include "frame/report_engine.h"
#include "frame/session.h"

namespace frame {

using ReportPages = std::vector<ReportPage>;

// Keeps the pages of a report in memory.
class PageCollector : public PageSink {
 public:
  bool NewPage() override {
    pages.emplace_back();
    return true;
  }
  bool Line(std::string_view text, std::string_view controls = {}, int font = 0) override {
    if (pages.empty()) return false;
    pages.back().push_back({std::string(text), std::string(controls), font});
    return true;
  }

  ReportPages pages;
};

// Writes the pages through the report engine and runs the output dialog: true when the report
// reached a printer.
bool PrintPages(Session& session, const ReportPages& pages, const ReportLayout& layout);

}  // namespace frame

#endif  // PALUNDA_FRAME_REPORT_PAGES_H_
