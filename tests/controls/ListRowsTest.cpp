// The list's rule, whatever draws it: update depth, the widths its columns show, the row keys, what a cell shows.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/ListRows.h"
#include "controls/MarkRuns.h"
#include "tests/support/PlatformHooks.h"

namespace ostrel {
namespace {

TEST(ListRowsTest, OnlyTheOutermostUpdateHidesAndShowsTheList) {
  ListRows rows;
  EXPECT_FALSE(rows.EndUpdate());  // none open: nothing to show, and the depth stays
  // True is returned only when the depth leaves zero, and EndUpdate returns true only when it
  // comes back to zero. A caller can thus hide and show the list on these results without counting
  // for itself.
  EXPECT_TRUE(rows.BeginUpdate());
  EXPECT_FALSE(rows.BeginUpdate());
  EXPECT_TRUE(rows.Updating());
  EXPECT_FALSE(rows.EndUpdate());
  EXPECT_TRUE(rows.Updating());
  EXPECT_TRUE(rows.EndUpdate());
  EXPECT_FALSE(rows.Updating());
  EXPECT_FALSE(rows.EndUpdate());
  // Follows an unmatched EndUpdate. Had that call taken the depth below zero, this update would no
  // longer count as the outermost.
  EXPECT_TRUE(rows.BeginUpdate());
}

TEST(ListRowsTest, ShowsTheCaptionAndTheFirstSubItemAndHoldsTheRest) {
  ListRows rows;
  // Column 0 shows the caption and column 1 the first sub-item. The other sub-items are not shown
  // but stay in the row for whoever reads it through At.
  rows.Append({"3-3-2026", {"lunch - gym", "lunch", "gym"}});
  rows.Append({"4-3-2026", {}});
  EXPECT_EQ(rows.Shown(0, 0), u"3-3-2026");
  EXPECT_EQ(rows.Shown(0, 1), u"lunch - gym");
  EXPECT_EQ(rows.At(0).subItems.size(), 3u);
  // A row without sub-items shows empty text in column 1 rather than reading past the end of its
  // list.
  EXPECT_EQ(rows.Shown(1, 1), u"");
  // The optional third argument limits the length of the text, here to the five characters of
  // "lunch".
  EXPECT_EQ(rows.Shown(0, 1, 5), u"lunch");
  rows.Clear();
  EXPECT_EQ(rows.Count(), 0);
}

struct WidthCase {
  const char* name;
  std::array<int, 2> given;
  int widestCaption;
  std::array<int, 2> shown;
};

// GoogleTest finds this through the type's namespace and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const WidthCase& widths, std::ostream* out) { *out << widths.name; }

class ListWidthsTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ListWidthsTest, DatesStayWholeAndTheListKeepsItsWidth) {
  const WidthCase& widths = GetParam();
  ListRows rows;
  rows.SetColumnWidth(0, widths.given[0]);
  rows.SetColumnWidth(1, widths.given[1]);
  // The first column grows to the widest caption and the second gives up the same amount: for 100
  // and 296 with a caption of 130, 30 moves across, giving 130 and 266, still 396 in all.
  EXPECT_EQ(rows.ShownWidths(widths.widestCaption), widths.shown);
  // Working out the shown widths must not overwrite the set ones, or a narrower caption later
  // could not bring the given widths back.
  EXPECT_EQ(rows.ColumnWidth(0), widths.given[0]);
  EXPECT_EQ(rows.ColumnWidth(1), widths.given[1]);
}

// Negative widths count as zero before anything is moved: -5 rises from 0 to 60, so 296 loses 60
// and becomes 236, not 231. The names become part of the test names, so they must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Widths, ListWidthsTest,
                         ::testing::Values(WidthCase{"AsGiven", {100, 296}, 0, {100, 296}},
                                           WidthCase{"CaptionsThatFit", {100, 296}, 64, {100, 296}},
                                           WidthCase{"DateWidensNextNarrows", {100, 296}, 130, {130, 266}},
                                           WidthCase{"NegativeShowsNoWidth", {100, -20}, 0, {100, 0}},
                                           WidthCase{"NegativeDateWidensFromNothing", {-5, 296}, 60, {60, 236}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows count from 0, and a current row of -1 means that there is none.
struct KeyCase {
  const char* name;
  ListKey key;
  int current;
  int after;
};

void PrintTo(const KeyCase& move, std::ostream* out) { *out << move.name; }

class ListKeysTest : public ::testing::TestWithParam<KeyCase> {};

// Ten rows, four of them in view.
TEST_P(ListKeysTest, MoveTheCurrentRowWithinTheRows) {
  const KeyCase& move = GetParam();
  ListRows rows;
  for (int day = 1; day <= 10; ++day) rows.Append({std::to_string(day) + "-3-2026", {}});
  EXPECT_EQ(rows.RowAfter(move.key, move.current, 4), move.after);
}

// With a page of 4, page down goes from 1 to 5, and from 7 it would reach 11 but stops at 9; page
// up goes from 6 to 2, and from 2 it would reach -2 but stops at 0. With no current row, both Up
// and Down start at the first row.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListKeysTest,
    ::testing::Values(
        KeyCase{"DownFromNoneIsTheFirst", ListKey::kDown, -1, 0}, KeyCase{"UpFromNoneIsTheFirst", ListKey::kUp, -1, 0},
        KeyCase{"EndFromNoneIsTheLast", ListKey::kEnd, -1, 9}, KeyCase{"Down", ListKey::kDown, 0, 1},
        KeyCase{"DownStaysOnTheLast", ListKey::kDown, 9, 9}, KeyCase{"Up", ListKey::kUp, 5, 4},
        KeyCase{"UpStaysOnTheFirst", ListKey::kUp, 0, 0}, KeyCase{"HomeIsTheFirstDay", ListKey::kHome, 6, 0},
        KeyCase{"EndIsTheLastDay", ListKey::kEnd, 2, 9}, KeyCase{"PageDownByAPage", ListKey::kPageDown, 1, 5},
        KeyCase{"PageDownStopsAtTheLast", ListKey::kPageDown, 7, 9}, KeyCase{"PageUpByAPage", ListKey::kPageUp, 6, 2},
        KeyCase{"PageUpStopsAtTheFirst", ListKey::kPageUp, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListCurrentRowTest, TheFirstOnFocusWhenNoneIsNoneWithoutRowsAndAPageIsARowAtLeast) {
  ListRows rows;
  // Without rows there is nothing to move to, so even Down, which otherwise starts at row 0,
  // leaves the current row at none.
  EXPECT_EQ(rows.RowAfter(ListKey::kDown, -1, 4), -1);
  EXPECT_EQ(rows.CurrentOnFocus(-1), -1);
  rows.Append({"1-3-2026", {}});
  rows.Append({"2-3-2026", {}});
  EXPECT_EQ(rows.CurrentOnFocus(-1), 0);
  EXPECT_EQ(rows.CurrentOnFocus(1), 1);
  // A view too low for one whole row gives a page of 0. It counts as 1, so that the key still
  // moves.
  EXPECT_EQ(rows.RowAfter(ListKey::kPageDown, 0, 0), 1);
}

TEST(CellTextTest, ACellShowsAtMostItsLengthOfTheDecodedText) {
  const test::WesternCodePage western;
  // Bytes that are not valid UTF-8 are expected below as their Windows-1252 letters, which holds
  // only under that code page.
  if (!western.Held()) GTEST_SKIP() << "written in Windows-1252";
  EXPECT_EQ(CellText(std::string(5000, 'x')), std::u16string(1024, u'x'));
  EXPECT_EQ(CellText("lunch - gym"), u"lunch - gym");
  // A bad byte past the cut still decides the encoding of what is shown.
  EXPECT_EQ(CellText(std::string(2000, '\xe9')), std::u16string(1024, u'\u00e9'));
  // 1023 letters and two accented ones of two bytes each: 1025 characters, so the cut at 1024
  // leaves just one accented letter.
  const std::string valid = std::string(1023, 'a') + "\xc3\xa9\xc3\xa9";
  EXPECT_EQ(CellText(valid), std::u16string(1023, u'a') + u"\u00e9");
  // The added byte makes the whole text invalid as UTF-8, so it is read byte by byte as
  // Windows-1252. Position 1024 then holds the letter for the byte C3 alone, though the bad byte
  // itself is never shown.
  EXPECT_EQ(CellText(valid + "\xff"), std::u16string(1023, u'a') + u"\u00c3");
  // A character beyond the basic plane is shown whole or not at all.
  EXPECT_EQ(CellText(std::string(1023, 'a') + "\xf0\x9f\x93\x85"), std::u16string(1023, u'a'));
}

std::string Repeated(std::string_view piece, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// The UTF-16 twin of the function above; the character type of the argument picks between them, so
// a case can spell its input and its expected text alike.
std::u16string Repeated(std::u16string_view piece, std::size_t count) {
  std::u16string text;
  for (std::size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// A cell shows no more of a run of combining marks than the pane takes; the marks of a run past the cut are left
// out, the characters after it shown.
TEST(CellTextTest, ARunOfCombiningMarksIsCutToTheMostThePaneTakes) {
  const test::WesternCodePage western;
  if (!western.Held()) GTEST_SKIP() << "written in Windows-1252";
  const std::string acute = "\xcc\x81";         // U+0301
  // One mark of four bytes in UTF-8 and two units in UTF-16. It shows that runs are counted in
  // characters, while the cell's length is counted in units.
  const std::string stem = "\xf0\x9d\x85\xa5";  // U+1D165, beyond the basic plane
  const std::u16string acute16 = u"\u0301";
  const std::u16string stem16 = u"\U0001D165";
  // Two cases turn on the 1024 units of a cell. The pair of a letter and one mark, 600 times, has
  // no run to cut and ends after 512 pairs. After 1001 letters 23 units are left, which take 11
  // marks of two units; the last unit stays empty rather than hold half a mark.
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"a" + Repeated(acute, kMostMarksInARow), u"a" + Repeated(acute16, kMostMarksInARow)},
      {"a" + Repeated(acute, kMostMarksInARow + 1), u"a" + Repeated(acute16, kMostMarksInARow)},
      {"a" + Repeated(acute, 15000), u"a" + Repeated(acute16, kMostMarksInARow)},
      {"a" + Repeated(acute, 40) + " b" + Repeated(acute, 40) + " c",
       u"a" + Repeated(acute16, kMostMarksInARow) + u" b" + Repeated(acute16, kMostMarksInARow) + u" c"},
      {"x" + Repeated(stem, kMostMarksInARow + 5) + "y", u"x" + Repeated(stem16, kMostMarksInARow) + u"y"},
      {Repeated("a" + acute, 600), Repeated(u"a" + acute16, 512)},
      // The cell's length counts what is left once the runs are cut.
      {"a" + Repeated(acute, 1500) + " b", u"a" + Repeated(acute16, kMostMarksInARow) + u" b"},
      {Repeated("x", 1001) + Repeated(stem, 20), Repeated(u"x", 1001) + Repeated(stem16, 11)},
      // As Windows-1252 the same bytes are two letters each, no marks.
      {"a" + Repeated(acute, 40) + "\xff", u"a" + Repeated(u"\u00cc\u0081", 40) + u"\u00ff"},
  };
  // The cases have no names, so the index is what tells a failing one apart.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(CellText(cases[i].first), cases[i].second) << "case " << i;
}

}  // namespace
}  // namespace ostrel
