#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controls/PaneCapacity.h"

namespace ostrel {

// What the pane is to show for the bytes: those before the first NUL, within the capacity (else
// EMemoCapacityError), every line break as CR LF, decoded for display. Nothing when the pane shows that text
// already: it is then left alone, caret and scroll position included.
std::optional<std::u16string> PaneTextToShow(std::string_view bytes, const PaneCapacity& capacity,
                                             std::u16string_view shown);

}  // namespace ostrel
