/*
 * Maps a calendar day to its file and reads that file. The prefix comes from the stored data
 * folder, the name from the date, and the loaders give either separate lines for the month's list
 * or one text for the day pane. Both loaders take a byte limit.
 */
#include "appointments/DayFiles.h"

#include "appointments/DayFileText.h"
#include "appointments/SettingsStore.h"
#include "platform/FileSystem.h"
#include "platform/LineBreaks.h"

namespace ostrel {
namespace {

constexpr std::size_t kWholeFile = std::string::npos;

void AppendTwoDigits(std::string& text, int number) {
  if (number < 10) text += '0';
  text += std::to_string(number);
}

}  // namespace

std::string DataFolderPrefix() {
  const DataFolderSetting setting = ReadDataFolder();
  // Without a settings key the prefix is empty, so the path is the bare file name.
  return setting.found ? setting.folder + PathDelim : std::string();
}

// Day and month are padded, the year is not: 5 March 2026 gives "05032026.osl".
std::string DayFileName(int day, int month, int year) {
  std::string name;
  AppendTwoDigits(name, day);
  AppendTwoDigits(name, month);
  return name + std::to_string(year) + ".osl";
}

std::string DayFilePath(const std::string& prefix, int day, int month, int year) {
  return prefix + DayFileName(day, month, year);
}

bool DayFileExists(const std::string& path) { return FileAge(path).has_value(); }

std::vector<std::string> LoadDayFileLines(const std::string& path) { return LoadDayFileLines(path, kWholeFile); }

std::vector<std::string> LoadDayFileLines(const std::string& path, std::size_t limit) {
  const std::string text = ReadTextNoSharing(path, limit);
  // Fewer bytes than the limit means the file ended by itself, so its end stays as it is. The
  // lines are copies, so they outlive text.
  return DayFileLines(text.size() < limit ? text : WithoutCutCharacter(text));
}

std::string LoadDayFileText(const std::string& path) { return LoadDayFileText(path, kWholeFile); }

std::string LoadDayFileText(const std::string& path, std::size_t limit) {
  return WithCrLfBreaks(ReadTextNoSharing(path, limit));
}

std::string DateLabel(int day, int month, int year) {
  return std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year);
}

}  // namespace ostrel
