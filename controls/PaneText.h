#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controls/PaneCapacity.h"

namespace ostrel {

// What the pane is to show for the bytes: those before the first NUL, within the capacity (else
// EMemoCapacityError), decoded for display, every line break as the window's own lineBreak. Nothing when the
// window holds that text already: it is then left alone, caret and scroll position included.
std::optional<std::u16string> PaneTextToShow(std::string_view bytes, const PaneCapacity& capacity,
                                             std::string_view lineBreak, std::u16string_view shown);

// The text a window holds with its own lineBreak, as the pane gives it back: UTF-8, every break as CR LF.
std::string PaneTextHeld(std::u16string_view shown, std::string_view lineBreak);

}  // namespace ostrel
