// Fields and table-editor cells that hold a code of a master table: "?" lists the table, and the code
// typed or picked must be one of its rows, else it is refused naming the code.
#ifndef PALUNDA_MASTERS_CODE_CELLS_H_
#define PALUNDA_MASTERS_CODE_CELLS_H_

#include <string>

#include "frame/session.h"
#include "xbase/value.h"

namespace masters {

// A goods group of MASTGOL (open as "mastgol"): "Golongan " + code + " tidak terdaftar (Tabel Golongan)"
// otherwise.
bool CGL(frame::Session& session, std::string* group);

// A cell's goods code of MASTBRJ (open as "mastbrj"), warehouse of MASTGDG ("mastgdg") and goods group
// of MASTGOL ("mastgol"); the cell keeps its width.
bool GoodsCell(frame::Session& session, xbase::Value* typed);
bool WarehouseCell(frame::Session& session, xbase::Value* typed);
bool GroupCell(frame::Session& session, xbase::Value* typed);

}  // namespace masters

#endif  // PALUNDA_MASTERS_CODE_CELLS_H_
