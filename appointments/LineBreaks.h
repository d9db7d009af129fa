#pragma once

// Finding line breaks in day-file text a word at a time: day files may be tens of megabytes.

#include <cstddef>
#include <string_view>

namespace ostrel {

// The first CR or LF in [from, end), or end.
const char* FindLineBreak(const char* from, const char* end);

// Where the first CR or LF stands that is not part of a CR LF pair; npos when every break is CR LF.
std::size_t FirstLoneBreak(std::string_view text);

}  // namespace ostrel
