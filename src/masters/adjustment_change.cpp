// A change of one stock adjustment row (JUSTMEN) as one save, moving the stock by the difference.
#include "masters/adjustment_change.h"

#include <functional>
#include <string>

#include "documents/save_scope.h"
#include "documents/stock_posting.h"
#include "frame/status_display.h"
#include "xbase/text_functions.h"

namespace masters {
namespace {

// What an adjustment row moves: its quantity (signed, in) of goods in a warehouse while it is live.
struct Movement {
  std::string code, warehouse;
  double quantity = 0;
  bool live = false;

  bool SameRows(const Movement& other) const { return code == other.code && warehouse == other.warehouse; }
};

Movement Moved(const xbase::WorkArea& row) {
  return {row.Text("KODE"), row.Text("GUDANG"), row.Number("QUANTITY"), !row.deleted()};
}

// The save: `after` gives what the row moves once `write` has changed it.
bool Rewrite(frame::Session& session, xbase::WorkArea& adjustments,
             const std::function<Movement(const Movement& now)>& after, const std::function<xbase::Status()>& write) {
  const uint32_t recno = adjustments.recno();
  const Movement before = Moved(adjustments);
  const Movement planned = after(before);
  documents::SaveScope save(session.console());
  save.Update(adjustments, recno);
  xbase::Status s = documents::NameStockMove(save, session, before.code, before.warehouse);
  if (s.ok() && !planned.SameRows(before)) s = documents::NameStockMove(save, session, planned.code, planned.warehouse);
  if (s.ok()) s = save.Lock();
  if (s.ok()) s = adjustments.GoTo(recno);
  // Another workstation may have moved the row to other goods meanwhile: its stock rows are not named.
  if (s.ok() && !Moved(adjustments).SameRows(before)) {
    s = xbase::Status::InvalidArgument("Adjustment " + std::string(xbase::AllTrim(adjustments.Text("NOMOR"))) +
                                       " diubah di komputer lain, ulangi");
  }
  if (!s.ok()) return documents::NothingSaved(session, save, s);
  const Movement now = Moved(adjustments);
  const Movement then = after(now);
  s = save.BeginWrites();
  if (s.ok() && now.live) s = documents::UPMASTERBARANG(session, now.code, now.warehouse, 0, now.quantity);
  if (s.ok()) s = adjustments.GoTo(recno);
  if (s.ok()) s = write();
  if (s.ok() && then.live) s = documents::UPMASTERBARANG(session, then.code, then.warehouse, then.quantity, 0);
  return frame::Checked(session, save.CommitWrites(s));
}

}  // namespace

bool ChangeAdjustment(frame::Session& session, xbase::WorkArea& adjustments, std::string_view field,
                      const xbase::Value& value) {
  const auto after = [&](const Movement& now) {
    Movement changed = now;
    if (field == "KODE") changed.code = adjustments.PadToField("KODE", value.text());
    if (field == "GUDANG") changed.warehouse = adjustments.PadToField("GUDANG", value.text());
    if (field == "QUANTITY") changed.quantity = value.number();
    return changed;
  };
  return Rewrite(session, adjustments, after, [&] { return adjustments.Put(field, value); });
}

bool DeleteOrRecallAdjustment(frame::Session& session, xbase::WorkArea& adjustments) {
  const auto after = [](const Movement& now) {
    Movement changed = now;
    changed.live = !now.live;
    return changed;
  };
  return Rewrite(session, adjustments, after,
                 [&] { return adjustments.deleted() ? adjustments.Recall() : adjustments.Delete(); });
}

}  // namespace masters
