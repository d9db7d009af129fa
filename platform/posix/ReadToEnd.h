#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

// Reads from where the file stands until a read returns nothing or limit bytes are in. Returns 0 or an errno value.
int ReadToEnd(int fd, std::size_t limit, std::string* out);

// Reads the text from where the file stands until the end, the first NUL (left out) or limit bytes, whichever comes
// first, by the rule of platform/TextRead.h. Returns 0 or an errno value.
int ReadTextUpTo(int fd, std::size_t limit, std::string* out);

}  // namespace ostrel
