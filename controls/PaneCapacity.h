#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace ostrel {

// What a text pane holds, counted alike on every back-end: a day is measured the same way wherever it is shown.
struct PaneTextSize {
  std::size_t crLfBytes = 0;  // with every line break (CR LF, LF or CR) as CR LF, as the Windows memo holds it
  std::size_t lines = 0;      // as a file counts them: a break at the very end starts no line
  // The sum of the squares of the lines' lengths in bytes: wrapping a line costs an edit control that measures
  // the rest of the line for every row it breaks time that grows with the square of the line's length.
  std::uint64_t wrapWork = 0;
};

// The size of the text up to its first NUL.
PaneTextSize SizeOfPaneText(std::string_view bytes);

// Each back-end's own limits on that size.
struct PaneCapacity {
  std::size_t crLfBytes;
  std::size_t lines;
  std::uint64_t wrapWork = std::numeric_limits<std::uint64_t>::max();

  // The bytes the pane shows, those before the first NUL; raises EMemoCapacityError when they exceed a limit.
  std::string_view Take(std::string_view bytes) const;
};

}  // namespace ostrel
