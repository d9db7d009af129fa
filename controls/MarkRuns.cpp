/*
 * Counts combining marks by code point and drops those past the limit.
 */
#include "controls/MarkRuns.h"

#include <algorithm>

#include "controls/CombiningMarks.h"
#include "controls/TextDecoding.h"

namespace ostrel {
std::size_t MarkRun::Next(char32_t code) { return run_ = IsCombiningMark(code) ? run_ + 1 : 0; }

std::u16string WithMarkRunsCut(std::u16string_view text, std::size_t longest) {
  std::u16string kept;
  kept.reserve(std::min(text.size(), longest));
  MarkRun run;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    // NextCodePoint has already moved i on, so a skipped mark is passed: a letter with 40 marks
    // keeps 30.
    if (run.Next(NextCodePoint(text, i)) > kMostMarksInARow) continue;
    // With one unit left, a two-unit character ends the text.
    if (kept.size() + (i - start) > longest) break;
    kept.append(text.substr(start, i - start));
  }
  return kept;
}

}  // namespace ostrel
