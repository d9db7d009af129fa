#include "controls/PaneText.h"

#include "controls/TextDecoding.h"
#include "platform/LineBreaks.h"

namespace ostrel {

std::optional<std::u16string> PaneTextToShow(std::string_view bytes, const PaneCapacity& capacity,
                                             std::u16string_view shown) {
  std::u16string text = DecodeToUtf16(WithCrLfBreaks(capacity.Take(bytes)));
  if (text == shown) return std::nullopt;
  return text;
}

}  // namespace ostrel
