// Ostrel's window as a user meets it, the same cases on every toolkit: start-up, the calendar, the layout,
// errors, closing and the menu commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "WindowDriver.h"
#include "appointments/DayFiles.h"
#include "appointments/SettingsStore.h"
#include "controls/Application.h"
#include "controls/Memo.h"
#include "controls/MonthGrid.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/SettingsValues.h"
#include "tests/support/TestFiles.h"

namespace ostrel::test {
namespace {

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;
const std::string kPlaceholder = "No appointment !!!!";

std::string Dword(std::uint8_t value) { return std::string(1, static_cast<char>(value)) + std::string(3, '\0'); }

// A path written with "/" in the system's own form.
std::string SystemPath(std::string path) {
#ifdef _WIN32
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
#endif
  return path;
}

// One run of Ostrel on a world of its own: no settings yet, an empty data folder, the error display replaced by a
// recorder, and the main window, created but not yet shown.
class WindowAcceptanceTest : public ::testing::Test {
 protected:
  WindowAcceptanceTest() : form_(std::make_unique<TForm1>()), driver_(DriverFor(*form_)) {
    application_.SetErrorDisplay(&errors_);
  }
  ~WindowAcceptanceTest() override {
    driver_.reset();
    form_.reset();
    std::filesystem::current_path(savedCurrent_);
  }

  TForm1& Form() { return *form_; }
  WindowDriver& Driver() { return *driver_; }
  const std::vector<std::string>& Errors() const { return errors_.texts; }

  void UseDataFolder() { PlantSetting("Datapath", kRegSz, data_.path().string()); }
  std::string DayFile(int day) const {
    return Join(data_.path().string(), DayFileName(day, form_->Calendar1->Month(), form_->Calendar1->Year()));
  }
  void WriteDayFile(int day, const std::string& bytes) const { WriteBytes(DayFile(day), bytes); }
  std::string Label(int day) const { return DateLabel(day, form_->Calendar1->Month(), form_->Calendar1->Year()); }
  const std::filesystem::path& Data() const { return data_.path(); }

 private:
  std::filesystem::path savedCurrent_ = std::filesystem::current_path();
  ConfigHomeScope settings_;
  TempFolder data_;
  ErrorRecorder errors_;
  TApplication application_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<WindowDriver> driver_;
};

class StartUpTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartUpTest, FillsTheWindowAtTheFirstActivationOnly) {
  const bool todayHasAFile = GetParam();
  const int today = Form().Calendar1->Day();
  struct Day {
    std::string bytes;
    std::string pane;
    std::string cell;
  };
  std::map<int, Day> days{
      {1, {"lunch\nmeeting\ngym\n", "lunch\r\nmeeting\r\ngym\r\n", "lunch - meeting - gym"}},
      {2, {"", "", ""}},
      {28, {"one line", "one line", "one line"}},
      {31, {"lunch\r\n\r\ngym", "lunch\r\n\r\ngym", "lunch -  - gym"}},  // probed in every month
  };
  days.erase(today);
  if (todayHasAFile) days[today] = {"dentist\rcall Ann\n", "dentist\r\ncall Ann\r\n", "dentist - call Ann"};
  UseDataFolder();
  for (const auto& [day, file] : days) WriteDayFile(day, file.bytes);

  EXPECT_EQ(Driver().Caption(), "Ostrel 2.0");  // nothing is read before the window is active
  EXPECT_EQ(Driver().Pane(), "");
  EXPECT_TRUE(Driver().Rows().empty());

  ASSERT_TRUE(Driver().ShowAndActivate());

  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(today));
  const std::string pane = todayHasAFile ? days[today].pane : kPlaceholder;
  EXPECT_EQ(Driver().Pane(), pane);
  std::vector<std::string> rows;
  for (const auto& [day, file] : days) rows.push_back(Label(day) + " | " + file.cell);
  EXPECT_EQ(Driver().Rows(), rows);
  EXPECT_TRUE(Driver().ListVisible());
  EXPECT_EQ(Errors(), std::vector<std::string>());

  // Neither a message box of Ostrel nor coming back from another window fills it again.
  for (const auto& [day, file] : days) std::filesystem::remove(DayFile(day));
  WriteDayFile(today == 3 ? 4 : 3, "added while running");
  EXPECT_EQ(Driver().Choose(Form().MenuItem3, {{"OK"}}).size(), 1u);
  ASSERT_TRUE(Driver().ActivateAnotherWindowAndBack());
  EXPECT_EQ(Driver().Pane(), pane);
  EXPECT_EQ(Driver().Rows(), rows);
}

INSTANTIATE_TEST_SUITE_P(Today, StartUpTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "HasADayFile" : "HasNone"; });

// The Wednesday among the 8th to the 14th: every key moves it to another day of any month.
int SecondWednesday(const TCalendar& calendar) {
  const MonthGrid grid(calendar.Year(), calendar.Month());
  for (int day = 8;; ++day) {
    if (grid.ColumnOf(day) == 3) return day;
  }
}

// Every way of moving the selection refreshes the day view from the files as they are now, even over what the
// user typed into the pane, and leaves the month list as start-up built it.
TEST_F(WindowAcceptanceTest, ADayChosenWithTheMouseOrKeysShowsThatDayOnly) {
  UseDataFolder();
  for (int day = 1; day <= 31; ++day) WriteDayFile(day, "at start " + std::to_string(day));
  const int today = Form().Calendar1->Day();
  const int start = SecondWednesday(*Form().Calendar1);
  const int other = start == today ? start + 1 : start;
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::vector<std::string> monthRows = Driver().Rows();
  ASSERT_EQ(monthRows.size(), 31u);
  for (int day = 1; day <= 31; ++day) WriteDayFile(day, "now " + std::to_string(day) + "\nsecond");
  const auto shown = [](int day) { return "now " + std::to_string(day) + "\r\nsecond"; };

  Form().Memo1->SetText("typed by the user");
  Driver().ClickDay(other);
  EXPECT_EQ(Form().Calendar1->Day(), other);
  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(other));
  EXPECT_EQ(Driver().Pane(), shown(other));

  // Clicking the selected day again is no change: the pane is not read again.
  std::filesystem::remove(DayFile(other));
  Driver().ClickDay(other);
  EXPECT_EQ(Driver().Pane(), shown(other));

  const MonthGrid grid(Form().Calendar1->Year(), Form().Calendar1->Month());
  const std::vector<std::pair<Key, int>> keys = {
      {Key::kRight, grid.Step(start, 0, 1)},    {Key::kLeft, grid.Step(start, 0, -1)},
      {Key::kDown, grid.Step(start, 1, 0)},     {Key::kUp, grid.Step(start, -1, 0)},
      {Key::kHome, grid.FirstInWeekRow(start)}, {Key::kEnd, grid.LastInWeekRow(start)},
      {Key::kPageUp, grid.TopInColumn(start)},  {Key::kPageDown, grid.BottomInColumn(start)},
  };
  for (const auto& [key, expected] : keys) {
    Driver().ClickDay(start);
    Form().Memo1->SetText("typed by the user");
    Driver().PressKey(key);
    EXPECT_EQ(Form().Calendar1->Day(), expected) << static_cast<int>(key);
    EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(expected)) << static_cast<int>(key);
    EXPECT_EQ(Driver().Pane(), expected == other ? kPlaceholder : shown(expected)) << static_cast<int>(key);
  }
  EXPECT_EQ(Driver().Rows(), monthRows);
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

struct ResizeCase {
  int width;
  int height;
};

void PrintTo(const ResizeCase& size, std::ostream* out) { *out << size.width << " x " << size.height; }

class ResizeRuleTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeRuleTest, ThePaneAndTheListFollowTheClientSize) {
  ASSERT_TRUE(Driver().ShowAndActivate());
  const auto [width, height] = GetParam();
  ASSERT_TRUE(Driver().Resize(700, 650));  // away first, so that the size under test is a change
  ASSERT_TRUE(Driver().Resize(width, height)) << Form().ClientWidth() << " x " << Form().ClientHeight();
  TForm1& form = Form();
  EXPECT_EQ(form.Calendar1->Width(), 200);
  EXPECT_EQ(form.Calendar1->Height(), 200);
  EXPECT_EQ(form.Memo1->Left(), 200);
  EXPECT_EQ(form.Memo1->Width(), width - 200);
  EXPECT_EQ(form.Memo1->Height(), 200);
  EXPECT_EQ(form.ListView1->Top(), 200);
  EXPECT_EQ(form.ListView1->Width(), width);
  EXPECT_EQ(form.ListView1->Height(), height - 200);
  EXPECT_EQ(form.ListView1->ColumnWidth(0), 100);
  EXPECT_EQ(form.ListView1->ColumnWidth(1), width - 104);
}

const ResizeCase kSizes[] = {
    {400, 400}, {600, 500}, {250, 260}, {110, 150},  // a pane and a list of negative size
#ifndef _WIN32                                       // Windows keeps a window wider than its title bar's buttons
    {80, 150},                                       // narrower than the Date column too
#endif
};

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeRuleTest, ::testing::ValuesIn(kSizes), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

struct CloseCase {
  const char* name;
  bool maximized;
  bool keyExists;
  std::uint8_t recorded;
};

void PrintTo(const CloseCase& close, std::ostream* out) { *out << close.name; }

class ClosingTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTest, RecordsTheWindowStateAndNothingElse) {
  if (GetParam().keyExists) PlantSetting("Winstate", kRegDword, Dword(1));
  ASSERT_TRUE(Driver().ShowAndActivate());
  if (GetParam().maximized) {
    ASSERT_TRUE(Driver().Maximize());
  }
  ASSERT_TRUE(Driver().Close());
  EXPECT_EQ(StoredSetting("Winstate"), (RegValue{kRegDword, Dword(GetParam().recorded)}));
  EXPECT_EQ(CurrentUserText().find("Datapath"), std::string::npos);
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(States, ClosingTest,
                         ::testing::Values(CloseCase{"Normal", false, true, 0}, CloseCase{"Maximized", true, true, 2},
                                           CloseCase{"NoSettingsKeyYet", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowAcceptanceTest, ClosingGoesOnWhenTheStateCannotBeRecorded) {
  UseDataFolder();
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::string before = CurrentUserText();
  const ReadOnlySettingsKey readOnly;
  EXPECT_TRUE(Driver().Close());
  EXPECT_EQ(Errors(), std::vector<std::string>{"Failed to create key \\Software\\Quillmoor\\Ostrel."});
  EXPECT_EQ(CurrentUserText(), before);
}

TEST_F(WindowAcceptanceTest, AnErrorIsShownAndTheWindowGoesOn) {
  PlantSetting("Datapath", kRegDword, std::string(4, '\0'));
  ASSERT_TRUE(Driver().ShowAndActivate());
  // Both refreshes fail alike and it is told once; a text ending in a quote gets no stop.
  EXPECT_EQ(Errors(), std::vector<std::string>{"Invalid data type for 'Datapath'"});
  const std::size_t shown = Errors().size();
  EXPECT_EQ(Driver().Caption(), "Ostrel 2.0");
  EXPECT_EQ(Driver().Pane(), "");
  EXPECT_TRUE(Driver().Rows().empty());

  PlantSetting("Datapath", kRegSz, Data().string());
  Driver().ClickDay(Form().Calendar1->Day() == 1 ? 2 : 1);
  EXPECT_EQ(Driver().Pane(), kPlaceholder);
  EXPECT_EQ(Errors().size(), shown);
}

struct StartUpErrorCase {
  const char* name;
  bool otherDayHeld;  // another day's file held open by another program, beside today's too large for the pane
  std::vector<std::string> errorsStarting;
};

void PrintTo(const StartUpErrorCase& errors, std::ostream* out) { *out << errors.name; }

class StartUpErrorTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<StartUpErrorCase> {};

// Each start-up refresh that fails is told, but the same text only once.
TEST_P(StartUpErrorTest, ShowsEachDifferentErrorOnce) {
  const int today = Form().Calendar1->Day();
  const int other = today == 15 ? 16 : 15;
  UseDataFolder();
  WriteDayFile(today, std::string(TMemo::kCapacity + 1, 'x'));
  WriteDayFile(other, "held");
  std::optional<FileHolder> holder;
  if (GetParam().otherDayHeld) holder.emplace(DayFile(other), false);

  ASSERT_TRUE(Driver().ShowAndActivate());

  ASSERT_EQ(Errors().size(), GetParam().errorsStarting.size());
  for (std::size_t i = 0; i < Errors().size(); ++i) {
    EXPECT_EQ(Errors()[i].rfind(GetParam().errorsStarting[i], 0), 0u) << Errors()[i];
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StartUpErrorTest,
    ::testing::Values(StartUpErrorCase{"TodayTooLargeOnly", false, {"Text exceeds memo capacity."}},
                      StartUpErrorCase{
                          "TodayTooLargeAnotherDayHeld", true, {"Text exceeds memo capacity.", "Cannot open file "}}),
    [](const auto& info) { return std::string(info.param.name); });

std::string CannotOpen(const std::string& file) { return "Cannot open file " + file + "."; }

TEST_F(WindowAcceptanceTest, TodaysFileHeldByAnotherProgramStillLeavesTheMonthList) {
  const int today = Form().Calendar1->Day();
  const int other = today == 15 ? 16 : 15;
  UseDataFolder();
  WriteDayFile(today, "held");
  WriteDayFile(other, "free");
  const FileHolder holder(DayFile(today), false);

  ASSERT_TRUE(Driver().ShowAndActivate());

  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(today));
  EXPECT_EQ(Driver().Pane(), kPlaceholder);
  std::vector<std::string> rows{Label(today) + " | ", Label(other) + " | free"};
  if (other < today) std::swap(rows[0], rows[1]);
  EXPECT_EQ(Driver().Rows(), rows);
  EXPECT_EQ(Errors(), std::vector<std::string>{CannotOpen(DayFile(today))});
}

class UnshownDayTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnshownDayTest, ADayFileThatCannotBeShownLeavesTheNewDateAndThePlaceholder) {
  const bool held = GetParam();
  const int today = Form().Calendar1->Day();
  const int failing = today == 15 ? 16 : 15;
  UseDataFolder();
  WriteDayFile(today, "today");
  ASSERT_TRUE(Driver().ShowAndActivate());
  std::optional<FileHolder> holder;
  if (held) {
    WriteDayFile(failing, "held");
    holder.emplace(DayFile(failing), false);
  } else {
    WriteDayFile(failing, std::string(TMemo::kCapacity + 1, 'x'));
  }

  Driver().ClickDay(failing);

  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(failing));
  EXPECT_EQ(Driver().Pane(), kPlaceholder);
  EXPECT_EQ(Errors(), std::vector<std::string>{held ? CannotOpen(DayFile(failing)) : "Text exceeds memo capacity."});

  Driver().ClickDay(today);
  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(today));
  EXPECT_EQ(Driver().Pane(), "today");
  EXPECT_EQ(Errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnshownDayTest, ::testing::Bool(), [](const auto& info) {
  return info.param ? "HeldOpenByAnotherProgram" : "OverThePaneCapacity";
});

// A program that drives the window with no application object (as the start-up bench does) meets the errors of
// filling it on standard error, as the guard shows them there, told once as on screen, and goes on.
TEST(WindowWithoutApplicationTest, FillingErrorsGoToStandardError) {
  const ConfigHomeScope settings;
  PlantSetting("Datapath", kRegDword, Dword(0));
  ASSERT_EQ(Application(), nullptr);
  TForm1 form;
  ::testing::internal::CaptureStderr();
  form.FormActivate();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Ostrel: Invalid data type for 'Datapath'\n");
  EXPECT_TRUE(DriverFor(form)->Rows().empty());
}

// Lines of 64 bytes and LF whose size, every break counted as CR LF, is crLfBytes: fewer lines than any pane
// limits, and none long enough to cost wrapping.
std::string LfLinesCountingAsCrLf(std::size_t crLfBytes) {
  const std::string line = std::string(63, 'x') + "\n";
  std::string text;
  while (crLfBytes > line.size()) {
    text += line;
    crLfBytes -= line.size() + 1;
  }
  return text + std::string(crLfBytes, 'x');
}

struct PaneCapacityCase {
  const char* name;
  std::function<std::string()> dayFile;
  std::string shown;  // empty: refused as over the pane's capacity
};

void PrintTo(const PaneCapacityCase& day, std::ostream* out) { *out << day.name; }

class PaneCapacityTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<PaneCapacityCase> {};

// The day view reads a day file no further than the pane takes, and the pane counts every break as CR LF.
TEST_P(PaneCapacityTest, ADayFileUpToThePaneCapacityIsShownAndALargerOneRefused) {
  UseDataFolder();
  WriteDayFile(Form().Calendar1->Day(), GetParam().dayFile());
  ASSERT_TRUE(Driver().ShowAndActivate());
  if (GetParam().shown.empty()) {
    EXPECT_EQ(Errors(), std::vector<std::string>{"Text exceeds memo capacity."});
    EXPECT_EQ(Driver().Pane(), kPlaceholder);
  } else {
    EXPECT_EQ(Errors(), std::vector<std::string>());
    EXPECT_EQ(Driver().Pane(), GetParam().shown);
  }
}

std::string WithCrLf(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) text.insert(at, "\r");
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    DayFiles, PaneCapacityTest,
    ::testing::Values(PaneCapacityCase{"AtTheCapacity", [] { return LfLinesCountingAsCrLf(TMemo::kCapacity); },
                                       WithCrLf(LfLinesCountingAsCrLf(TMemo::kCapacity))},
                      PaneCapacityCase{"OneByteOver", [] { return LfLinesCountingAsCrLf(TMemo::kCapacity + 1); }, ""},
                      PaneCapacityCase{"CrLfLinesOneByteOver",
                                       [] { return WithCrLf(LfLinesCountingAsCrLf(TMemo::kCapacity + 1)); }, ""},
                      PaneCapacityCase{
                          "ANulBeforeALongTail",
                          [] { return std::string("lunch\n\0", 7) + std::string(4 * TMemo::kCapacity, 'x'); },
                          "lunch\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SettingsCase {
  const char* name;
  std::vector<ModalAnswer> answers;  // folders with "/" between names; "{data}" stands for the data folder
  std::vector<std::string> captions;
  std::string stored;  // relative to the data folder; empty: nothing stored
  std::string error;
};

void PrintTo(const SettingsCase& answers, std::ostream* out) { *out << answers.name; }

class SettingsCommandTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<SettingsCase> {};

// OK stores the path box's text as typed once every folder on it exists, made only when the user says Yes; a
// folder that cannot be made stores nothing.
TEST_P(SettingsCommandTest, StoresTheChosenFolderAndCreatesItOnlyWhenAskedTo) {
  UseDataFolder();
  std::filesystem::create_directory(Data() / "sub");
  WriteBytes((Data() / "file.osl").string(), "not a folder");
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::string before = CurrentUserText();
  std::vector<ModalAnswer> answers = GetParam().answers;
  for (ModalAnswer& answer : answers) {
    if (answer.folder && answer.folder->starts_with("{data}"))
      answer.folder = Data().string() + answer.folder->substr(6);
    if (answer.folder) answer.folder = SystemPath(*answer.folder);
  }
  std::vector<std::string> captions;
  for (const ModalSeen& modal : Driver().Choose(Form().MenuItem2, answers)) captions.push_back(modal.caption);

  EXPECT_EQ(captions, GetParam().captions);
  EXPECT_TRUE(Driver().CalendarHasFocus());  // the arrow keys go on moving the day, whatever the answers were
  if (GetParam().error.empty()) {
    EXPECT_EQ(Errors(), std::vector<std::string>());
  } else {
    EXPECT_EQ(Errors(), std::vector<std::string>{GetParam().error});
  }
  if (GetParam().stored.empty()) {
    EXPECT_EQ(CurrentUserText(), before);
    EXPECT_FALSE(std::filesystem::exists(Data() / "new"));
  } else {
    EXPECT_EQ(ReadDataFolder().folder, *answers.front().folder);
    EXPECT_TRUE(std::filesystem::is_directory(Data() / GetParam().stored));
  }
  EXPECT_FALSE(std::filesystem::exists(Data() / "missing"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SettingsCommandTest,
    ::testing::Values(
        SettingsCase{"Cancel", {{"Cancel"}}, {"Select Directory"}, "", ""},
        SettingsCase{
            "Yes", {{"OK", "{data}/new/one/two"}, {"&Yes"}}, {"Select Directory", "Confirm"}, "new/one/two", ""},
        SettingsCase{"No", {{"OK", "{data}/new/one"}, {"&No"}}, {"Select Directory", "Confirm"}, "", ""},
        SettingsCase{"ExistingRelativePath", {{"OK", "sub"}}, {"Select Directory"}, "sub", ""},
        SettingsCase{"RelativePathFirstFolderMissing",
                     {{"OK", "missing/deeper"}, {"&Yes"}},
                     {"Select Directory", "Confirm"},
                     "",
                     "Unable to create directory."},
        SettingsCase{
            "EmptyPathBox", {{"OK", ""}, {"&Yes"}}, {"Select Directory", "Confirm"}, "", "Unable to create directory."},
        SettingsCase{"PathOfAFile",
                     {{"OK", "{data}/file.osl"}, {"&Yes"}},
                     {"Select Directory", "Confirm"},
                     "",
                     "Unable to create directory."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowAcceptanceTest, WebsiteShowsWhoMadeTheProgram) {
  UseDataFolder();
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::string settings = CurrentUserText();
  const std::vector<ModalSeen> seen = Driver().Choose(Form().MenuItem3, {{"OK"}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Information");
  EXPECT_EQ(seen[0].text, "Created By Quillmoor.\r\n\r\n" OSTREL_MAKER_WEBSITE);
  EXPECT_EQ(Errors(), std::vector<std::string>());
  EXPECT_EQ(CurrentUserText(), settings);
}

TEST_F(WindowAcceptanceTest, TheFirstCommandDoesNothing) {
  UseDataFolder();
  WriteDayFile(Form().Calendar1->Day(), "today");
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::string caption = Driver().Caption();
  const std::string settings = CurrentUserText();
  EXPECT_TRUE(Driver().Choose(Form().MenuItem1, {}).empty());
  EXPECT_EQ(Driver().Caption(), caption);
  EXPECT_EQ(Driver().Pane(), "today");
  EXPECT_EQ(CurrentUserText(), settings);
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace ostrel::test
