// The due date of a delivery note and of its receivable: TEMPO plus TERM days of the note. Notes whose
// TEMPO holds the due date already carry TERM 0; older ones carry their note date and the term days.
#ifndef PALUNDA_DOCUMENTS_DUE_DATE_H_
#define PALUNDA_DOCUMENTS_DUE_DATE_H_

#include "xbase/date.h"
#include "xbase/status.h"
#include "xbase/work_area.h"

namespace documents {

// The due date of the delivery note (SRTJLN1) the area stands on.
xbase::Date NoteDueDate(const xbase::WorkArea& note);

// The due date of the receivable (PIUTDBT) `invoice` stands on: its TEMPO plus the TERM of its delivery
// note in `notes` (SRTJLN1, found by SRTJLN11); a receivable whose note is not here is due on its TEMPO.
// A note that cannot be read is the failure.
xbase::Status ReceivableDueDate(xbase::WorkArea& notes, const xbase::WorkArea& invoice, xbase::Date* due);

}  // namespace documents

#endif  // PALUNDA_DOCUMENTS_DUE_DATE_H_
