// Fields and table-editor cells that hold a code of a master table.
#include "masters/code_cells.h"

#include <string_view>

#include "frame/code_pick.h"
#include "frame/status_display.h"
#include "pickers/picker_support.h"
#include "xbase/text_functions.h"

namespace masters {
namespace {

// "?" runs the pick list of `pick`; the code must then be a row of its table, whose codes are in
// `field`, else `unknown` + code + " tidak terdaftar" + `kept_in` refuses it.
bool RegisteredCode(frame::Session& session, const frame::PickSpec& pick, std::string_view field,
                    std::string_view unknown, std::string_view kept_in, std::string* code) {
  xbase::WorkArea* area = nullptr;
  bool found = false;
  xbase::Status s = frame::PickerArea(session, pick, &area);
  if (s.ok()) s = frame::PickCode(session, pick, code);
  // A code is its whole field: "G0" is not the start of G01.
  if (s.ok() && !xbase::IsBlank(*code)) {
    s = frame::SeekCode(session, pick, area->PadToField(field, xbase::RTrim(*code)), &found);
  }
  if (!frame::Checked(session, s)) return false;
  return found || pickers::Refuse(session, std::string(unknown) + std::string(xbase::AllTrim(*code)) +
                                              " tidak terdaftar" + std::string(kept_in));
}

frame::PickSpec Pick(std::string alias, std::vector<std::string> expressions) {
  frame::PickSpec pick;
  pick.alias = std::move(alias);
  pick.expressions = std::move(expressions);
  return pick;
}

// The check of a cell: the code typed, the pick's result put back at the cell's width.
bool Cell(frame::Session& session, const frame::PickSpec& pick, std::string_view field, std::string_view unknown,
          std::string_view kept_in, xbase::Value* typed) {
  const size_t width = typed->text().size();
  std::string code = typed->text();
  const bool registered = RegisteredCode(session, pick, field, unknown, kept_in, &code);
  *typed = xbase::Value::Text(xbase::PadR(code, static_cast<int>(width)));
  return registered;
}

// The goods groups are kept in "Tabel Golongan".
constexpr std::string_view kGroupsKeptIn = " (Tabel Golongan)";

}  // namespace

bool CGL(frame::Session& session, std::string* group) {
  return RegisteredCode(session, Pick("mastgol", {}), "KODE", "Golongan ", kGroupsKeptIn, group);
}

bool GoodsCell(frame::Session& session, xbase::Value* typed) {
  return Cell(session, Pick("mastbrj", {"KODE", "NAMA"}), "KODE", "Master barang dg kode ", "", typed);
}

bool WarehouseCell(frame::Session& session, xbase::Value* typed) {
  return Cell(session, Pick("mastgdg", {"GUDANG", "NAMA", "KDCB"}), "GUDANG", "Gudang ", "", typed);
}

bool GroupCell(frame::Session& session, xbase::Value* typed) {
  return Cell(session, Pick("mastgol", {"KODE", "NAMA"}), "KODE", "Golongan ", kGroupsKeptIn, typed);
}

}  // namespace masters
