// Ostrel's window as a user meets it, the same cases on every toolkit: start-up, the calendar, the layout,
// errors, closing and the menu commands.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "WindowDriver.h"
#include "appointments/DayFiles.h"
#include "appointments/SettingsStore.h"
#include "controls/Application.h"
#include "controls/Memo.h"
#include "controls/MonthGrid.h"
#include "tests/support/SettingsValues.h"
#include "tests/support/TestFiles.h"

namespace ostrel::test {
namespace {

constexpr std::uint32_t kRegSz = 1;
constexpr std::uint32_t kRegDword = 4;
const std::string kPlaceholder = "No appointment !!!!";

// Stands in for the modal error box: records what would have been shown.
class ErrorRecorder : public ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    captions.push_back(caption);
    texts.push_back(text);
  }
  std::vector<std::string> captions;
  std::vector<std::string> texts;
};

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

TEST_F(WindowAcceptanceTest, StartUpFillsTheWindowAtTheFirstActivation) {
  const int today = Form().Calendar1->Day();
  std::map<int, std::pair<std::string, std::string>> days{
      {1, {"lunch\nmeeting\ngym\n", "lunch - meeting - gym"}},
      {2, {"", ""}},
      {28, {"one line", "one line"}},
  };
  days.erase(today);
  days[today] = {"dentist\rcall Ann\n", "dentist - call Ann"};
  UseDataFolder();
  for (const auto& [day, file] : days) WriteDayFile(day, file.first);

  EXPECT_EQ(Driver().Caption(), "Ostrel 2.0");  // nothing is read before the window is active
  EXPECT_EQ(Driver().Pane(), "");
  EXPECT_TRUE(Driver().Rows().empty());

  ASSERT_TRUE(Driver().ShowAndActivate());

  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(today));
  EXPECT_EQ(Driver().Pane(), "dentist\r\ncall Ann\r\n");
  std::vector<std::string> rows;
  for (const auto& [day, file] : days) rows.push_back(Label(day) + " | " + file.second);
  EXPECT_EQ(Driver().Rows(), rows);
  EXPECT_TRUE(Driver().ListVisible());
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

// The Wednesday among the 8th to the 14th: every key moves it to another day of any month.
int SecondWednesday(const TCalendar& calendar) {
  const MonthGrid grid(calendar.Year(), calendar.Month());
  for (int day = 8;; ++day) {
    if (grid.ColumnOf(day) == 3) return day;
  }
}

TEST_F(WindowAcceptanceTest, ADayChosenWithTheMouseOrKeysShowsThatDayOnly) {
  UseDataFolder();
  const int today = Form().Calendar1->Day();
  const int start = SecondWednesday(*Form().Calendar1);
  const int other = start == today ? start + 1 : start;
  WriteDayFile(other, "gym\r\n");
  WriteDayFile(27, "late");
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::vector<std::string> monthRows = Driver().Rows();

  Driver().ClickDay(other);
  EXPECT_EQ(Form().Calendar1->Day(), other);
  EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(other));
  EXPECT_EQ(Driver().Pane(), "gym\r\n");

  // Clicking the selected day again is no change: the pane is not read again.
  std::filesystem::remove(DayFile(other));
  Driver().ClickDay(other);
  EXPECT_EQ(Driver().Pane(), "gym\r\n");

  const MonthGrid grid(Form().Calendar1->Year(), Form().Calendar1->Month());
  const std::vector<std::pair<Key, int>> keys = {
      {Key::kRight, grid.Step(start, 0, 1)},    {Key::kLeft, grid.Step(start, 0, -1)},
      {Key::kDown, grid.Step(start, 1, 0)},     {Key::kUp, grid.Step(start, -1, 0)},
      {Key::kHome, grid.FirstInWeekRow(start)}, {Key::kEnd, grid.LastInWeekRow(start)},
      {Key::kPageUp, grid.TopInColumn(start)},  {Key::kPageDown, grid.BottomInColumn(start)},
  };
  for (const auto& [key, expected] : keys) {
    Driver().ClickDay(start);
    Driver().PressKey(key);
    EXPECT_EQ(Form().Calendar1->Day(), expected) << static_cast<int>(key);
    EXPECT_EQ(Driver().Caption(), "Ostrel " + Label(expected)) << static_cast<int>(key);
    EXPECT_EQ(Driver().Pane(), expected == 27 ? "late" : kPlaceholder) << static_cast<int>(key);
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
  ASSERT_TRUE(Driver().Resize(width + 50, height + 50));  // away first, so that the size under test is a change
  ASSERT_TRUE(Driver().Resize(width, height));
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

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeRuleTest,
                         ::testing::Values(ResizeCase{400, 400}, ResizeCase{600, 500}, ResizeCase{250, 260}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(WindowAcceptanceTest, ClosingRecordsTheWindowState) {
  ASSERT_TRUE(Driver().ShowAndActivate());
  ASSERT_TRUE(Driver().Close());
  EXPECT_EQ(StoredSetting("Winstate"), (RegValue{kRegDword, std::string(4, '\0')}));
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(WindowAcceptanceTest, ClosingGoesOnWhenTheStateCannotBeRecorded) {
  UseDataFolder();
  ASSERT_TRUE(Driver().ShowAndActivate());
  const ReadOnlySettingsKey readOnly;
  EXPECT_TRUE(Driver().Close());
  ASSERT_EQ(Errors().size(), 1u);
}

TEST_F(WindowAcceptanceTest, AnErrorIsShownAndTheWindowGoesOn) {
  PlantSetting("Datapath", kRegDword, std::string(4, '\0'));
  ASSERT_TRUE(Driver().ShowAndActivate());
  // Both refreshes fail, the month list after the day view; a text ending in a quote gets no stop.
  ASSERT_FALSE(Errors().empty());
  for (const std::string& error : Errors()) EXPECT_EQ(error, "Invalid data type for 'Datapath'");
  const std::size_t shown = Errors().size();
  EXPECT_EQ(Driver().Caption(), "Ostrel 2.0");
  EXPECT_EQ(Driver().Pane(), "");
  EXPECT_TRUE(Driver().Rows().empty());

  PlantSetting("Datapath", kRegSz, Data().string());
  Driver().ClickDay(Form().Calendar1->Day() == 1 ? 2 : 1);
  EXPECT_EQ(Driver().Pane(), kPlaceholder);
  EXPECT_EQ(Errors().size(), shown);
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
  std::vector<ModalAnswer> answers;  // "{new}" stands for a folder that does not exist yet
  std::vector<std::string> captions;
  bool stored;
};

void PrintTo(const SettingsCase& answers, std::ostream* out) { *out << answers.name; }

class SettingsCommandTest : public WindowAcceptanceTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsCommandTest, StoresTheChosenFolderAndCreatesItOnlyWhenAskedTo) {
  UseDataFolder();
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::string newFolder = Join(Join(Data().string(), "new"), "nested");
  std::vector<ModalAnswer> answers = GetParam().answers;
  for (ModalAnswer& answer : answers) {
    if (answer.folder == "{new}") answer.folder = newFolder;
  }
  std::vector<std::string> captions;
  for (const ModalSeen& modal : Driver().Choose(Form().MenuItem2, answers)) captions.push_back(modal.caption);

  EXPECT_EQ(captions, GetParam().captions);
  EXPECT_EQ(std::filesystem::is_directory(newFolder), GetParam().stored);
  EXPECT_EQ(ReadDataFolder().folder, GetParam().stored ? newFolder : Data().string());
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SettingsCommandTest,
    ::testing::Values(SettingsCase{"Cancel", {{"Cancel", ""}}, {"Select Directory"}, false},
                      SettingsCase{"Yes", {{"OK", "{new}"}, {"&Yes", ""}}, {"Select Directory", "Confirm"}, true},
                      SettingsCase{"No", {{"OK", "{new}"}, {"&No", ""}}, {"Select Directory", "Confirm"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowAcceptanceTest, WebsiteShowsWhoMadeTheProgram) {
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::vector<ModalSeen> seen = Driver().Choose(Form().MenuItem3, {{"OK", ""}});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].caption, "Information");
  EXPECT_EQ(seen[0].text, "Created By Quillmoor.\r\n\r\n" OSTREL_MAKER_WEBSITE);
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

TEST_F(WindowAcceptanceTest, TheFirstCommandDoesNothing) {
  UseDataFolder();
  ASSERT_TRUE(Driver().ShowAndActivate());
  const std::string caption = Driver().Caption();
  EXPECT_TRUE(Driver().Choose(Form().MenuItem1, {}).empty());
  EXPECT_EQ(Driver().Caption(), caption);
  EXPECT_EQ(Errors(), std::vector<std::string>());
}

}  // namespace
}  // namespace ostrel::test
