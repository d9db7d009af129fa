// The month calendar as a user meets it, the same cases on every toolkit: keys, clicks, the change it raises, its
// header and its colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Calendar.h"
#include "controls/CalendarLayout.h"
#include "controls/Form.h"
#include "tests/controls/driver/ControlDriver.h"
#include "tests/support/ErrorRecorder.h"

namespace ostrel::test {
namespace {

struct Date {
  int year;
  int month;
  int day;
};

// A calendar at its design size on a form of its own. August 2026 opens on a Saturday and needs all six rows:
//   row 0: . . . . . . 1      row 3: 16..22
//   row 1: 2 .. 8             row 4: 23..29
//   row 2: 9 .. 15            row 5: 30 31 . . . . .
// February 2026 opens on a Sunday and fills exactly four rows; March 2026 opens on a Sunday and ends in row 4.
class CalendarFixture {
 public:
  explicit CalendarFixture(Date date) : calendar_(*new TCalendar(form_, date.year, date.month, date.day)) {
    application_.SetErrorDisplay(&errors_);
    calendar_.SetBounds(0, 0, 200, 200);
    calendar_.OnChange = [this] { ++changes_; };
  }

  TCalendar& Calendar() { return calendar_; }
  TForm& Form() { return form_; }
  int Changes() const { return changes_; }
  const std::vector<std::string>& Errors() const { return errors_.texts; }
  CellBox Cell(int row, int column) const {
    return CalendarLayout(calendar_.Width(), calendar_.Height()).Cell(row, column);
  }

 private:
  ErrorRecorder errors_;
  TApplication application_;
  TForm form_;
  TCalendar& calendar_;  // the form's
  int changes_ = 0;
};

struct KeyCase {
  const char* name;
  Date start;
  std::optional<CalendarKey> key;  // none: a letter key
  int day;
};

void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

class CalendarKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalendarKeyTest, KeysMoveWithinTheMonthAndStayOffBlankCells) {
  const KeyCase& key = GetParam();
  CalendarFixture f(key.start);
  if (key.key) {
    PressKey(f.Calendar(), *key.key);
  } else {
    PressLetterKey(f.Calendar());
  }
  EXPECT_EQ(f.Calendar().Day(), key.day);
  EXPECT_EQ(f.Calendar().Month(), key.start.month);
  EXPECT_EQ(f.Calendar().Year(), key.start.year);
  EXPECT_EQ(f.Changes(), key.day == key.start.day ? 0 : 1);
}

constexpr Date kAug1{2026, 8, 1}, kAug2{2026, 8, 2}, kAug31{2026, 8, 31}, kAug29{2026, 8, 29}, kAug24{2026, 8, 24};
constexpr Date kFeb28{2026, 2, 28}, kFeb1{2026, 2, 1}, kMar19{2026, 3, 19}, kMar15{2026, 3, 15};
using enum CalendarKey;

INSTANTIATE_TEST_SUITE_P(
    Moves, CalendarKeyTest,
    ::testing::Values(
        KeyCase{"Sat_1st_left_is_blank", kAug1, kLeft, 1}, KeyCase{"Sat_1st_right_leaves_the_grid", kAug1, kRight, 1},
        KeyCase{"Sat_1st_up_leaves_the_grid", kAug1, kUp, 1}, KeyCase{"Sat_1st_down", kAug1, kDown, 8},
        KeyCase{"Sat_1st_home_alone_in_its_row", kAug1, kHome, 1}, KeyCase{"Sat_1st_page_down", kAug1, kPageDown, 29},
        KeyCase{"2nd_left_does_not_wrap", kAug2, kLeft, 2}, KeyCase{"2nd_up_is_blank", kAug2, kUp, 2},
        KeyCase{"2nd_page_up_lands_on_a_day", kAug2, kPageUp, 2},
        KeyCase{"2nd_page_down_to_row_5", kAug2, kPageDown, 30}, KeyCase{"2nd_end", kAug2, kEnd, 8},
        KeyCase{"31st_right_is_blank", kAug31, kRight, 31}, KeyCase{"31st_down_leaves_the_grid", kAug31, kDown, 31},
        KeyCase{"31st_home", kAug31, kHome, 30}, KeyCase{"31st_end", kAug31, kEnd, 31},
        KeyCase{"31st_page_up_skips_the_blank", kAug31, kPageUp, 3},
        KeyCase{"29th_right_does_not_wrap", kAug29, kRight, 29}, KeyCase{"29th_down_is_blank", kAug29, kDown, 29},
        KeyCase{"24th_down", kAug24, kDown, 31}, KeyCase{"24th_up", kAug24, kUp, 17},
        KeyCase{"24th_right", kAug24, kRight, 25}, KeyCase{"Feb_28th_page_down", kFeb28, kPageDown, 28},
        KeyCase{"Feb_1st_page_down", kFeb1, kPageDown, 22}, KeyCase{"Feb_28th_down", kFeb28, kDown, 28},
        KeyCase{"Mar_19th_page_down_clamps", kMar19, kPageDown, 26},
        KeyCase{"Mar_15th_page_down", kMar15, kPageDown, 29}, KeyCase{"Mar_15th_page_up", kMar15, kPageUp, 1},
        KeyCase{"other_keys_do_nothing", kMar15, std::nullopt, 15}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  const char* name;
  int row;  // grid row; 0 is the header
  int column;
  int day;
};

void PrintTo(const ClickCase& click, std::ostream* out) { *out << click.name; }

class CalendarClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(CalendarClickTest, ClicksSelectTheDayUnderTheReleasePoint) {
  const ClickCase& click = GetParam();
  CalendarFixture f({2026, 8, 12});
  const CellBox cell = f.Cell(click.row, click.column);
  PressMouse(f.Calendar(), cell.CentreX(), cell.CentreY());
  ReleaseMouse(f.Calendar(), cell.CentreX(), cell.CentreY());
  EXPECT_EQ(f.Calendar().Day(), click.day);
  EXPECT_EQ(f.Changes(), click.day == 12 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, CalendarClickTest,
                         ::testing::Values(ClickCase{"the_1st_last_column_of_the_first_week", 1, 6, 1},
                                           ClickCase{"a_day", 3, 2, 11}, ClickCase{"the_last_day", 6, 1, 31},
                                           ClickCase{"the_current_day_again", 3, 3, 12},
                                           ClickCase{"blank_before_the_1st", 1, 0, 12},
                                           ClickCase{"blank_after_the_last_day", 6, 6, 12},
                                           ClickCase{"header", 0, 3, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarTest, TheDayIsTakenOnReleaseNotOnPress) {
  CalendarFixture f({2026, 8, 12});
  const CellBox pressed = f.Cell(2, 0), released = f.Cell(4, 4);
  PressMouse(f.Calendar(), pressed.CentreX(), pressed.CentreY());
  EXPECT_EQ(f.Calendar().Day(), 12);
  ReleaseMouse(f.Calendar(), released.CentreX(), released.CentreY());
  EXPECT_EQ(f.Calendar().Day(), 20);
  EXPECT_EQ(f.Changes(), 1);
}

// Mirrored, the week runs from Sunday on the right, clicks take the day drawn under them, and Left and Right go
// the way they point.
TEST(CalendarTest, AMirroredCalendarRunsFromSundayOnTheRight) {
  CalendarFixture f({2026, 12, 15});
  MirrorLayout(f.Calendar());
  const CalendarLayout mirrored(f.Calendar().Width(), f.Calendar().Height(), ReadingDirection::kRightToLeft);
  const CellBox sunday = mirrored.Cell(2, 0);
  ASSERT_GT(sunday.left, f.Calendar().Width() / 2);
  PressMouse(f.Calendar(), sunday.CentreX(), sunday.CentreY());
  ReleaseMouse(f.Calendar(), sunday.CentreX(), sunday.CentreY());
  EXPECT_EQ(f.Calendar().Day(), 6);
  PressKey(f.Calendar(), CalendarKey::kLeft);
  EXPECT_EQ(f.Calendar().Day(), 7);
  PressKey(f.Calendar(), CalendarKey::kRight);
  PressKey(f.Calendar(), CalendarKey::kRight);  // Sunday is the rightmost
  EXPECT_EQ(f.Calendar().Day(), 6);
}

TEST(CalendarTest, AFailingChangeHandlerLeavesTheNewDaySelected) {
  CalendarFixture f({2026, 8, 12});
  f.Calendar().OnChange = [] { throw std::runtime_error("Cannot open file /d/13082026.osl"); };
  PressKey(f.Calendar(), CalendarKey::kRight);
  EXPECT_EQ(f.Calendar().Day(), 13);
  EXPECT_EQ(f.Errors(), std::vector<std::string>{"Cannot open file /d/13082026.osl."});
}

std::vector<std::u16string> Shown(const TCalendar& calendar) {
  std::vector<std::u16string> names;
  for (int column = 0; column < MonthGrid::kColumns; ++column) names.push_back(ShownDayName(calendar, column));
  return names;
}

std::vector<std::u16string> Listed(const WeekdayNames& names) { return {names.begin(), names.end()}; }

class CalendarFontTest : public ::testing::TestWithParam<int> {};

// The header holds the locale's abbreviated names from Sunday where they fit, as English ones do at the design size
// (11 pixels).
// Large fonts would cut them: then the seven take a shorter form that still tells the days apart (or the locale's
// narrow one), and never numbers for weekdays.
TEST_P(CalendarFontTest, HeaderShowsTheLocalesDayNamesFromSundayShortenedToFit) {
  CalendarFixture f({2026, 12, 15});
  SetFontPixels(f.Calendar(), GetParam());
  const std::vector<std::u16string> shown = Shown(f.Calendar());
  const DayNameForms forms = LocaleDayNameForms();
  const int room = f.Cell(0, 0).width;
  const auto fits = [&](const std::u16string& name) { return TextWidthIn(f.Calendar(), name) <= room; };
  const auto number = [](const std::u16string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
  };
  const bool distinct = std::set(shown.begin(), shown.end()).size() == shown.size();
  EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), number));
  const bool narrowNumbers = std::any_of(forms.narrow.begin(), forms.narrow.end(), number);
  EXPECT_TRUE(distinct || shown == Listed(forms.narrow) || narrowNumbers);
  const std::vector<std::u16string> abbreviated = Listed(forms.abbreviated);
  if (std::all_of(abbreviated.begin(), abbreviated.end(), fits)) {
    EXPECT_EQ(shown, abbreviated);
  } else {
    // A locale whose narrow names are its abbreviated ones (Japanese, or Russian under Windows) has none shorter.
    EXPECT_TRUE(shown != abbreviated || Listed(forms.narrow) == abbreviated);
  }
  if (GetParam() == 11 && abbreviated.front() == u"Sun") {
    EXPECT_EQ(shown, abbreviated);  // the design size was drawn for English
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CalendarFontTest, ::testing::Values(11, 17, 21, 40),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

TEST(CalendarTest, DrawsTheDesignedGridAndColours) {
  CalendarFixture f({2026, 8, 12});
  ASSERT_TRUE(ShowAndActivate(f.Form()));
  EXPECT_EQ(f.Cell(1, 0), (CellBox{1, 29, 27, 27}));
  const auto corner = [&](int row, int column) {
    const CellBox cell = f.Cell(row, column);
    return PixelAt(f.Calendar(), cell.left + 1, cell.top + 1);
  };
  EXPECT_EQ(corner(0, 0), SystemColour(Colour::kButtonFace));
  EXPECT_EQ(corner(3, 3), SystemColour(Colour::kHighlight));  // the 12th
  EXPECT_EQ(corner(3, 4), SystemColour(Colour::kWindow));
  EXPECT_EQ(corner(1, 0), SystemColour(Colour::kWindow));  // blank
  EXPECT_EQ(PixelAt(f.Calendar(), 28, 10), 0x000000u);     // header line
  EXPECT_EQ(PixelAt(f.Calendar(), 28, 40), 0xC0C0C0u);     // day line
}

}  // namespace
}  // namespace ostrel::test
