// The calendar's core and its days as assistive technology sees them, free of any toolkit: what is painted, the
// order of a change, the days' names, states, places and moves.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "controls/AccessibleDays.h"
#include "controls/CalendarCore.h"
#include "controls/CalendarPicture.h"

namespace ostrel {
namespace {

// A back-end's control at the design size that records what the core asks of it.
class RecordingPort : public CalendarPort {
 public:
  // Built afresh on each call from the current direction, so a test can mirror the calendar by
  // setting the field after construction. At 200 by 200 the pitch is 28 and a cell 27 pixels wide.
  CalendarLayout Layout() const override { return {200, 200, direction}; }
  ReadingDirection Direction() const override { return direction; }
  bool Focused() const override { return focused; }
  void Repaint() override { told.push_back("repaint"); }
  void AnnounceSelection() override { told.push_back("announce"); }
  // A fixed form in place of a locale's date, with weekday 0 for Sunday and no padding: "2026-12-6
  // weekday 0". The bytes can be widened one by one because they are all ASCII.
  std::u16string LongDate(int year, int month, int day, int weekday) const override {
    const std::string date = std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
                             " weekday " + std::to_string(weekday);
    return {date.begin(), date.end()};
  }
  // The port is not told which day is meant, so keeping this text off the other days is up to
  // AccessibleDays.
  std::u16string SelectedDayDescription() const override { return pane; }

  ReadingDirection direction = ReadingDirection::kLeftToRight;
  bool focused = false;
  std::u16string pane = u"09:00 Dentist";
  // One log for the port's calls and the change handler, so that their order relative to each
  // other can be compared.
  std::vector<std::string> told;
};

// Index 0 is Sunday, matching the grid's columns. The narrow form repeats S and T, so it does not
// tell the days apart.
const DayNameForms kEnglish{{u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"},
                            {u"Sun", u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat"},
                            {u"S", u"M", u"T", u"W", u"T", u"F", u"S"}};

// December 2026: the 1st a Tuesday, 31 days, the 15th selected.
//   row 0: . . 1 2 3 4 5      row 3: 20..26
//   row 1: 6 .. 12            row 4: 27 28 29 30 31 . .
//   row 2: 13 .. 19
struct CalendarUnderTest {
  explicit CalendarUnderTest(int day = 15) : core({2026, 12, day}, kEnglish, port), days(core) {
    // The handler holds the address of this object, so a copied or moved fixture would still log
    // into the old one.
    core.OnChange = [this] { port.told.push_back("change"); };
  }
  // Members are initialised in the order of declaration: the port has to stand before the core
  // that is given it, and the core before the days.
  RecordingPort port;
  CalendarCore core;
  AccessibleDays days;
};

// A painting step as the back-end meets it, without the geometry.
struct Step {
  PaintStep::Kind kind;
  CalendarColour colour;
  CalendarFont font;
  std::u16string text;
  // Compares the font too, so an expected fill or frame must name one (kControl) although it draws
  // no text.
  bool operator==(const Step&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace when a comparison fails.
// Narrowing the text to char keeps it readable for ASCII, which the expected texts here are.
void PrintTo(const Step& step, std::ostream* out) {
  *out << "kind " << static_cast<int>(step.kind) << " colour " << static_cast<int>(step.colour) << " font "
       << static_cast<int>(step.font) << " text " << std::string(step.text.begin(), step.text.end());
}

// What is painted inside a day's cell, in order.
std::vector<Step> PaintedIn(const std::vector<PaintStep>& picture, const CellBox& cell) {
  std::vector<Step> steps;
  for (const PaintStep& step : picture) {
    // A line has its place in another field, so its box says nothing. The box must equal the cell
    // exactly: the background and the header band also cover cells, but their larger boxes keep
    // them out of the result.
    if (step.kind != PaintStep::Kind::kLine && step.box == cell) {
      steps.push_back({step.kind, step.colour, step.font, step.text});
    }
  }
  return steps;
}

struct DayPaintCase {
  const char* name;
  int day;
  bool focused;
  ReadingDirection direction;
  std::vector<Step> painted;
};

void PrintTo(const DayPaintCase& paint, std::ostream* out) { *out << paint.name; }

class CalendarDayPaintTest : public ::testing::TestWithParam<DayPaintCase> {};

TEST_P(CalendarDayPaintTest, TheSelectedDayIsHighlightedAndFramedWhileFocused) {
  const DayPaintCase& paint = GetParam();
  CalendarUnderTest calendar;
  // Set after the core was built: the picture has to follow what the port answers when it is
  // asked, not a state kept from construction.
  calendar.port.focused = paint.focused;
  calendar.port.direction = paint.direction;
  // The layout carries the direction, so the mirrored case looks elsewhere for the same steps: the
  // 15th, a Tuesday, has its left edge at 57 from left to right and at 116 mirrored.
  const CellBox cell = calendar.port.Layout().CellOfDay(calendar.core.Selection().Grid(), paint.day);
  EXPECT_EQ(PaintedIn(calendar.core.Picture(), cell), paint.painted);
}

using Kind = PaintStep::Kind;
using Colour = CalendarColour;
constexpr auto kLtr = ReadingDirection::kLeftToRight;
constexpr auto kRtl = ReadingDirection::kRightToLeft;

// The order within a cell matters: the fill would cover a number painted before it. An unselected
// day has no fill of its own and shows the window background, and focus alone gives it no frame.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarDayPaintTest,
    ::testing::Values(DayPaintCase{"SelectedAndFocused",
                                   15,
                                   true,
                                   kLtr,
                                   {{Kind::kFill, Colour::kHighlight, CalendarFont::kControl, u""},
                                    {Kind::kText, Colour::kHighlightText, CalendarFont::kNumbers, u"15"},
                                    {Kind::kFocusFrame, Colour::kHighlightText, CalendarFont::kControl, u""}}},
                      DayPaintCase{"SelectedWithoutTheFocus",
                                   15,
                                   false,
                                   kLtr,
                                   {{Kind::kFill, Colour::kHighlight, CalendarFont::kControl, u""},
                                    {Kind::kText, Colour::kHighlightText, CalendarFont::kNumbers, u"15"}}},
                      DayPaintCase{"SelectedInAMirroredCalendar",
                                   15,
                                   true,
                                   kRtl,
                                   {{Kind::kFill, Colour::kHighlight, CalendarFont::kControl, u""},
                                    {Kind::kText, Colour::kHighlightText, CalendarFont::kNumbers, u"15"},
                                    {Kind::kFocusFrame, Colour::kHighlightText, CalendarFont::kControl, u""}}},
                      DayPaintCase{"AnotherDayWhileFocused",
                                   16,
                                   true,
                                   kLtr,
                                   {{Kind::kText, Colour::kWindowText, CalendarFont::kNumbers, u"16"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarPictureTest, BackgroundHeaderBandBlackAndSilverLinesThenTheNamesInTheHeader) {
  CalendarUnderTest calendar;
  const CalendarLayout layout = calendar.port.Layout();
  const std::vector<PaintStep> picture = calendar.core.Picture();
  const std::vector<GridLine> lines = layout.Lines();
  // Stops the test here if the picture is too short, since the checks below index into it: two
  // areas first, then one step for each line.
  ASSERT_GE(picture.size(), 2 + lines.size() + MonthGrid::kColumns);
  EXPECT_EQ(picture[0].box, (CellBox{0, 0, 200, 200}));
  EXPECT_EQ(picture[0].colour, Colour::kWindow);
  EXPECT_EQ(picture[1].box, layout.Header());
  EXPECT_EQ(picture[1].colour, Colour::kButtonFace);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PaintStep& step = picture[2 + i];
    ASSERT_EQ(step.kind, Kind::kLine) << i;
    EXPECT_EQ(step.line.x1, lines[i].x1) << i;
    EXPECT_EQ(step.line.y2, lines[i].y2) << i;
    // The parentheses around each Rgb are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(step.lineColour, lines[i].header ? (Rgb{0x00, 0x00, 0x00}) : (Rgb{0xC0, 0xC0, 0xC0})) << i;
  }
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    // Nothing has called FitTexts, so the abbreviated names are expected. Each header cell holds
    // its text and no fill, because the band behind it is one step with a box of its own.
    EXPECT_EQ(
        PaintedIn(picture, layout.Cell(0, column)),
        (std::vector<Step>{{Kind::kText, Colour::kButtonText, CalendarFont::kControl, kEnglish.abbreviated[column]}}))
        << column;
  }
}

// The pane is filled by the change handler; a screen reader told before would read the old day's appointments.
TEST(CalendarCoreTest, AChangeRepaintsThenIsHandledThenToldOnceAndNothingElseIs) {
  CalendarUnderTest calendar;
  const CellBox the20th = calendar.days.Location(20);
  // No press comes first: the release alone takes the day.
  calendar.core.Release(the20th.CentreX(), the20th.CentreY());
  EXPECT_EQ(calendar.port.told, (std::vector<std::string>{"repaint", "change", "announce"}));
  calendar.port.told.clear();
  // None of these three may leave a trace, not even a repaint: the 20th is already selected, and 0
  // and 32 lie outside the month's 1 to 31.
  calendar.core.Release(the20th.CentreX(), the20th.CentreY());
  calendar.core.Select(0);
  calendar.core.Select(32);
  EXPECT_TRUE(calendar.port.told.empty());
  // The 20th is a Sunday in row 3 and row 4 is the last, so the move ends one week on, at the
  // 27th, instead of going a full page.
  calendar.core.Press(CalendarKey::kPageDown);
  EXPECT_EQ(calendar.core.Selection().Day(), 27);
  EXPECT_EQ(calendar.port.told, (std::vector<std::string>{"repaint", "change", "announce"}));
}

TEST(CalendarCoreTest, FittedTextsAreShownAndPainted) {
  CalendarUnderTest calendar;
  // Every character is 20 wide in a 27-pixel cell: "Wed" takes 60 and two letters 40, so one
  // letter is left. A two-digit number would take 40 as well, so the numbers must come out smaller
  // than the 40-pixel font.
  calendar.core.FitTexts(40, [](std::u16string_view text) { return static_cast<int>(text.size()) * 20; });
  EXPECT_EQ(calendar.core.DayName(3), u"W");
  EXPECT_LT(calendar.core.NumberPixels(), 40);
  // Fitting changes how the calendar looks but not its day, so there is a repaint with no change
  // and no announcement.
  EXPECT_EQ(calendar.port.told, std::vector<std::string>{"repaint"});
  const CellBox wednesday = calendar.port.Layout().Cell(0, 3);
  EXPECT_EQ(PaintedIn(calendar.core.Picture(), wednesday),
            (std::vector<Step>{{Kind::kText, Colour::kButtonText, CalendarFont::kControl, u"W"}}));
}

struct MoveCase {
  const char* name;
  int from;
  DayMove move;
  ReadingDirection direction;
  int reached;  // 0: none, the move stays
};

void PrintTo(const MoveCase& move, std::ostream* out) { *out << move.name; }

class AccessibleDaysMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(AccessibleDaysMoveTest, MovesGoThroughTheDaysAndTheGridAsSeen) {
  const MoveCase& move = GetParam();
  CalendarUnderTest calendar;
  calendar.port.direction = move.direction;
  EXPECT_EQ(calendar.days.Reached(move.from, move.move), move.reached);
}

// Sideways moves end at the edge of the week: the 6th is a Sunday, so nothing lies left of it
// although the 5th exists. Mirrored, Saturday is the leftmost, so the 5th has nothing to its left.
// Down from the 26th would be 33, past the 31st. Next and previous follow the dates and ignore the
// direction.
INSTANTIATE_TEST_SUITE_P(Moves, AccessibleDaysMoveTest,
                         ::testing::Values(MoveCase{"NextDay", 15, DayMove::kNext, kLtr, 16},
                                           MoveCase{"NoNextAfterTheLast", 31, DayMove::kNext, kLtr, 0},
                                           MoveCase{"PreviousDay", 15, DayMove::kPrevious, kLtr, 14},
                                           MoveCase{"NoPreviousBeforeThe1st", 1, DayMove::kPrevious, kLtr, 0},
                                           MoveCase{"UpAWeek", 15, DayMove::kUp, kLtr, 8},
                                           MoveCase{"NotUpOntoABlankCell", 3, DayMove::kUp, kLtr, 0},
                                           MoveCase{"DownAWeek", 15, DayMove::kDown, kLtr, 22},
                                           MoveCase{"NotDownOntoABlankCell", 26, DayMove::kDown, kLtr, 0},
                                           MoveCase{"LeftIsTheDayBefore", 15, DayMove::kLeft, kLtr, 14},
                                           MoveCase{"RightIsTheDayAfter", 15, DayMove::kRight, kLtr, 16},
                                           MoveCase{"NotLeftOfTheFirstSunday", 6, DayMove::kLeft, kLtr, 0},
                                           MoveCase{"NotRightOfSaturday", 5, DayMove::kRight, kLtr, 0},
                                           MoveCase{"MirroredLeftIsTheDayAfter", 15, DayMove::kLeft, kRtl, 16},
                                           MoveCase{"MirroredRightIsTheDayBefore", 15, DayMove::kRight, kRtl, 14},
                                           MoveCase{"MirroredNotLeftOfSaturday", 5, DayMove::kLeft, kRtl, 0},
                                           MoveCase{"MirroredNextIsStillTheDayAfter", 15, DayMove::kNext, kRtl, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AccessibleDaysTest, EveryDayIsFoundWhereItIsDrawnAndNothingElseIs) {
  for (const ReadingDirection direction : {kLtr, kRtl}) {
    CalendarUnderTest calendar;
    calendar.port.direction = direction;
    ASSERT_EQ(calendar.days.Count(), 31);
    for (int day = 1; day <= 31; ++day) {
      const CellBox cell = calendar.days.Location(day);
      EXPECT_EQ(cell, calendar.port.Layout().CellOfDay(calendar.core.Selection().Grid(), day)) << day;
      EXPECT_EQ(calendar.days.DayAt(cell.CentreX(), cell.CentreY()), day) << day;
      // The last pixel column still belongs to the cell, as left plus width is the first one
      // outside it.
      EXPECT_EQ(calendar.days.DayAt(cell.left + cell.width - 1, cell.top), day) << day;
    }
    // Column 2 is Tuesday's, so this header cell stands directly above the 1st and must still give
    // no day.
    const CellBox header = calendar.port.Layout().Cell(0, 2);
    EXPECT_EQ(calendar.days.DayAt(header.CentreX(), header.CentreY()), 0);
    // The Sunday of the first week, blank because the month opens on a Tuesday. The layout mirrors
    // the cell along with the days, so the same indices serve both directions.
    const CellBox blank = calendar.port.Layout().Cell(1, 0);
    EXPECT_EQ(calendar.days.DayAt(blank.CentreX(), blank.CentreY()), 0);
  }
  CalendarUnderTest calendar;
  EXPECT_FALSE(calendar.days.Holds(0));
  EXPECT_TRUE(calendar.days.Holds(31));
  EXPECT_FALSE(calendar.days.Holds(32));
}

TEST(AccessibleDaysTest, TheSelectedDayIsFocusedWithTheCalendarAndDescribedByThePane) {
  CalendarUnderTest calendar;
  EXPECT_EQ(calendar.days.Name(15), u"2026-12-15 weekday 2");
  EXPECT_EQ(calendar.days.Name(6), u"2026-12-6 weekday 0");
  EXPECT_EQ(calendar.days.Description(15), u"09:00 Dentist");
  // The port would return the same pane text here too; a day that is not selected must have an
  // empty description.
  EXPECT_EQ(calendar.days.Description(16), u"");
  // 0 means that no day has the focus. The 15th stays selected meanwhile, so the two states are
  // independent.
  EXPECT_EQ(calendar.days.Focused(), 0);
  EXPECT_TRUE(calendar.days.States(15).selected);
  EXPECT_FALSE(calendar.days.States(15).focused);
  EXPECT_FALSE(calendar.days.States(16).selected);
  // Nothing is notified of this, so the answers below hold only if the focus is read from the port
  // at each question.
  calendar.port.focused = true;
  EXPECT_EQ(calendar.days.Focused(), 15);
  EXPECT_TRUE(calendar.days.States(15).focused);
  EXPECT_FALSE(calendar.days.States(16).focused);
}

TEST(AccessibleDaysTest, SelectingADayIsAClickOnIt) {
  CalendarUnderTest calendar;
  // The first call logs the same three steps as a release on the day. The repeat and the 40th,
  // which the month does not have, add nothing, so the log holds one change.
  calendar.days.Select(16);
  calendar.days.Select(16);
  calendar.days.Select(40);
  EXPECT_EQ(calendar.days.Selected(), 16);
  EXPECT_EQ(calendar.port.told, (std::vector<std::string>{"repaint", "change", "announce"}));
}

}  // namespace
}  // namespace ostrel
