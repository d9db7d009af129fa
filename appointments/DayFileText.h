#pragma once

// A day file's bytes, split into lines or made into the pane's text. No byte of a line is altered.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The lines by the rule of platform/LineBreaks.h; the pane's text is WithCrLfBreaks there.
std::vector<std::string> DayFileLines(std::string_view text);

// A text cut after `limit` bytes may end inside a UTF-8 character; the cut piece goes, so that the rest still
// reads as UTF-8. Up to three bytes: whoever cuts reads that much more than can be shown.
std::string_view WithoutCutCharacter(std::string_view text);

}  // namespace ostrel
