// Undoing unfinished saves, with a line on row 24 for each.
#include "console/unfinished_saves.h"

#include <vector>

#include "console/message.h"

namespace console {

xbase::Status RecoverUnfinishedSaves(Console& con, const std::string& folder, xbase::RecoveryScope scope,
                                     Telling telling, const std::shared_ptr<xbase::Env>& env,
                                     std::vector<std::string>* told) {
  std::vector<xbase::RecoveredSave> recovered;
  const xbase::Status s = xbase::RecoverFolder(folder, scope, &recovered, env);
  for (const xbase::RecoveredSave& save : recovered) {
    const std::string notice = xbase::RecoveryNotice(save);
    con.Log(folder + ": " + notice);
    // A journal cut short before its save wrote anything undoes nothing worth a word to the clerk.
    if (save.torn) continue;
    // No line waits for a key: a clerk who walks away from the save must not leave it waiting here,
    // and the first letter typed at the start belongs to the login.
    if (telling == Telling::kHandedBack && told != nullptr) {
      told->push_back(notice);
    } else {
      WARNING(con, notice, con.Pick("Gr+/r", "/w"));
    }
  }
  return s;
}

}  // namespace console
