#include "appointments/DayFiles.h"

#include "appointments/LineBreaks.h"
#include "appointments/SettingsStore.h"
#include "platform/FileSystem.h"

namespace ostrel {
namespace {

void AppendTwoDigits(std::string& text, int number) {
  if (number < 10) text += '0';
  text += std::to_string(number);
}

std::string UpToFirstNul(std::string text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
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

std::vector<std::string> LoadDayFileLines(const std::string& path) {
  const std::string text = UpToFirstNul(ReadFileNoSharing(path));
  const char* pos = text.data();
  const char* const end = pos + text.size();
  std::vector<std::string> lines;
  while (pos != end) {
    const char* lineEnd = FindLineBreak(pos, end);
    lines.emplace_back(pos, lineEnd);
    pos = lineEnd;
    if (pos != end && *pos == '\r') ++pos;
    if (pos != end && *pos == '\n') ++pos;
  }
  return lines;
}

std::string LoadDayFileText(const std::string& path) {
  std::string text = UpToFirstNul(ReadFileNoSharing(path));
  const std::size_t lone = FirstLoneBreak(text);
  if (lone == std::string::npos) return text;  // most files: every break is CR LF already
  const char* const end = text.data() + text.size();
  const char* pos = text.data() + lone;
  std::string converted;
  converted.reserve(text.size() + text.size() / 8 + 2);
  converted.append(text, 0, lone);
  while (pos != end) {
    converted += "\r\n";
    pos += *pos == '\r' && pos + 1 != end && pos[1] == '\n' ? 2 : 1;
    const char* next = FindLineBreak(pos, end);
    converted.append(pos, next);
    pos = next;
  }
  return converted;
}

std::string DateLabel(int day, int month, int year) {
  return std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year);
}

}  // namespace ostrel
