#include "controls/PaneCapacity.h"

#include "controls/Memo.h"
#include "platform/LineBreaks.h"

namespace ostrel {

PaneTextSize SizeOfPaneText(std::string_view bytes) {
  PaneTextSize size;
  ForEachLine(bytes, [&size](std::string_view line, bool broken) {
    size.crLfBytes += line.size() + (broken ? 2 : 0);
    ++size.lines;
    size.wrapWork += std::uint64_t{line.size()} * line.size();
  });
  return size;
}

std::string_view PaneCapacity::Take(std::string_view bytes) const {
  bytes = UpToFirstNul(bytes);
  // Every byte counts at least once: a text of megabytes is refused before it is walked.
  if (bytes.size() > crLfBytes) throw EMemoCapacityError();
  const PaneTextSize size = SizeOfPaneText(bytes);
  if (size.crLfBytes > crLfBytes || size.lines > lines || size.wrapWork > wrapWork) throw EMemoCapacityError();
  return bytes;
}

}  // namespace ostrel
