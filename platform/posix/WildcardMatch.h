#pragma once

#include <string_view>

namespace ostrel {

// "*" stands for any run of characters, "?" for any one; every other character for itself.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace ostrel
