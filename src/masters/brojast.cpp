// "Tabel Data Property" over the stock adjustments. The number of a row stays as it is; goods and
// warehouse codes must be registered ("?" lists them); a change of goods, warehouse or quantity, a
// delete and a recall move the stock by the difference, as one save each.
#include "console/keys.h"
#include "frame/open_table.h"
#include "masters/adjustment_change.h"
#include "masters/code_cells.h"
#include "masters/master_editor.h"
#include "masters/master_screens.h"

namespace masters {

xbase::Status BROJAST(frame::Session& session, const std::vector<xbase::Value>&) {
  const frame::OpenedTables tables =
      frame::OpenTables(session, {{"justmen", {}, false, "JUSTMEN2"}, "mastbrj", "mastgdg", "stokbrg"});
  if (!tables) return session.tables().CloseAll();
  xbase::WorkArea& adjustments = tables["justmen"];
  // Each cell's lookup and save sees the live rows only, though the editor shows the deleted ones.
  const auto checked = [&session](bool (*cell)(frame::Session&, xbase::Value*)) {
    return [&session, cell](xbase::Value* typed) {
      const DeletedHidden live(session.tables());
      return cell(session, typed);
    };
  };
  const auto moving = [&](std::string field) {
    return [&session, &adjustments, field](const xbase::Value& value) {
      const DeletedHidden live(session.tables());
      ChangeAdjustment(session, adjustments, field, value);
    };
  };
  frame::EditorScreen screen = MasterEditor(
      "Tabel Data Property", {{"NOMOR", "NOMOR", "@!s15", false},
                              {"TANGGAL", "TANGGAL", ""},
                              {"KODE", "KODE", "@!", true, checked(GoodsCell), moving("KODE")},
                              {"GUDANG", "GUDANG", "@!", true, checked(WarehouseCell), moving("GUDANG")},
                              {"QUANTITY", "QUANTITY", "9,999,999", true, {}, moving("QUANTITY")},
                              {"HARGA", "HARGA", "9,999,999.99"},
                              {"HRG_RATA", "HRG_RATA", "9,999,999.99"}});
  screen.can_add = false;
  screen.options.footer = "Esc) Selesai, F4) Cari, ";
  screen.other_key = [&](int key) {
    if (key != console::key::kDel) return false;
    if (!adjustments.eof()) {
      const DeletedHidden live(session.tables());
      DeleteOrRecallAdjustment(session, adjustments);
    }
    return true;
  };
  frame::RunEditorScreen(session, adjustments, screen);
  return session.tables().CloseAll();
}

}  // namespace masters
