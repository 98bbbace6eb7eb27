// The table editor pattern of the master-data screens: browse rows 5 to 21, columns 2 to 77, their
// colours, three frozen columns and a search text of 50 characters shown 37 wide in upper case.
#ifndef PALUNDA_MASTERS_MASTER_EDITOR_H_
#define PALUNDA_MASTERS_MASTER_EDITOR_H_

#include <string>
#include <vector>

#include "frame/table_screen.h"
#include "xbase/session.h"

namespace masters {

// An editor screen of the pattern with `title` over `columns`.
frame::EditorScreen MasterEditor(std::string title, std::vector<console::EditorColumn> columns);

// Hides deleted rows while it lives, inside an editor that shows them: a lookup or a posting made from
// a cell then never takes a deleted row.
class DeletedHidden {
 public:
  explicit DeletedHidden(xbase::Session& tables) : tables_(tables), saved_(tables.deleted_hidden()) {
    tables_.set_deleted_hidden(true);
  }
  DeletedHidden(const DeletedHidden&) = delete;
  DeletedHidden& operator=(const DeletedHidden&) = delete;
  ~DeletedHidden() { tables_.set_deleted_hidden(saved_); }

 private:
  xbase::Session& tables_;
  bool saved_;
};

// An add-box field of a text of `width` characters.
frame::AddField TextField(std::string label, std::string field, int width, std::string picture = "@!");

}  // namespace masters

#endif  // PALUNDA_MASTERS_MASTER_EDITOR_H_
