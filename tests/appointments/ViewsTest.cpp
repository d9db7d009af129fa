// The day view and the month overview against recording targets and day files in a temporary folder.

#include <gtest/gtest.h>

#include <new>

#include "appointments/DayView.h"
#include "appointments/MonthOverview.h"
#include "appointments/SettingsStore.h"
#include "platform/FileSystem.h"
#include "platform/RegistryApi.h"
#include "tests/appointments/AllocationLimit.h"
#include "tests/appointments/RecordingTargets.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;
using Log = std::vector<std::string>;

// The constructor body runs once the members exist, so the folder is written to the settings of
// this test's own scope and points at its own temporary folder. Tests then need just DayFile to
// place a file where the views look.
class ViewsTest : public testing::Test {
 protected:
  ViewsTest() { WriteDataFolder(folder_.path().string()); }
  void DayFile(const std::string& name, const std::string& bytes) const { test::WriteBytes(folder_ / name, bytes); }

  test::ConfigHomeScope configHome_;
  test::TempFolder folder_;
  test::RecordingDayView view_;
  test::RecordingMonthList list_;
};

TEST_F(ViewsTest, DayWithoutAFileShowsThePlaceholder) {
  ReadDay(view_, 5, 3, 2026);
  EXPECT_EQ(view_.log, (Log{"caption Ostrel 5-3-2026", "pane No appointment !!!!"}));
}

// The placeholder is set first and replaced once the file has been read, so the log holds both
// pane texts.
TEST_F(ViewsTest, DayFileReplacesThePlaceholderWithEveryBreakAsCrLf) {
  DayFile("05032026.osl", "lunch\nmeeting\n");
  ReadDay(view_, 5, 3, 2026);
  EXPECT_EQ(view_.log, (Log{"caption Ostrel 5-3-2026", "pane No appointment !!!!", "pane lunch\r\nmeeting\r\n"}));
}

// An empty file is not a missing one: the pane gets a third call, with empty text, and the
// placeholder goes.
TEST_F(ViewsTest, EmptyDayFileEmptiesThePane) {
  DayFile("12112026.osl", "");
  ReadDay(view_, 12, 11, 2026);
  EXPECT_EQ(view_.log, (Log{"caption Ostrel 12-11-2026", "pane No appointment !!!!", "pane "}));
}

// The caption and the placeholder are set before the text, so a refusal reaches the caller with
// both still in place.
TEST_F(ViewsTest, PaneRefusingTheTextLeavesTheNewCaption) {
  DayFile("05032026.osl", "lunch");
  view_.refuse = "lunch";
  EXPECT_EQ(test::ErrorText([&] { ReadDay(view_, 5, 3, 2026); }), "Text exceeds memo capacity");
  EXPECT_EQ(view_.log, (Log{"caption Ostrel 5-3-2026", "pane No appointment !!!!"}));
}

TEST_F(ViewsTest, FolderNamedLikeADayFileIsNoDayFile) {
  ASSERT_TRUE(CreateFolder(folder_ / "05032026.osl"));
  ReadDay(view_, 5, 3, 2026);
  ReadMonth(list_, 3, 2026);
  EXPECT_EQ(view_.log.back(), "pane No appointment !!!!");
  EXPECT_EQ(list_.log, (Log{"begin", "end"}));
}

// Both views read the settings before they touch their target, so a bad value leaves the old
// display as it was and does not begin a rebuild.
TEST_F(ViewsTest, SettingsErrorComesBeforeAnythingIsTouched) {
  regapi::Key key = 0;
  ASSERT_EQ(regapi::OpenKey(regapi::kCurrentUser, "Software\\Quillmoor\\Ostrel", regapi::kKeyAllAccess, &key), 0);
  // The length is given because the data holds NULs, at which a plain literal would be cut.
  ASSERT_EQ(regapi::SetValue(key, "Datapath", regapi::kRegDword, std::string("\1\0\0\0", 4)), 0);
  regapi::CloseKey(key);
  EXPECT_EQ(test::ErrorText([&] { ReadDay(view_, 5, 3, 2026); }), "Invalid data type for 'Datapath'");
  EXPECT_EQ(test::ErrorText([&] { ReadMonth(list_, 3, 2026); }), "Invalid data type for 'Datapath'");
  EXPECT_TRUE(view_.log.empty());
  EXPECT_TRUE(list_.log.empty());
}

TEST_F(ViewsTest, HeldDayFileLeavesCaptionAndPlaceholder) {
  DayFile("05032026.osl", "lunch");
  const test::FileHolder holder(folder_ / "05032026.osl", false);
  EXPECT_EQ(test::ErrorText([&] { ReadDay(view_, 5, 3, 2026); }), "Cannot open file " + (folder_ / "05032026.osl"));
  EXPECT_EQ(view_.log, (Log{"caption Ostrel 5-3-2026", "pane No appointment !!!!"}));
}

// Each file holds its own name, which makes the rows easy to tell apart. Days 7 and 9 both fail;
// their rows stay, empty, the later days are still read, and the error of day 7 is raised after
// the rebuild has ended.
TEST_F(ViewsTest, HeldDayFilesKeepEmptyRowsAndTheFirstErrorComesAfterTheRebuild) {
  for (const char* name : {"03032026.osl", "07032026.osl", "09032026.osl", "12032026.osl"}) DayFile(name, name);
  const test::FileHolder seventh(folder_ / "07032026.osl", true);
  const test::FileHolder ninth(folder_ / "09032026.osl", false);
  EXPECT_EQ(test::ErrorText([&] { ReadMonth(list_, 3, 2026); }), "Cannot open file " + (folder_ / "07032026.osl"));
  EXPECT_EQ(list_.log, (Log{"begin", "row 3-3-2026 [03032026.osl]", "row 7-3-2026 []", "row 9-3-2026 []",
                            "row 12-3-2026 [12032026.osl]", "end"}));
}

// Any failure of one day's file, not only a refused open, keeps its row empty and the rest of the month listed.
TEST_F(ViewsTest, DayFileThatRunsOutOfMemoryKeepsAnEmptyRowAndTheRestOfTheMonth) {
  DayFile("03032026.osl", "a");
  DayFile("07032026.osl", std::string(3000, 'x'));
  DayFile("09032026.osl", "b");
  // At the default of 1000, just the first third of the 3000 bytes would be asked for.
  list_.shownBytes = 4000;  // the whole of the large file is read
  bool outOfMemory = false;
  try {
    // Lives inside the try block so that it is gone before the expectations below allocate their
    // own logs.
    const test::AllocationLimit limit(2000);
    ReadMonth(list_, 3, 2026);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  EXPECT_TRUE(outOfMemory);
  EXPECT_EQ(list_.log, (Log{"begin", "row 3-3-2026 [a]", "row 7-3-2026 []", "row 9-3-2026 [b]", "end"}));
}

// The first sub-item joins all the lines with " - ", and the lines from the second on follow one
// by one. "lunch\n\ngym" has an empty middle line, hence "lunch -  - gym", "" and "gym". An empty
// file gives a row without sub-items. Files are created out of order to show that rows follow the
// day number.
TEST_F(ViewsTest, MonthListsDaysWithFilesInDayOrderJoiningTheLines) {
  DayFile("21032026.osl", "lunch\r\nmeeting\r\ngym\r\n");
  DayFile("03032026.osl", "dentist");
  DayFile("04032026.osl", "");
  DayFile("05032026.osl", "lunch\n\ngym");
  DayFile("31032026.osl", "last\0hidden\nlines"s);
  DayFile("05042026.osl", "another month");
  ReadMonth(list_, 3, 2026);
  EXPECT_EQ(list_.log, (Log{"begin", "row 3-3-2026 [dentist]", "row 4-3-2026 []", "row 5-3-2026 [lunch -  - gym||gym]",
                            "row 21-3-2026 [lunch - meeting - gym|meeting|gym]", "row 31-3-2026 [last]", "end"}));
}

// The views read a day file only as far as their targets can show it: the pane one byte past its capacity, so
// that it can refuse a longer text, and a row what its cell shows.
TEST_F(ViewsTest, DayFilesAreReadOnlyAsFarAsTheTargetsShow) {
  DayFile("05032026.osl", "lunch\nmeeting\ngym\n");
  // A capacity of 9 lets 10 bytes be read: "lunch\n" and "meet". The limit counts the text before
  // its breaks are rewritten, so the pane receives 11 bytes once LF has become CRLF.
  view_.capacity = 9;
  ReadDay(view_, 5, 3, 2026);
  EXPECT_EQ(view_.log.back(), "pane lunch\r\nmeet");
  list_.shownBytes = 10;
  ReadMonth(list_, 3, 2026);
  EXPECT_EQ(list_.log, (Log{"begin", "row 5-3-2026 [lunch - meet|meet]", "end"}));
}

// Days up to 31 are looked up whatever the month, so a file named for 30 or 31 February gets its
// row.
TEST_F(ViewsTest, MonthProbesDaysTheMonthLacks) {
  DayFile("30022026.osl", "a");
  DayFile("31022026.osl", "b");
  ReadMonth(list_, 2, 2026);
  EXPECT_EQ(list_.log, (Log{"begin", "row 30-2-2026 [a]", "row 31-2-2026 [b]", "end"}));
}

// Unlike a file that cannot be read, a refused row stops the listing: day 4 gets no row.
// EndRebuild must still run before the error leaves ReadMonth.
TEST_F(ViewsTest, ListRefusingARowStillEndsTheRebuild) {
  DayFile("03032026.osl", "a");
  DayFile("04032026.osl", "b");
  list_.refuseRow = "3-3-2026";
  EXPECT_EQ(test::ErrorText([&] { ReadMonth(list_, 3, 2026); }), "row refused");
  EXPECT_EQ(list_.log, (Log{"begin", "end"}));
}

// Does without the fixture, whose constructor would create the settings key. With no key the
// prefix is empty, and the bare file name resolves against the current folder.
TEST(ViewsWithoutAKeyTest, DayFilesAreLookedUpInTheCurrentFolder) {
  const test::ConfigHomeScope configHome;
  const test::TempFolder folder;
  const test::CurrentFolderScope here(folder.path());
  test::WriteBytes("05032026.osl", "here");
  test::RecordingDayView view;
  ReadDay(view, 5, 3, 2026);
  EXPECT_EQ(view.log.back(), "pane here");
}

}  // namespace
}  // namespace ostrel
