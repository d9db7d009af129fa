// The appointment data where it rests on Linux itself: a damaged hive.

#include <gtest/gtest.h>

#include <filesystem>

#include "appointments/DayView.h"
#include "appointments/MonthOverview.h"
#include "appointments/SettingsStore.h"
#include "tests/appointments/RecordingTargets.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestFiles.h"

namespace ostrel {
namespace {

TEST(AppointmentsPosixTest, DamagedHiveStopsTheViewsBeforeAnythingIsTouched) {
  const test::ConfigHomeScope configHome;
  std::filesystem::create_directories(std::filesystem::path(configHome.HivePath()).parent_path());
  const std::string damaged = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\n\"Datapath\"=/d\n";
  test::WriteBytes(configHome.HivePath(), damaged);
  const std::string expected = "Damaged settings file " + configHome.HivePath() + ", line 3: ";
  test::RecordingDayView view;
  test::RecordingMonthList list;
  // Just the start of the message is compared, as the reason after the line number is left open.
  EXPECT_EQ(test::ErrorText([&] { ReadDay(view, 5, 3, 2026); }).substr(0, expected.size()), expected);
  EXPECT_EQ(test::ErrorText([&] { ReadMonth(list, 3, 2026); }).substr(0, expected.size()), expected);
  EXPECT_EQ(test::ErrorText([] { WriteWindowState(0); }).substr(0, expected.size()), expected);
  EXPECT_TRUE(view.log.empty());
  EXPECT_TRUE(list.log.empty());
  // The refused write must leave the damaged file byte for byte as it was, not replace it with a
  // fresh hive.
  EXPECT_EQ(test::ReadBytes(configHome.HivePath()), damaged);
}

}  // namespace
}  // namespace ostrel
