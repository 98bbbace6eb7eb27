// A change of one stock adjustment row (JUSTMEN) as one save: the stock the row moves, as it stands
// under the save's locks, is taken back, the row changed, and the stock it moves now applied, so that
// the stock stays equal to its movements.
#ifndef PALUNDA_MASTERS_ADJUSTMENT_CHANGE_H_
#define PALUNDA_MASTERS_ADJUSTMENT_CHANGE_H_

#include <string_view>

#include "frame/session.h"
#include "xbase/value.h"
#include "xbase/work_area.h"

namespace masters {

// Writes `value` into `field` of the current row of `adjustments`; the stock tables are open as
// `stokbrg` and `mastbrj`. A failure or a refusal is shown; false then.
bool ChangeAdjustment(frame::Session& session, xbase::WorkArea& adjustments, std::string_view field,
                      const xbase::Value& value);

// Deletes the current row of `adjustments`, or recalls it when it is deleted, the same way.
bool DeleteOrRecallAdjustment(frame::Session& session, xbase::WorkArea& adjustments);

}  // namespace masters

#endif  // PALUNDA_MASTERS_ADJUSTMENT_CHANGE_H_
