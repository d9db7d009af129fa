#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ostrel {

// Text layout stacks a run of combining marks on the letter before it in time that grows faster than the run: on
// Qt a letter with 15,000 accents took 0.5-0.8 s and one with 120,000 four seconds, while 240 KB of letters with 30
// accents each shows as fast as a plain paragraph. Thirty is also the most that Unicode's stream-safe text allows
// in a row; no script's writing comes near it. The pane refuses a longer run; a list cell shows no more of one.
inline constexpr std::size_t kMostMarksInARow = 30;

// The combining marks in a row, counted one code point after another.
class MarkRun {
 public:
  // The marks in a row up to this code point, itself included: 0 for a code point that is no mark.
  std::size_t Next(char32_t code);

 private:
  std::size_t run_ = 0;
};

// The text with each run of combining marks cut to its first kMostMarksInARow, then its first longest units; a
// character beyond the basic plane is kept or left out whole.
std::u16string WithMarkRunsCut(std::u16string_view text, std::size_t longest = std::u16string::npos);

}  // namespace ostrel
