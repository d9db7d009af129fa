// The appointment data where it rests on Linux itself: day files held open by another process,
// a read-only or damaged hive, and the hive text the settings store leaves.

#include <gtest/gtest.h>

#include <filesystem>

#include "../RecordingTargets.h"
#include "appointments/DayFiles.h"
#include "appointments/DayView.h"
#include "appointments/MonthOverview.h"
#include "appointments/SettingsStore.h"
#include "platform/posix/HiveFile.h"
#include "support/ChildProcess.h"
#include "support/ErrorText.h"
#include "support/TestFiles.h"

namespace ostrel {
namespace {

using Log = std::vector<std::string>;

class AppointmentsPosixTest : public testing::Test {
 protected:
  test::ConfigHomeScope configHome_;
  test::TempFolder folder_;
};

TEST_F(AppointmentsPosixTest, HeldDayFileLeavesCaptionAndPlaceholder) {
  WriteDataFolder(folder_.path().string());
  const std::string path = folder_ / "05032026.osl";
  test::WriteBytes(path, "lunch");
  const test::FileHolder holder(path, false);
  test::RecordingDayView view;
  EXPECT_EQ(test::ErrorText([&] { ReadDay(view, 5, 3, 2026); }), "Cannot open file " + path);
  EXPECT_EQ(view.log, (Log{"caption Ostrel 5-3-2026", "pane No appointment !!!!"}));
}

TEST_F(AppointmentsPosixTest, HeldDayFilesKeepEmptyRowsAndTheFirstErrorComesAfterTheRebuild) {
  WriteDataFolder(folder_.path().string());
  for (const char* name : {"03032026.osl", "07032026.osl", "09032026.osl", "12032026.osl"}) {
    test::WriteBytes(folder_ / name, name);
  }
  const test::FileHolder seventh(folder_ / "07032026.osl", true);
  const test::FileHolder ninth(folder_ / "09032026.osl", false);
  test::RecordingMonthList list;
  EXPECT_EQ(test::ErrorText([&] { ReadMonth(list, 3, 2026); }), "Cannot open file " + (folder_ / "07032026.osl"));
  EXPECT_EQ(list.log, (Log{"begin", "row 3-3-2026 [03032026.osl]", "row 7-3-2026 []", "row 9-3-2026 []",
                           "row 12-3-2026 [12032026.osl]", "end"}));
}

TEST_F(AppointmentsPosixTest, ReadOnlyHiveReadsButRefusesWrites) {
  WriteDataFolder("/home/ann/diary");
  const std::string before = test::ReadBytes(configHome_.HivePath());
  hive::HiveFile::DenyWrites(true);
  const DataFolderSetting setting = ReadDataFolder();
  const std::string createError = test::ErrorText([] { WriteWindowState(1); });
  const std::string dataError = test::ErrorText([] { WriteDataFolder("/x"); });
  hive::HiveFile::DenyWrites(false);
  EXPECT_TRUE(setting.found);
  EXPECT_EQ(setting.folder, "/home/ann/diary");
  EXPECT_EQ(createError, "Failed to create key \\Software\\Quillmoor\\Ostrel");
  EXPECT_EQ(dataError, "Failed to create key \\Software\\Quillmoor\\Ostrel");
  EXPECT_EQ(test::ReadBytes(configHome_.HivePath()), before);
}

TEST_F(AppointmentsPosixTest, DamagedHiveStopsTheViewsBeforeAnythingIsTouched) {
  std::filesystem::create_directories(std::filesystem::path(configHome_.HivePath()).parent_path());
  const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=/d\n";
  test::WriteBytes(configHome_.HivePath(), damaged);
  const std::string expected = "Damaged settings file " + configHome_.HivePath() + ", line 3: ";
  test::RecordingDayView view;
  test::RecordingMonthList list;
  EXPECT_EQ(test::ErrorText([&] { ReadDay(view, 5, 3, 2026); }).substr(0, expected.size()), expected);
  EXPECT_EQ(test::ErrorText([&] { ReadMonth(list, 3, 2026); }).substr(0, expected.size()), expected);
  EXPECT_EQ(test::ErrorText([] { WriteWindowState(0); }).substr(0, expected.size()), expected);
  EXPECT_TRUE(view.log.empty());
  EXPECT_TRUE(list.log.empty());
  EXPECT_EQ(test::ReadBytes(configHome_.HivePath()), damaged);
}

TEST_F(AppointmentsPosixTest, WindowStateOnAMissingKeyLeavesExactlyThatValue) {
  WriteWindowState(2);
  EXPECT_EQ(test::ReadBytes(configHome_.HivePath()),
            "REGEDIT4\n\n"
            "[HKEY_CURRENT_USER\\Software]\n\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor]\n\n"
            "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n"
            "\"Winstate\"=dword:00000002\n");
}

TEST_F(AppointmentsPosixTest, WithoutAKeyDayFilesAreLookedUpInTheCurrentFolder) {
  const std::string previous = std::filesystem::current_path().string();
  std::filesystem::current_path(folder_.path());
  test::WriteBytes("05032026.osl", "here");
  test::RecordingDayView view;
  ReadDay(view, 5, 3, 2026);
  std::filesystem::current_path(previous);
  EXPECT_EQ(view.log.back(), "pane here");
}

}  // namespace
}  // namespace ostrel
