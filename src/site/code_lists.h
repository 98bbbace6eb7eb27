// The code lists every new data folder holds because no screen maintains them: the countries of a
// customer's extended data and the sale types of the documents.
#ifndef PALUNDA_SITE_CODE_LISTS_H_
#define PALUNDA_SITE_CODE_LISTS_H_

#include "site/folder_writer.h"
#include "xbase/status.h"

namespace site {

// Appends the countries (NEGARAID) and the sale types (TIPE).
xbase::Status AddCodeLists(FolderWriter& writer);

}  // namespace site

#endif  // PALUNDA_SITE_CODE_LISTS_H_
