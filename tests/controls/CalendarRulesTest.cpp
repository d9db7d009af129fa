// The calendar's geometry, selection and header texts, free of any toolkit: the same on every back-end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "controls/CalendarLayout.h"
#include "controls/CalendarSelection.h"
#include "controls/DayNames.h"

namespace ostrel {
namespace {

struct LayoutCase {
  int width;
  int height;
  int pitch;
};

void PrintTo(const LayoutCase& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class CalendarLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// August 2026 opens on a Saturday and needs all six week rows.
TEST_P(CalendarLayoutTest, SquareCellsInsideTheirLinesAndEveryPointOfACellHitsItsDay) {
  const LayoutCase& size = GetParam();
  const CalendarLayout layout(size.width, size.height);
  const MonthGrid grid(2026, 8);
  ASSERT_EQ(layout.Pitch(), size.pitch);
  EXPECT_EQ(layout.Cell(2, 3), (CellBox{3 * size.pitch + 1, 2 * size.pitch + 1, size.pitch - 1, size.pitch - 1}));
  for (int day = 1; day <= grid.DaysInMonth(); ++day) {
    const CellBox cell = layout.CellOfDay(grid, day);
    EXPECT_EQ(layout.DayAt(grid, cell.left, cell.top), day);
    EXPECT_EQ(layout.DayAt(grid, cell.left + cell.width - 1, cell.top + cell.height - 1), day);
    EXPECT_EQ(layout.DayAt(grid, cell.CentreX(), cell.CentreY()), day);
  }
  const CellBox header = layout.Cell(0, 3);
  EXPECT_EQ(layout.DayAt(grid, header.CentreX(), header.CentreY()), 0);
  const CellBox beforeThe1st = layout.Cell(1, 0);
  EXPECT_EQ(layout.DayAt(grid, beforeThe1st.CentreX(), beforeThe1st.CentreY()), 0);
  const CellBox afterTheLast = layout.Cell(6, 6);
  EXPECT_EQ(layout.DayAt(grid, afterTheLast.CentreX(), afterTheLast.CentreY()), 0);
  EXPECT_EQ(layout.DayAt(grid, layout.GridSize(), layout.Cell(3, 0).top), 0);
  EXPECT_EQ(layout.DayAt(grid, -1, layout.Cell(3, 0).top), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CalendarLayoutTest,
                         ::testing::Values(LayoutCase{200, 200, 28},  // the design: 27-pixel cells
                                           LayoutCase{300, 300, 42},  // at 144 per inch
                                           LayoutCase{400, 400, 57},  // at 192 per inch
                                           LayoutCase{200, 120, 17},  // the shorter side rules
                                           LayoutCase{5, 5, 2}),      // never less than a pixel a cell
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

struct MirroredColumn {
  int weekday;  // 0: Sunday
  int leftToRight;
  int rightToLeft;
};

// A right-to-left window is mirrored whole: Sunday's column on the right, and a point hits the day drawn under it.
TEST(CalendarLayoutTest, RightToLeftMirrorsTheWeekdaysAndTheHitTest) {
  const MonthGrid december(2026, 12);  // the 1st a Tuesday
  const CalendarLayout leftToRight(200, 200);
  const CalendarLayout rightToLeft(200, 200, ReadingDirection::kRightToLeft);
  for (const MirroredColumn column :
       {MirroredColumn{0, 1, 172}, MirroredColumn{1, 29, 144}, MirroredColumn{3, 85, 88}, MirroredColumn{6, 169, 4}}) {
    EXPECT_EQ(leftToRight.Cell(2, column.weekday).left, column.leftToRight) << column.weekday;
    EXPECT_EQ(rightToLeft.Cell(2, column.weekday).left, column.rightToLeft) << column.weekday;
    EXPECT_EQ(rightToLeft.DayAt(december, column.rightToLeft + 13, 70), december.DayAt(1, column.weekday));
  }
  EXPECT_EQ(rightToLeft.DayAt(december, 185, 70), 6);  // the second week's Sunday, on the right
  EXPECT_EQ(rightToLeft.DayAt(december, 15, 70), 12);  // its Saturday, on the left
  for (int y = 0; y < 200; y += 3) {
    for (int x = 0; x < 200; ++x) {
      ASSERT_EQ(rightToLeft.DayAt(december, x, y), leftToRight.DayAt(december, 199 - x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(rightToLeft.Header(), (CellBox{3, 0, 197, 29}));
  const std::vector<GridLine> mirrored = rightToLeft.Lines();
  const std::vector<GridLine> lines = leftToRight.Lines();
  ASSERT_EQ(mirrored.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(std::min(mirrored[i].x1, mirrored[i].x2), 199 - std::max(lines[i].x1, lines[i].x2)) << i;
    EXPECT_EQ(std::max(mirrored[i].x1, mirrored[i].x2), 199 - std::min(lines[i].x1, lines[i].x2)) << i;
  }
}

TEST(CalendarSelectionTest, ChangesOnlyToAnotherDayOfTheMonth) {
  CalendarSelection selection(2026, 2, 12);
  EXPECT_FALSE(selection.Select(12));
  EXPECT_FALSE(selection.Select(0));   // a blank cell
  EXPECT_FALSE(selection.Select(29));  // February 2026 has 28 days
  EXPECT_FALSE(selection.Select(-3));
  EXPECT_EQ(selection.Day(), 12);
  EXPECT_TRUE(selection.Select(28));
  EXPECT_EQ(selection.Day(), 28);
  EXPECT_FALSE(selection.Press(CalendarKey::kRight));  // the last day: nothing to its right
  EXPECT_TRUE(selection.Press(CalendarKey::kHome));
  EXPECT_EQ(selection.Day(), 22);
  EXPECT_EQ(selection.Month(), 2);
  EXPECT_EQ(selection.Year(), 2026);
}

TEST(CalendarSelectionTest, AReleaseTakesTheDayUnderItOnce) {
  CalendarSelection selection(2026, 8, 12);
  const CalendarLayout layout(200, 200);
  const CellBox the20th = layout.CellOfDay(selection.Grid(), 20);
  EXPECT_TRUE(selection.Release(layout, the20th.CentreX(), the20th.CentreY()));
  EXPECT_EQ(selection.Day(), 20);
  EXPECT_FALSE(selection.Release(layout, the20th.CentreX(), the20th.CentreY()));
  EXPECT_FALSE(selection.Release(layout, 5, 5));  // the header
  EXPECT_EQ(selection.Day(), 20);
}

// A stand-in for a proportional font: Latin letters about two thirds of the pixel size wide, digits a little less,
// CJK ideographs square.
int StandInWidth(std::u16string_view text, int pixels) {
  double width = 0;
  for (char16_t c : text) {
    const double share = c >= 0x3000 ? 1.0 : (c >= u'0' && c <= u'9') ? 0.55 : 0.65;
    width += share * pixels;
  }
  return static_cast<int>(std::ceil(width));
}

TextWidth StandInFont(int pixels) {
  return [pixels](std::u16string_view text) { return StandInWidth(text, pixels); };
}

WeekdayNames Split(std::u16string_view names) {
  WeekdayNames split;
  std::size_t start = 0;
  for (std::u16string& name : split) {
    const std::size_t end = std::min(names.find(u'|', start), names.size());
    name = names.substr(start, end - start);
    start = end + 1;
  }
  return split;
}

struct LocaleCase {
  const char* locale;
  std::u16string_view full;
  std::u16string_view abbreviated;
  std::u16string_view narrow;
  std::u16string_view atDesignSize;  // 11 pixels
  std::u16string_view at13Points;    // 17 pixels
  std::u16string_view at16Points;    // 21 pixels
};

void PrintTo(const LocaleCase& locale, std::ostream* out) { *out << locale.locale; }

// A locale that names a day by its form's letter and its place from Monday, as the systems number them.
TEST(DayNameFormsTest, EachFormIsTakenFromSundayOn) {
  const DayNameForms forms = DayNameFormsOf([](DayNameForm form, int fromMonday) {
    return std::u16string(1, u"fan"[static_cast<int>(form)]) + static_cast<char16_t>(u'0' + fromMonday);
  });
  EXPECT_EQ(forms.full, Split(u"f6|f0|f1|f2|f3|f4|f5"));
  EXPECT_EQ(forms.abbreviated, Split(u"a6|a0|a1|a2|a3|a4|a5"));
  EXPECT_EQ(forms.narrow, Split(u"n6|n0|n1|n2|n3|n4|n5"));
}

class DayNamesTest : public ::testing::TestWithParam<LocaleCase> {};

constexpr int kDesignCellWidth = 27;

TEST_P(DayNamesTest, SevenDistinctNamesThatFitElseTheNarrowElseNeverNumbers) {
  const LocaleCase& locale = GetParam();
  const DayNameForms forms{Split(locale.full), Split(locale.abbreviated), Split(locale.narrow)};
  EXPECT_EQ(ChooseDayNames(forms, kDesignCellWidth, StandInFont(11)), Split(locale.atDesignSize));
  EXPECT_EQ(ChooseDayNames(forms, kDesignCellWidth, StandInFont(17)), Split(locale.at13Points));
  EXPECT_EQ(ChooseDayNames(forms, kDesignCellWidth, StandInFont(21)), Split(locale.at16Points));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DayNamesTest,
    ::testing::Values(
        LocaleCase{"en", u"Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday", u"Sun|Mon|Tue|Wed|Thu|Fri|Sat",
                   u"S|M|T|W|T|F|S", u"Sun|Mon|Tue|Wed|Thu|Fri|Sat", u"Su|Mo|Tu|We|Th|Fr|Sa", u"S|M|T|W|T|F|S"},
        LocaleCase{"de", u"Sonntag|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag", u"So.|Mo.|Di.|Mi.|Do.|Fr.|Sa.",
                   u"S|M|D|M|D|F|S", u"So.|Mo.|Di.|Mi.|Do.|Fr.|Sa.", u"So|Mo|Di|Mi|Do|Fr|Sa", u"S|M|D|M|D|F|S"},
        LocaleCase{"fr", u"dimanche|lundi|mardi|mercredi|jeudi|vendredi|samedi", u"dim.|lun.|mar.|mer.|jeu.|ven.|sam.",
                   u"D|L|M|M|J|V|S", u"di|lu|ma|me|je|ve|sa", u"di|lu|ma|me|je|ve|sa", u"D|L|M|M|J|V|S"},
        LocaleCase{"ja", u"日曜日|月曜日|火曜日|水曜日|木曜日|金曜日|土曜日", u"日|月|火|水|木|金|土",
                   u"日|月|火|水|木|金|土", u"日|月|火|水|木|金|土", u"日|月|火|水|木|金|土", u"日|月|火|水|木|金|土"},
        // The abbreviated names are the full ones and share their first two letters: the narrow ones tell the days
        // apart.
        LocaleCase{"ar_EG", u"الأحد|الاثنين|الثلاثاء|الأربعاء|الخميس|الجمعة|السبت",
                   u"الأحد|الاثنين|الثلاثاء|الأربعاء|الخميس|الجمعة|السبت", u"ح|ن|ث|ر|خ|ج|س", u"ح|ن|ث|ر|خ|ج|س",
                   u"ح|ن|ث|ر|خ|ج|س", u"ح|ن|ث|ر|خ|ج|س"},
        LocaleCase{"he_IL", u"יום ראשון|יום שני|יום שלישי|יום רביעי|יום חמישי|יום שישי|יום שבת",
                   u"יום א׳|יום ב׳|יום ג׳|יום ד׳|יום ה׳|יום ו׳|שבת", u"א׳|ב׳|ג׳|ד׳|ה׳|ו׳|ש׳", u"א׳|ב׳|ג׳|ד׳|ה׳|ו׳|ש׳",
                   u"א׳|ב׳|ג׳|ד׳|ה׳|ו׳|ש׳", u"א׳|ב׳|ג׳|ד׳|ה׳|ו׳|ש׳"},
        // The narrow names are numbers: where nothing longer fits, the first letters of the full names.
        LocaleCase{"C", u"Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday", u"Sun|Mon|Tue|Wed|Thu|Fri|Sat",
                   u"7|1|2|3|4|5|6", u"Sun|Mon|Tue|Wed|Thu|Fri|Sat", u"Su|Mo|Tu|We|Th|Fr|Sa", u"S|M|T|W|T|F|S"}),
    [](const auto& info) { return std::string(info.param.locale); });

// Two-digit days in adjacent cells must not read as one long number ("13141516171819"); at the usual sizes the
// numbers keep the control's font.
TEST(DayNumbersTest, KeepAVisibleGapInTheirCells) {
  for (const int pixels : {11, 17, 21, 40}) {
    const int shown = DayNumberPixelSize(pixels, kDesignCellWidth, 31, StandInFont(pixels));
    EXPECT_GE(kDesignCellWidth - StandInWidth(u"28", shown), kDesignCellWidth / 4) << pixels << " shown at " << shown;
    if (pixels <= 17) {
      EXPECT_EQ(shown, pixels);
    }
  }
}

}  // namespace
}  // namespace ostrel
