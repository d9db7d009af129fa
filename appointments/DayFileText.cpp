#include "appointments/DayFileText.h"

#include "appointments/LineBreaks.h"

namespace ostrel {
namespace {

std::string_view UpToFirstNul(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::vector<std::string> DayFileLines(std::string_view text) {
  text = UpToFirstNul(text);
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

std::string DayFilePaneText(std::string text) {
  text.resize(UpToFirstNul(text).size());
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

}  // namespace ostrel
