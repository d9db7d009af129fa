#include "controls/PaneCapacity.h"

#include <algorithm>

#include "controls/Memo.h"
#include "controls/TextDecoding.h"
#include "platform/CodePages.h"
#include "platform/LineBreaks.h"

namespace ostrel {
namespace {

// The code point that starts at bytes[i] of valid UTF-8; i moves past it.
char32_t NextCodePoint(std::string_view bytes, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(bytes[i++]);
  const int following = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t code = following == 0 ? lead : lead & (0x3F >> following);
  for (int k = 0; k < following; ++k) code = (code << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
  return code;
}

// The marks, embeddings, overrides and isolates that set the direction of the text around them.
bool IsBidiControl(char32_t code) {
  return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
         (code >= 0x2066 && code <= 0x2069);
}

bool EndsAWord(char32_t code) { return code == ' ' || code == '\t' || code == '\r' || code == '\n'; }

// What the layout of the text costs, counted on the text in UTF-8.
void CountLayoutCostOfUtf8(std::string_view bytes, PaneTextSize& size) {
  MarkRun run;
  std::size_t wordStart = 0;
  bool wordMarked = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t start = i;
    const char32_t code = NextCodePoint(bytes, i);
    const std::size_t marks = run.Next(code);
    const bool mark = marks > 0;
    size.marksInARow = std::max(size.marksInARow, marks);
    if (IsBidiControl(code)) ++size.bidiControls;
    wordMarked = wordMarked || mark;
    const bool wordEnds = EndsAWord(code) || i == bytes.size();
    if (wordEnds && wordMarked) {
      size.longestMarkedWord = std::max(size.longestMarkedWord, (EndsAWord(code) ? start : i) - wordStart);
    }
    if (wordEnds) {
      wordStart = i;
      wordMarked = false;
    }
  }
}

// Text in a code page costs what the same text costs in UTF-8: Thai, Hebrew, Arabic and Vietnamese pages hold
// marks, and the Hebrew and Arabic ones direction marks.
void CountLayoutCost(std::string_view bytes, unsigned codePage, PaneTextSize& size) {
  if (IsValidUtf8(bytes)) {
    CountLayoutCostOfUtf8(bytes, size);
  } else {
    CountLayoutCostOfUtf8(EncodeUtf8(DecodeToUtf16(bytes, codePage)), size);
  }
}

}  // namespace

PaneTextSize SizeOfPaneText(std::string_view bytes) { return SizeOfPaneText(bytes, AnsiCodePage()); }

PaneTextSize SizeOfPaneText(std::string_view bytes, unsigned codePage) {
  PaneTextSize size;
  ForEachLine(bytes, [&size](std::string_view line, bool broken) {
    size.crLfBytes += line.size() + (broken ? 2 : 0);
    ++size.lines;
    size.wrapWork += std::uint64_t{line.size()} * line.size();
  });
  CountLayoutCost(UpToFirstNul(bytes), codePage, size);
  return size;
}

std::string_view PaneCapacity::Take(std::string_view bytes) const {
  bytes = UpToFirstNul(bytes);
  // Every byte counts at least once: a text of megabytes is refused before it is walked.
  if (bytes.size() > crLfBytes) throw EMemoCapacityError();
  const PaneTextSize size = SizeOfPaneText(bytes);
  if (size.crLfBytes > crLfBytes || size.lines > lines || size.wrapWork > wrapWork || size.marksInARow > marksInARow ||
      size.bidiControls > bidiControls || size.longestMarkedWord > markedWordBytes) {
    throw EMemoCapacityError();
  }
  return bytes;
}

}  // namespace ostrel
