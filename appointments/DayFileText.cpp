#include "appointments/DayFileText.h"

#include <algorithm>

namespace ostrel {
namespace {

std::string_view UpToFirstNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Hands each line of the text to line(piece, broken), broken telling whether a break ends it.
template <typename Line>
void ForEachLine(std::string_view text, Line line) {
  text = UpToFirstNul(text);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    line(text.substr(start, end - start), end < text.size());
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
}

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;

// How many bytes the UTF-8 character that starts with lead takes; 1 for anything that starts none.
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<std::string> DayFileLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view piece, bool) { lines.emplace_back(piece); });
  return lines;
}

std::string DayFilePaneText(std::string_view text) {
  std::string pane;
  pane.reserve(text.size() + text.size() / 8);
  ForEachLine(text, [&pane](std::string_view piece, bool broken) {
    pane += piece;
    if (broken) pane += "\r\n";
  });
  return pane;
}

std::string_view WithoutCutCharacter(std::string_view text) {
  std::size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 &&
         (static_cast<unsigned char>(text[lead - 1]) & kContinuationMask) == kContinuation) {
    --lead;
  }
  if (lead == 0) return text;
  --lead;
  return CharacterLength(static_cast<unsigned char>(text[lead])) > text.size() - lead ? text.substr(0, lead) : text;
}

}  // namespace ostrel
