// The checks of a reversing-journal line's cells: its journal number against the journal and its
// counter, its code against the settlement codes, its instrument against the register.
#include <string>

#include "receivables/journal.h"
#include "receivables/keyed_seek.h"
#include "receivables/receipt.h"
#include "xbase/number_text.h"
#include "xbase/text_functions.h"

namespace receivables {
namespace {

xbase::Status Refused(const std::string& message) { return xbase::Status::InvalidArgument(message); }

// A journal number stored already (another invoice's line may join its journal), or one the counter issued.
xbase::Status CheckNumber(const frame::OpenedTables& tables, const Journal& journal, std::string_view typed) {
  const std::string number(xbase::AllTrim(typed));
  std::string counter;
  xbase::Status s = JournalCounter(tables, journal.branch, &counter);
  if (!s.ok() || IssuedJournalNumber(counter, number)) return s;
  if (number.empty()) return Refused("Nomor Jurnal Balik harus diisi, nomor baru " + NextJournalNumber(counter));
  bool stored = false;
  if (s = SeekExact(tables["Piutjbl"], "PIUTJBL1", "NOMOR", number, &stored); !s.ok() || stored) return s;
  return Refused("Jurnal Balik " + number + " tidak ada, nomor baru " + NextJournalNumber(counter));
}

xbase::Status CheckCode(const frame::OpenedTables& tables, std::string_view typed) {
  const std::string code(xbase::AllTrim(typed));
  if (code.empty()) return Refused("Kode harus diisi");
  bool known = false;
  const xbase::Status s = KnownSettlementCode(tables, code, &known);
  if (!s.ok() || known) return s;
  return Refused("Kode " + code + " tidak ada");
}

}  // namespace

xbase::Status CheckJournalCell(frame::Session& session, const frame::OpenedTables& tables, const Journal& journal,
                               size_t line, size_t column, const xbase::Value& value) {
  switch (column) {
    case kJournalNumber: return CheckNumber(tables, journal, value.text());
    case kJournalCode: return CheckCode(tables, value.text());
    case kJournalInstrument: {
      bool needs = false;
      const xbase::Status s = NeedsInstrument(session, journal.lines[line][kJournalCode].text(), &needs);
      return s.ok() ? RegisteredInstrument(tables, value.text(), needs) : s;
    }
    default: return xbase::Status::OK();
  }
}

xbase::Status CheckJournalLines(frame::Session& session, const frame::OpenedTables& tables, const Journal& journal) {
  for (size_t line = 0; line < journal.lines.size(); ++line) {
    if (!JournalLineCounts(journal.lines[line])) continue;
    for (const JournalColumn column : {kJournalNumber, kJournalCode, kJournalInstrument}) {
      const xbase::Status s = CheckJournalCell(session, tables, journal, line, column, journal.lines[line][column]);
      if (s.IsInvalidArgument()) return Refused("Baris " + std::to_string(line + 1) + ": " + s.message());
      if (!s.ok()) return s;
    }
  }
  return xbase::Status::OK();
}

}  // namespace receivables
