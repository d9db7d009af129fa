#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "controls/MarkRuns.h"

namespace ostrel {

// What a text pane holds, counted alike on every back-end: a day is measured the same way wherever it is shown.
struct PaneTextSize {
  std::size_t crLfBytes = 0;  // with every line break (CR LF, LF or CR) as CR LF, as the Windows memo holds it
  std::size_t lines = 0;      // as a file counts them: a break at the very end starts no line
  // The sum of the squares of the lines' lengths in bytes: wrapping a line costs an edit control that measures
  // the rest of the line for every row it breaks time that grows with the square of the line's length.
  std::uint64_t wrapWork = 0;
  // The most combining marks in a row: a layout stacks them on one letter.
  std::size_t marksInARow = 0;
  // Direction controls (LRM, RLM, ALM, embeddings, overrides, isolates): each starts a run the layout shapes alone.
  std::size_t bidiControls = 0;
  // The bytes of the longest word (up to a space, a tab or a line break) that holds a combining mark, in UTF-8.
  std::size_t longestMarkedWord = 0;
};

// Direction controls cost the layout a run each, isolates the most: 240 KB of text alternating isolates took Qt
// 0.23-0.35 s of processor time, as much as 240 KB of single letters alternating ten scripts and three times a
// plain paragraph. Text that needs a control at all needs a few per line; a thousand is far above any diary day.
inline constexpr std::size_t kMostBidiControls = 1000;

// The size of the text up to its first NUL; text that is not UTF-8 is read in the user's code page.
PaneTextSize SizeOfPaneText(std::string_view bytes);
// ... in codePage.
PaneTextSize SizeOfPaneText(std::string_view bytes, unsigned codePage);

// Each back-end's own limits on that size.
struct PaneCapacity {
  std::size_t crLfBytes;
  std::size_t lines;
  std::uint64_t wrapWork = std::numeric_limits<std::uint64_t>::max();
  std::size_t marksInARow = kMostMarksInARow;
  std::size_t bidiControls = kMostBidiControls;
  std::size_t markedWordBytes = std::numeric_limits<std::size_t>::max();

  // The bytes the pane shows, those before the first NUL; raises EMemoCapacityError when they exceed a limit.
  std::string_view Take(std::string_view bytes) const;
};

}  // namespace ostrel
