// The folder that transfer files are taken from: the SETUP row "TMPFILEIMP", or a preset folder.
#include "frame/import_folder.h"

#include "frame/local_path.h"
#include "frame/open_table.h"
#include "xbase/keyed_read.h"
#include "xbase/search_path.h"
#include "xbase/text_functions.h"

namespace frame {

xbase::Status ImportFolder(Session& session, std::string* folder, std::string_view preset) {
  *folder = std::string(preset);
  xbase::WorkArea* setup = nullptr;
  bool found = false;
  xbase::Status s = RequireArea(session, "setup", &setup);
  if (s.ok()) s = setup->SetOrder(1);
  if (s.ok()) s = xbase::SeekFound(*setup, setup->PadToField("SETUP", "TMPFILEIMP"), &found);
  if (s.ok() && found && !xbase::IsBlank(setup->Text("KET"))) *folder = std::string(xbase::AllTrim(setup->Text("KET")));
  return s;
}

xbase::Status FileInFolder(Session& session, std::string_view folder, std::string_view name, std::string* path) {
  std::string local;
  // A drive the map does not know is named as such.
  if (xbase::Status s = session.services().MapPath(folder, &local); !s.ok()) return s;
  local = FolderPath(session, folder);
  if (xbase::FindInFolder(local, name, path).ok()) return xbase::Status::OK();
  if (!local.empty() && local.back() != '/') local += '/';
  return xbase::Status::NotFound(local + std::string(name), "tidak ada");
}

}  // namespace frame
