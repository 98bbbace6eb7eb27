// The posting-date window: whether a transaction date may still be posted, measured against the
// process month, the last start date, the day limits and the last stock-opname adjustment.
#include "documents/posting_date.h"

#include "console/message.h"
#include "xbase/date_functions.h"
#include "xbase/number_text.h"

namespace documents {
namespace {

constexpr char kSupervisor[] = "/SPV";

int DayLimit(const std::string& text) { return static_cast<int>(xbase::Val(text).value); }

int YearMonth(xbase::Date date) { return date.year() * 100 + date.month(); }

// The dates a form of the window lets through, from `first` (empty: no lower bound) to `last`.
struct Window {
  xbase::Date first;
  xbase::Date last;
  bool Holds(xbase::Date date) const { return date >= first && date <= last; }
};

// Refuses a date on or before the last adjustment with `message`.
bool AfterAdjustment(frame::Session& session, xbase::Date date, const std::string& message) {
  if (date > session.TGAJUSMENT) return true;
  console::PESAN(session.console(), message, "gr+/r");
  return false;
}

// The window of CEKTGKIRIM: the process date up to the day limit after it, or from the process month
// up to the day limit after the last start date.
Window FirstFormWindow(const frame::Session& session) {
  const int limit = DayLimit(session.ZHARIBATAS);
  if (session.ZTGPROSES < session.ZTGLBATAS) return {session.ZTGPROSES, session.ZTGPROSES + limit};
  return {xbase::Bom(session.ZTGPROSES), session.ZTGLBATAS + limit};
}

// Says that `date` lies outside the window and which dates may be posted: those of the window after
// the last adjustment.
void RefuseOutside(frame::Session& session, xbase::Date date, Window window) {
  if (!session.TGAJUSMENT.empty() && session.TGAJUSMENT >= window.first) window.first = session.TGAJUSMENT + 1;
  const std::string allowed = window.first > window.last ? "tidak ada tanggal yang boleh"
                              : window.first.empty()     ? "s/d " + xbase::Dtoc(window.last)
                                                         : xbase::Dtoc(window.first) + " s/d " + xbase::Dtoc(window.last);
  console::PESAN(session.console(), "Tanggal " + xbase::Dtoc(date) + " di luar periode posting (" + allowed + ")");
}

}  // namespace

bool CEKTGKIRIM(frame::Session& session, xbase::Date date) {
  if (session.MMEMBER.HasRight(kSupervisor)) return true;
  if (!FirstFormWindow(session).Holds(date)) return false;
  return AfterAdjustment(session, date,
                         "Tg transaksi harus lebih besar dari Tg adjusment (" + xbase::Dtoc(session.TGAJUSMENT) + ")");
}

bool CheckPostingDate(frame::Session& session, xbase::Date date) {
  const Window window = FirstFormWindow(session);
  if (session.MMEMBER.HasRight(kSupervisor) || window.Holds(date)) return CEKTGKIRIM(session, date);
  RefuseOutside(session, date, window);
  return false;
}

bool CECKTANGGAL(frame::Session& session, xbase::Date date, bool mode, xbase::Date earliest, xbase::Date* result,
                 int add_days) {
  if (!session.MMEMBER.HasRight(kSupervisor)) {
    const int limit = DayLimit(session.ZHARIBATAS);
    const Window window = mode ? Window{session.ZTGLBATAS - DayLimit(session.ZHARICETAK), session.ZTGLBATAS + limit}
                               : Window{earliest, session.ZTGPROSES + limit};
    if (!window.Holds(date)) {
      RefuseOutside(session, date, window);
      return false;
    }
    if (!AfterAdjustment(session, date,
                         "Tg transaksi harus lebih besar dari Tg stock Opname (" + xbase::Dtoc(session.TGAJUSMENT) +
                             ")")) {
      return false;
    }
  }
  *result = date + add_days;
  return true;
}

bool CHECKTGL(frame::Session& session, xbase::Date date) {
  if (YearMonth(date) == YearMonth(session.STP.date)) return true;
  console::PESAN(session.console(), "isian tanggal harus sesuai dengan tgl proses",
                 session.console().Pick("Gr+/r", "/w"));
  return false;
}

}  // namespace documents
