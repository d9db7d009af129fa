/*
 * Carries pane text both ways between stored bytes and the UTF-16 a window holds, with limits
 * checked before any decoding.
 */
#include "controls/PaneText.h"

#include <algorithm>

#include "controls/TextDecoding.h"
#include "platform/LineBreaks.h"

namespace ostrel {

std::optional<std::u16string> PaneTextToShow(std::string_view bytes, const PaneCapacity& capacity,
                                             std::string_view lineBreak, std::u16string_view shown) {
  std::u16string text = DecodeToUtf16(WithBreaks(capacity.Take(bytes), lineBreak));
  if (text == shown) return std::nullopt;
  return text;
}

std::string PaneTextHeld(std::u16string_view shown, std::string_view lineBreak) {
  std::string text = EncodeUtf8(shown);
  std::string crLf;
  crLf.reserve(text.size() + text.size() / 8);
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(lineBreak, start), text.size());
    crLf.append(text, start, end - start);
    // The last piece gets no break: with LF as lineBreak, "a\nb" becomes "a", CR LF, "b".
    if (end < text.size()) crLf += "\r\n";
    start = end + lineBreak.size();
  }
  return crLf;
}

}  // namespace ostrel
