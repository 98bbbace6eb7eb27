// The price list Price.dbf that the head office sends: its folder and opening it.
#ifndef PALUNDA_MASTERS_PRICE_LIST_H_
#define PALUNDA_MASTERS_PRICE_LIST_H_

#include <string>
#include <string_view>

#include "frame/session.h"
#include "xbase/status.h"
#include "xbase/work_area.h"

namespace masters {

// *folder := the folder preset of the price-list screens: SETUP "TMPFILEIMP", else "d:\data\palunda\";
// or the failure of the read.
[[nodiscard]] xbase::Status PresetFolder(frame::Session& session, std::string* folder);

// Opens folder + "Price.dbf" under the alias "price", with its index Price.ntx when the folder has one.
// False, after "Daftar harga tidak ada" or the failure is shown, when it cannot be opened.
bool OpenPriceList(frame::Session& session, std::string_view folder, xbase::WorkArea** area);

}  // namespace masters

#endif  // PALUNDA_MASTERS_PRICE_LIST_H_
