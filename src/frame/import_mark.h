// The mark of a head-office import under way in a data folder. The import commits document by
// document, so a run cut short (the program killed, the connection lost, a write failed, a lock given
// up) leaves the set half merged; its mark stays in the folder until a run of the same set goes
// through, and the next start and the import screen say so. Old workstations never open it.
#ifndef PALUNDA_FRAME_IMPORT_MARK_H_
#define PALUNDA_FRAME_IMPORT_MARK_H_

#include <string>
#include <vector>

#include "xbase/session.h"
#include "xbase/status.h"

namespace frame {

class ImportMark {
 public:
  ImportMark() = default;
  // Lets go of the mark; it stays in the folder unless Finish took it away.
  ~ImportMark();
  ImportMark(const ImportMark&) = delete;
  ImportMark& operator=(const ImportMark&) = delete;

  // Leaves the mark of an import of the set in `source` into the data folder `folder`, on disk before
  // the first document is merged; `workstation` and this process name it.
  xbase::Status Begin(const std::string& folder, const std::string& source, const std::string& workstation);
  // The import went through: its mark goes, and with it the marks of earlier runs of the same set.
  xbase::Status Finish();

 private:
  int fd_ = -1;  // holds the mark's lock while the import runs
  std::string folder_;
  std::string path_;
  std::string source_;
};

// The folder of the live tables an import writes: the first of the session's search path.
std::string LiveTablesFolder(const xbase::Session& tables);

// The sets whose import into `folder` was cut short and is not running now, each once.
xbase::Status UnfinishedImports(const std::string& folder, std::vector<std::string>* sources);

// The words that tell of one: "Impor data dari SOURCE belum selesai: jalankan lagi".
std::string UnfinishedImportNotice(const std::string& source);

}  // namespace frame

#endif  // PALUNDA_FRAME_IMPORT_MARK_H_
