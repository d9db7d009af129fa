// The registry calls behind each settings operation, in order, with the registry's answers scripted.

#include <gtest/gtest.h>

#include "appointments/DayView.h"
#include "appointments/MonthOverview.h"
#include "appointments/SettingsStore.h"
#include "tests/appointments/RecordingRegistryApi.h"
#include "tests/appointments/RecordingTargets.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

using namespace std::string_literals;
using Calls = std::vector<std::string>;

// These must match the recorder's text exactly: numbers in lowercase hex without a prefix, the
// access mask last. They serve both as expected calls and as keys for scripted answers.
const std::string kOpenFull = "OpenKey 80000001 Software\\Quillmoor\\Ostrel f003f";
const std::string kOpenRead = "OpenKey 80000001 Software\\Quillmoor\\Ostrel 20019";
const std::string kCreate = "CreateKey 80000001 Software\\Quillmoor\\Ostrel f003f";
// The recorder hands out different handles for a created and an opened key, so the log shows which
// of the two was closed.
const std::string kCloseCreated = "CloseKey 2000";
const std::string kCloseOpened = "CloseKey 1000";
constexpr long kDenied = regapi::kAccessDenied;
constexpr long kMissing = regapi::kFileNotFound;

// The script is one global shared by all tests, so it is reset before each; otherwise answers and
// calls would leak into the next test.
class SettingsCallOrderTest : public testing::Test {
 protected:
  void SetUp() override { regapi::script = {}; }
  static Calls& calls() { return regapi::script.calls; }
  static void Answer(const std::string& call, long result) { regapi::script.results[call] = result; }
};

// The value is stored with its closing NUL, which must not end up in the folder.
TEST_F(SettingsCallOrderTest, ReadOpensQueriesSizeThenDataAndCloses) {
  regapi::script.data = "/d\0"s;
  EXPECT_EQ(ReadDataFolder().folder, "/d");
  EXPECT_EQ(calls(), (Calls{kOpenFull, "QueryValueInfo Datapath", "QueryValueData Datapath", kCloseOpened}));
}

// A refusal of full access is no error for a reader: the key is opened again with read access and
// the rest runs as usual.
TEST_F(SettingsCallOrderTest, ReadFallsBackToReadAccess) {
  Answer(kOpenFull, kDenied);
  regapi::script.data = "/d\0"s;
  const DataFolderSetting setting = ReadDataFolder();
  EXPECT_TRUE(setting.found);
  EXPECT_EQ(setting.folder, "/d");
  EXPECT_EQ(calls(), (Calls{kOpenFull, kOpenRead, "QueryValueInfo Datapath", "QueryValueData Datapath", kCloseOpened}));
}

// No key was opened, so there is no close either.
TEST_F(SettingsCallOrderTest, ReadOfAMissingKeyTriesBothAccessesAndCreatesNothing) {
  Answer(kOpenFull, kMissing);
  Answer(kOpenRead, kMissing);
  EXPECT_FALSE(ReadDataFolder().found);
  EXPECT_EQ(calls(), (Calls{kOpenFull, kOpenRead}));
}

// A size of zero and a failed size query end alike: an empty folder, no second query, no error,
// and the key closed.
TEST_F(SettingsCallOrderTest, ReadSkipsTheDataOfAnEmptyOrMissingValue) {
  regapi::script.data = "";
  EXPECT_EQ(ReadDataFolder().folder, "");
  EXPECT_EQ(calls(), (Calls{kOpenFull, "QueryValueInfo Datapath", kCloseOpened}));
  regapi::script.calls.clear();
  regapi::script.data = "/d\0"s;
  Answer("QueryValueInfo Datapath", kMissing);
  EXPECT_EQ(ReadDataFolder().folder, "");
  EXPECT_EQ(calls(), (Calls{kOpenFull, "QueryValueInfo Datapath", kCloseOpened}));
}

// However many day files a view looks for, it reads the settings once.
TEST_F(SettingsCallOrderTest, EachViewReadsTheSettingsOnce) {
  const test::TempFolder temp;
  // This folder is not created, so no day file is found and the views show their empty state.
  regapi::script.data = (temp / "missing") + '\0';
  const Calls once = {kOpenFull, "QueryValueInfo Datapath", "QueryValueData Datapath", kCloseOpened};
  test::RecordingMonthList list;
  ReadMonth(list, 3, 2026);
  EXPECT_EQ(calls(), once);
  EXPECT_EQ(list.log, (std::vector<std::string>{"begin", "end"}));
  calls().clear();
  test::RecordingDayView view;
  ReadDay(view, 5, 3, 2026);
  EXPECT_EQ(calls(), once);
  EXPECT_EQ(view.log, (std::vector<std::string>{"caption Ostrel 5-3-2026", "pane No appointment !!!!"}));
}

TEST_F(SettingsCallOrderTest, FailedDataReadIsReportedAndTheKeyStillClosed) {
  regapi::script.data = "/d\0"s;
  Answer("QueryValueData Datapath", regapi::kIoDevice);
  EXPECT_EQ(test::ErrorText([] { ReadDataFolder(); }), "Failed to get data for 'Datapath'");
  EXPECT_EQ(calls().back(), kCloseOpened);
}

// A write closes the handle it got from creating the key and opens the key anew before setting the
// value. The data is logged as hex bytes: 2f6400 is "/d" with its NUL, 02000000 is the number 2 as
// a little-endian dword.
TEST_F(SettingsCallOrderTest, WriteCreatesClosesOpensSetsAndCloses) {
  WriteDataFolder("/d");
  WriteWindowState(2);
  EXPECT_EQ(calls(), (Calls{kCreate, kCloseCreated, kOpenFull, "SetValue 1000 Datapath 1 2f6400", kCloseOpened, kCreate,
                            kCloseCreated, kOpenFull, "SetValue 1000 Winstate 4 02000000", kCloseOpened}));
}

// After a failed create there is nothing to close, and no open is tried. Both writers stop at the
// same point with the same message.
TEST_F(SettingsCallOrderTest, FailedCreateStopsTheWrite) {
  Answer(kCreate, kDenied);
  EXPECT_EQ(test::ErrorText([] { WriteWindowState(0); }), "Failed to create key \\Software\\Quillmoor\\Ostrel");
  EXPECT_EQ(test::ErrorText([] { WriteDataFolder("/d"); }), "Failed to create key \\Software\\Quillmoor\\Ostrel");
  EXPECT_EQ(calls(), (Calls{kCreate, kCreate}));
}

// When neither access opens the key, the write returns without setting the value or raising an
// error, so the caller is not told.
TEST_F(SettingsCallOrderTest, KeyThatWillNotOpenAfterCreateIsPassedOverSilently) {
  Answer(kOpenFull, kDenied);
  Answer(kOpenRead, kDenied);
  EXPECT_EQ(test::ErrorText([] { WriteWindowState(1); }), "(no error)");
  EXPECT_EQ(calls(), (Calls{kCreate, kCloseCreated, kOpenFull, kOpenRead}));
}

TEST_F(SettingsCallOrderTest, FailedSetIsReportedAndTheKeyStillClosed) {
  // Answers are looked up by the whole call text, data included, so this one applies to state 1
  // alone. The "00" below is the lone NUL of an empty folder.
  Answer("SetValue 1000 Winstate 4 01000000", kDenied);
  EXPECT_EQ(test::ErrorText([] { WriteWindowState(1); }), "Failed to set data for 'Winstate'");
  EXPECT_EQ(calls().back(), kCloseOpened);
  Answer("SetValue 1000 Datapath 1 00", kDenied);
  EXPECT_EQ(test::ErrorText([] { WriteDataFolder(""); }), "Failed to set data for 'Datapath'");
  EXPECT_EQ(calls().back(), kCloseOpened);
}

}  // namespace
}  // namespace ostrel
