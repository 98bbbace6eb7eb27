// The due date of a delivery note and of its receivable.
#include "documents/due_date.h"

#include "xbase/keyed_read.h"

namespace documents {

xbase::Date NoteDueDate(const xbase::WorkArea& note) {
  return note.DateOf("TEMPO") + static_cast<int>(note.Number("TERM"));
}

xbase::Status ReceivableDueDate(xbase::WorkArea& notes, const xbase::WorkArea& invoice, xbase::Date* due) {
  *due = invoice.DateOf("TEMPO");
  bool found = false;
  const xbase::Status s = xbase::SeekFound(notes, "SRTJLN11", notes.PadToField("INVOICE", invoice.Text("NOTA")), &found);
  if (s.ok() && found) *due = *due + static_cast<int>(notes.Number("TERM"));
  return s;
}

}  // namespace documents
