// Checking what a data folder derives and stores against what it derives it from, and setting it
// right: customer balances against their receivables, the settled totals of invoices and instruments
// against their settlement lines, goods totals against their warehouse rows, stock against the
// movements, document counters against the highest number written in their own form, and every index
// against its table.
#ifndef PALUNDA_SITE_FOLDER_VERIFY_H_
#define PALUNDA_SITE_FOLDER_VERIFY_H_

#include <string>
#include <vector>

#include "xbase/status.h"

namespace site {

// Every difference in `folder`, one line each naming the row, the stored value and the value it
// derives from (index faults as the index check words them), after a line for each save still
// journaled there. Other workstations may keep working.
xbase::Status VerifyFolder(const std::string& folder, std::vector<std::string>* differences);

// Undoes the saves workstations left unfinished, then sets every derived value to what it derives
// from and rebuilds every index file that differs from its table; *repaired lists the saves undone
// and the differences set right. Every table is opened exclusively: nobody else may be in the folder
// (InUse otherwise, and nothing but the unfinished saves is changed).
xbase::Status RepairFolder(const std::string& folder, std::vector<std::string>* repaired);

// Every instrument of `folder` whose settlement lines (receipt lines, reversing-journal lines and splits
// to other branches) spend more than its nominal value (DEBET), one line each: the giro was spent twice.
// Nothing derives the nominal, so no repair sets it: the receipts that spend it are corrected. The tables
// are only read.
xbase::Status FindOverspentInstruments(const std::string& folder, std::vector<std::string>* rows);

// Every live row of `folder` that names a code no master table holds, one line each: stock rows whose
// warehouse is in no MASTGDG row, stock rows and movement lines (adjustments, goods receipts, purchase
// returns, delivery notes, sales returns, both halves of mutations) whose goods are in no MASTBRJ row,
// and sales orders, delivery notes, receivables and sales returns whose
// customer is in no MASTCUS row or whose salesman is in no MASTSLS row. Nothing derives these codes, so
// no repair sets them: the code is registered again or the row corrected. The tables are only read.
xbase::Status FindUnregisteredCodes(const std::string& folder, std::vector<std::string>* rows);

}  // namespace site

#endif  // PALUNDA_SITE_FOLDER_VERIFY_H_
