#include "appointments/DayFiles.h"

#include "appointments/DayFileText.h"
#include "appointments/SettingsStore.h"
#include "platform/FileSystem.h"

namespace ostrel {
namespace {

void AppendTwoDigits(std::string& text, int number) {
  if (number < 10) text += '0';
  text += std::to_string(number);
}

}  // namespace

std::string DataFolderPrefix() {
  const DataFolderSetting setting = ReadDataFolder();
  return setting.found ? setting.folder + PathDelim : std::string();
}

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

std::vector<std::string> LoadDayFileLines(const std::string& path) { return DayFileLines(ReadFileNoSharing(path)); }

std::string LoadDayFileText(const std::string& path) { return DayFilePaneText(ReadFileNoSharing(path)); }

std::string DateLabel(int day, int month, int year) {
  return std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year);
}

}  // namespace ostrel
