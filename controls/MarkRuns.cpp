#include "controls/MarkRuns.h"

#include "controls/CombiningMarks.h"

namespace ostrel {
namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::size_t MarkRun::Next(char32_t code) { return run_ = IsCombiningMark(code) ? run_ + 1 : 0; }

std::u16string WithMarkRunsCut(std::u16string_view text) {
  std::u16string kept;
  kept.reserve(text.size());
  MarkRun run;
  for (std::size_t i = 0; i < text.size();) {
    const bool paired = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    const char32_t code = paired ? 0x10000 + ((char32_t{text[i]} - 0xD800) << 10) + (text[i + 1] - 0xDC00) : text[i];
    const std::size_t units = paired ? 2 : 1;
    if (run.Next(code) <= kMostMarksInARow) kept.append(text.substr(i, units));
    i += units;
  }
  return kept;
}

}  // namespace ostrel
