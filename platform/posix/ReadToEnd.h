#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

// Reads fd from where it stands to its end. sizeHint, the file's size, lets a file that does not
// change come in with one read. Returns 0 or an errno value.
int ReadToEnd(int fd, std::size_t sizeHint, std::string* out);

}  // namespace ostrel
