#include "appointments/DayFiles.h"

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

// The first CR or LF at or after from, or end.
const char* FindBreak(const char* from, const char* end) {
  while (from != end && *from != '\r' && *from != '\n') ++from;
  return from;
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
    const char* lineEnd = FindBreak(pos, end);
    lines.emplace_back(pos, lineEnd);
    pos = lineEnd;
    if (pos != end && *pos == '\r') ++pos;
    if (pos != end && *pos == '\n') ++pos;
  }
  return lines;
}

std::string LoadDayFileText(const std::string& path) {
  std::string text = UpToFirstNul(ReadFileNoSharing(path));
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* pos = begin;
  // Most files need no change: look for the first lone break before copying anything.
  while (true) {
    pos = FindBreak(pos, end);
    if (pos == end) return text;
    if (*pos == '\r' && pos + 1 != end && pos[1] == '\n') {
      pos += 2;
    } else {
      break;
    }
  }
  std::string converted;
  converted.reserve(text.size() + text.size() / 8 + 2);
  const char* copied = begin;
  while (pos != end) {
    converted.append(copied, pos);
    converted += "\r\n";
    pos += *pos == '\r' && pos + 1 != end && pos[1] == '\n' ? 2 : 1;
    copied = pos;
    pos = FindBreak(pos, end);
  }
  converted.append(copied, end);
  return converted;
}

std::string DateLabel(int day, int month, int year) {
  return std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year);
}

}  // namespace ostrel
