#pragma once

#include <string>

namespace ostrel {

// Reads a regular file from where it stands to its end. Returns 0 or an errno value.
int ReadToEnd(int fd, std::string* out);

}  // namespace ostrel
