#pragma once

#include <string>

namespace ostrel {

// Reads from where the file stands until a read returns nothing. Returns 0 or an errno value.
int ReadToEnd(int fd, std::string* out);

}  // namespace ostrel
