// The list as the user sees it, on every back-end: what its cells show, the widths its columns show, its scroll
// bars, and a rebuild.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/ListView.h"
#include "tests/controls/driver/ListDriver.h"

namespace ostrel {
namespace {

using Lines = std::vector<std::string>;
using test::ShownCellText;
using test::ShownColumnWidth;

// The list at its design place and size in a shown window.
class ListViewTest : public ::testing::Test {
 protected:
  ListViewTest() : list_(new TListView(form_)) {
    form_.SetClientSize(400, 400);
    list_->SetBounds(0, 200, 400, 200);
    form_.Show();
    test::HandlePendingEvents();
  }

  TListView& List() { return *list_; }

  void Rebuild(const std::vector<std::pair<std::string, Lines>>& rows) {
    list_->BeginUpdate();
    list_->Clear();
    for (const auto& [caption, subItems] : rows) list_->AddRow(caption, subItems);
    list_->EndUpdate();
    test::HandlePendingEvents();
  }

  void ExpectALongCellShownCutTo(std::size_t length) {
    const std::string day(1 << 20, 'x');
    Rebuild({{"3-3-2026", {day, "gym"}}});
    EXPECT_EQ(ShownCellText(List(), 0, 1), std::u16string(length, u'x'));
    EXPECT_EQ(List().SubItems(0), (Lines{day, "gym"}));
  }

 private:
  TApplication application_;
  TForm form_;
  TListView* list_;  // owned by the form
};

TEST_F(ListViewTest, ShowsTheFirstSubItemAndHoldsTheRest) {
  Rebuild({{"3-3-2026", {"lunch - meeting - gym", "meeting", "gym"}}, {"4-3-2026", {}}});
  EXPECT_EQ(List().RowCount(), 2);
  EXPECT_EQ(ShownCellText(List(), 0, 0), u"3-3-2026");
  EXPECT_EQ(ShownCellText(List(), 0, 1), u"lunch - meeting - gym");
  EXPECT_EQ(List().SubItems(0), (Lines{"lunch - meeting - gym", "meeting", "gym"}));
  EXPECT_EQ(ShownCellText(List(), 1, 1), u"");
  EXPECT_EQ(List().Caption(1), "4-3-2026");
}

TEST_F(ListViewTest, ALongCellIsCutTo1024CharactersForShowingAndHeldWhole) {
  if (test::kListDrawsFromA260CharacterBuffer) GTEST_SKIP() << "this list shows 259, its own case";
  ExpectALongCellShownCutTo(1024);
}

// Given more, the Win32 list would show its first 259 characters cut bare, without "...".
TEST_F(ListViewTest, AListDrawingFromA260CharacterBufferIsGiven259CharactersAndHoldsTheWhole) {
  if (!test::kListDrawsFromA260CharacterBuffer) GTEST_SKIP() << "only the Win32 list draws from such a buffer";
  ExpectALongCellShownCutTo(259);
}

TEST_F(ListViewTest, ARebuildHidesTheListUntilItsOutermostEnd) {
  List().BeginUpdate();
  List().BeginUpdate();
  List().Clear();
  List().AddRow("3-3-2026", {"lunch"});
  EXPECT_FALSE(test::ShowsList(List()));
  List().EndUpdate();
  EXPECT_FALSE(test::ShowsList(List()));
  List().EndUpdate();
  test::HandlePendingEvents();
  EXPECT_TRUE(test::ShowsList(List()));
  EXPECT_EQ(ShownCellText(List(), 0, 1), u"lunch");
  List().EndUpdate();  // none open
  EXPECT_TRUE(test::ShowsList(List()));
}

TEST_F(ListViewTest, ColumnWidthsAreKeptAsGivenAcrossRebuilds) {
  EXPECT_EQ(ShownColumnWidth(List(), 0), 100);
  EXPECT_EQ(ShownColumnWidth(List(), 1), 296);
  List().SetColumnWidth(1, 496);
  Rebuild({{"3-3-2026", {"lunch"}}});
  EXPECT_EQ(ShownColumnWidth(List(), 0), 100);
  EXPECT_EQ(ShownColumnWidth(List(), 1), 496);

  List().SetColumnWidth(1, -20);  // a window narrower than 104
  EXPECT_EQ(List().ColumnWidth(1), -20);
  EXPECT_EQ(ShownColumnWidth(List(), 1), 0);
}

// A large font would cut the dates: the "Date" column shows wider and the next one narrower by as much, while
// both read back as given. At the design size nothing moves.
class ListFontTest : public ListViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(ListFontTest, DatesStayWholeAtLargeFonts) {
  const int pixels = GetParam();
  test::SetFontPixels(List(), pixels);
  Rebuild({{"1-12-2026", {"lunch"}}, {"28-12-2026", {"dentist"}}, {"30-12-2026", {"gym"}}});
  EXPECT_TRUE(test::ShowsEveryCaptionWhole(List()));
  EXPECT_EQ(List().ColumnWidth(0), 100);
  EXPECT_EQ(List().ColumnWidth(1), 296);
  EXPECT_EQ(ShownColumnWidth(List(), 0) + ShownColumnWidth(List(), 1), 396);
  if (pixels == 11) {
    EXPECT_EQ(ShownColumnWidth(List(), 0), 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, ListFontTest, ::testing::Values(11, 17, 30),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

std::vector<std::pair<std::string, Lines>> AMonthOfRows() {
  std::vector<std::pair<std::string, Lines>> month;
  for (int day = 1; day <= 31; ++day) month.push_back({std::to_string(day) + "-3-2026", {"lunch"}});
  return month;
}

// More rows than the list's height shows bring the vertical scroll bar, which takes nothing from the widths: where
// the columns are wider than the room beside it, the horizontal one shows too.
TEST_F(ListViewTest, TheVerticalScrollBarLeavesTheWidthsAsTheyAre) {
  Rebuild(AMonthOfRows());
  EXPECT_TRUE(test::ShowsScrollBar(List(), true));
  EXPECT_EQ(ShownColumnWidth(List(), 1), 296);
  EXPECT_TRUE(test::ShowsScrollBar(List(), false));

  List().SetColumnWidth(1, 200);
  test::HandlePendingEvents();
  EXPECT_EQ(ShownColumnWidth(List(), 1), 200);
  EXPECT_FALSE(test::ShowsScrollBar(List(), false));

  List().SetColumnWidth(1, 296);
  Rebuild({{"3-3-2026", {"lunch"}}});
  EXPECT_FALSE(test::ShowsScrollBar(List(), true));
  EXPECT_FALSE(test::ShowsScrollBar(List(), false));
  EXPECT_EQ(ShownColumnWidth(List(), 1), 296);
}

// Reached by the keyboard, the first row is current when none is, selected by its "Date" cell; the keys go row by
// row, to the first and the last day, and a page of the rows in view at a time.
TEST_F(ListViewTest, TheKeysMoveTheCurrentRowAlikeOnEverySystem) {
  Rebuild(AMonthOfRows());
  test::FocusByKeyboard(List());
  EXPECT_EQ(test::CurrentRow(List()), 0);
  EXPECT_TRUE(test::ShowsSelected(List(), 0, 0));
  const int page = test::RowsInView(List());
  ASSERT_GT(page, 1);
  const struct {
    ListKey key;
    int row;
  } moves[] = {{ListKey::kDown, 1},      {ListKey::kEnd, 30},        {ListKey::kUp, 29},
               {ListKey::kHome, 0},      {ListKey::kPageDown, page}, {ListKey::kPageDown, 2 * page},
               {ListKey::kPageUp, page}, {ListKey::kPageUp, 0},      {ListKey::kUp, 0}};
  for (const auto& move : moves) {
    test::PressKey(List(), move.key);
    EXPECT_EQ(test::CurrentRow(List()), move.row) << "after key " << static_cast<int>(move.key);
    EXPECT_TRUE(test::ShowsSelected(List(), move.row, 0));
    EXPECT_FALSE(test::ShowsSelected(List(), move.row, 1));
  }
}

// A row is selected by a click in its "Date" cell, which alone shows it selected; a click in an "Appointment" cell
// selects nothing, as a click beside the rows, and the row selected before is no longer.
TEST_F(ListViewTest, AClickSelectsARowByItsDateCellAlone) {
  Rebuild({{"3-3-2026", {"lunch"}}, {"4-3-2026", {"gym"}}, {"5-3-2026", {"dentist"}}});
  test::ClickCell(List(), 1, 0);
  EXPECT_TRUE(test::ShowsSelected(List(), 1, 0));
  EXPECT_FALSE(test::ShowsSelected(List(), 1, 1));

  test::ClickCell(List(), 2, 1);
  for (int row = 0; row < 3; ++row) {
    EXPECT_FALSE(test::ShowsSelected(List(), row, 0)) << row;
    EXPECT_FALSE(test::ShowsSelected(List(), row, 1)) << row;
  }
}

}  // namespace
}  // namespace ostrel
