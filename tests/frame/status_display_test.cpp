// A failed status on row 24 in the clerk's words: centred in the message colour until a key, a long one in
// a box, the runtime's English detail in the log; an OK status shows nothing and takes no key.
#include "frame/status_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "support/scripted_session.h"

namespace frame {
namespace {

using console::ScriptedTerminal;

// The screen that shows `text` on row 24, or null.
const console::CellGrid* ScreenWith(const ScriptedTerminal& term, const std::string& text) {
  for (const console::CellGrid& grid : term.screens()) {
    if (ScriptedTerminal::Text(grid, 24).find(text) != std::string::npos) return &grid;
  }
  return nullptr;
}

TEST(StatusDisplayTest, FailureWaitsForAKeyOnRow24InTheMessageColourAndStopsTheCaller) {
  support::SessionRig rig({'x', 'y'});
  std::vector<std::string> log;
  rig.con.set_log([&log](std::string_view line) { log.emplace_back(line); });
  EXPECT_FALSE(Checked(rig.session, xbase::Status::Corruption("/data/NOTA.DBF", "record 7 cut short")));
  const std::string words = "File NOTA.DBF rusak, hub. admin";
  const console::CellGrid* shown = ScreenWith(rig.term, words);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(ScriptedTerminal::Text(*shown, 24, 24, 31), words);
  EXPECT_EQ((*shown)[24 * console::kCols + 24].attr, rig.con.Colour("GR+/R"));
  EXPECT_EQ((*shown)[24 * console::kCols + 23].attr, rig.con.Colour("GR+/R"));  // the whole row
  EXPECT_EQ(rig.term.keys_left(), 1u);  // one key taken: the clerk's acknowledgement
  // What the words leave out is kept for the administrator.
  EXPECT_EQ(log, std::vector<std::string>{"20261208 09:00:00 Corruption: /data/NOTA.DBF: record 7 cut short"});

  // The system's own words pass as they are, and leave nothing in the log.
  ShowFailure(rig.session, xbase::Status::InvalidArgument("Nomor SO-1 sudah terdaftar"));
  EXPECT_TRUE(support::ShownOnRow(rig.term, 24, "Nomor SO-1 sudah terdaftar"));
  EXPECT_EQ(rig.term.keys_left(), 0u);
  EXPECT_EQ(log.size(), 1u);
}

TEST(StatusDisplayTest, OkShowsNothingAndALongFailureGoesWholeIntoABox) {
  support::SessionRig rig({'x'});
  const size_t screens = rig.term.screens().size();
  EXPECT_TRUE(Checked(rig.session, xbase::Status::OK()));
  ShowFailure(rig.session, xbase::Status::OK());
  EXPECT_EQ(rig.term.screens().size(), screens);
  EXPECT_EQ(rig.term.keys_left(), 1u);

  const std::string refusal = "Tanda terima 0000000001 diubah di komputer lain sejak dipanggil: panggil ulang datanya, "
                              "lalu simpan lagi";
  EXPECT_FALSE(Checked(rig.session, xbase::Status::InvalidArgument(refusal)));
  EXPECT_TRUE(support::ShownWhole(rig.term, refusal));
  EXPECT_EQ(rig.term.keys_left(), 0u);
}

}  // namespace
}  // namespace frame
