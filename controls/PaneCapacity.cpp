#include "controls/PaneCapacity.h"

#include "controls/Memo.h"

namespace ostrel {
namespace {

std::string_view UpToFirstNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

bool IsBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

PaneTextSize SizeOfPaneText(std::string_view bytes) {
  bytes = UpToFirstNul(bytes);
  PaneTextSize size{bytes.size(), 0, 0};
  std::uint64_t lineLength = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!IsBreak(bytes[i])) {
      ++lineLength;
      continue;
    }
    ++size.lines;
    size.wrapWork += lineLength * lineLength;
    lineLength = 0;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      ++i;
    } else {
      ++size.crLfBytes;
    }
  }
  if (!bytes.empty() && !IsBreak(bytes.back())) ++size.lines;
  size.wrapWork += lineLength * lineLength;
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
