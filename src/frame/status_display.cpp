// Showing a failed status on row 24.
#include "frame/status_display.h"

#include "console/status_words.h"

namespace frame {

void ShowFailure(Session& session, const xbase::Status& status) {
  console::ShowStatus(session.console(), status);
}

bool Checked(Session& session, const xbase::Status& status) {
  ShowFailure(session, status);
  return status.ok();
}

}  // namespace frame
