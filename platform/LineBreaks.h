#pragma once

// How text breaks into lines, alike for the day files, the pane's capacity and both panes: CR LF, a lone CR and a
// lone LF each end one line (so LF CR is two breaks), and nothing after the first NUL counts.

#include <algorithm>
#include <string>
#include <string_view>

namespace ostrel {

inline std::string_view UpToFirstNul(std::string_view text) { return text.substr(0, text.find('\0')); }

// Hands each line of the text before its first NUL to line(piece, broken), broken telling whether a break ends
// it. A break at the very end starts no line.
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

// The text before its first NUL with every line break as lineBreak.
std::string WithBreaks(std::string_view text, std::string_view lineBreak);
// ... as CR LF, as a Windows edit holds it.
inline std::string WithCrLfBreaks(std::string_view text) { return WithBreaks(text, "\r\n"); }

}  // namespace ostrel
