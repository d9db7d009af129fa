// Any bytes as a day file: the lines and the pane text agree with each other and with the rules, stated here
// once more as a plain model: the text ends at its first NUL; CR LF is one break, any other CR or LF is one
// break on its own; the pieces between breaks are the lines, unaltered, and a break at the very end adds no
// line; the pane holds the same pieces with every break as CR LF.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "appointments/DayFileText.h"
#include "platform/LineBreaks.h"

namespace {

struct Model {
  std::vector<std::string> lines;
  std::string pane;
};

Model Expected(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  Model model;
  std::string piece;
  bool endsWithBreak = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
    if (text[i] != '\r' && text[i] != '\n') {
      piece += text[i];
      endsWithBreak = false;
      continue;
    }
    model.lines.push_back(piece);
    model.pane += piece + "\r\n";
    piece.clear();
    endsWithBreak = true;
    i += crlf ? 1 : 0;
  }
  if (!endsWithBreak && !text.empty()) {
    model.lines.push_back(piece);
    model.pane += piece;
  }
  return model;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "day file text broken: %s\n", what);
  std::abort();
}

std::string WithoutBreaks(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != '\r' && c != '\n') kept += c;
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = ostrel::DayFileLines(text);
  const std::string pane = ostrel::WithCrLfBreaks(text);
  const Model model = Expected(text);
  Require(lines == model.lines, "lines differ from the rules");
  Require(pane == model.pane, "pane text differs from the rules");

  // The same in words that do not depend on the model: lines and pane carry the same bytes, no line holds a
  // break or a NUL, every CR and LF in the pane stands in a CR LF pair, and nothing else was added or lost.
  std::string joined;
  for (const std::string& line : lines) {
    Require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos, "a line holds a break");
    joined += line;
  }
  Require(joined == WithoutBreaks(pane), "lines and pane hold other bytes");
  Require(WithoutBreaks(text.substr(0, text.find('\0'))) == joined, "a byte was altered, added or lost");
  for (std::size_t i = 0; i < pane.size(); ++i) {
    if (pane[i] == '\r') Require(i + 1 < pane.size() && pane[i + 1] == '\n', "lone CR in the pane");
    if (pane[i] == '\n') Require(i > 0 && pane[i - 1] == '\r', "lone LF in the pane");
  }
  Require(pane.find('\0') == std::string::npos, "the pane goes on past the first NUL");
  return 0;
}
