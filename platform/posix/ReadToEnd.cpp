#include "platform/posix/ReadToEnd.h"

#include <cerrno>
#include <unistd.h>

namespace ostrel {

int ReadToEnd(int fd, std::size_t sizeHint, std::string* out) {
  // One byte more than expected: a short read then shows the end without another call.
  std::size_t capacity = sizeHint + 1;
  std::size_t length = 0;
  out->resize(capacity);
  while (true) {
    const ssize_t got = read(fd, out->data() + length, capacity - length);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
    if (length < capacity) {
      if (length >= sizeHint) break;  // a single read returns at most about 2 GB
      continue;
    }
    capacity *= 2;
    out->resize(capacity);
  }
  out->resize(length);
  return 0;
}

}  // namespace ostrel
