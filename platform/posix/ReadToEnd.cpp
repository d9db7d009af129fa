#include "platform/posix/ReadToEnd.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/TextRead.h"

namespace ostrel {
namespace {

constexpr std::size_t kFirstRead = 16 * 1024;
constexpr std::size_t kLargestRead = 1024 * 1024;

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  ssize_t got;
  while ((got = read(fd, buffer, size)) < 0 && errno == EINTR) {
  }
  return got;
}

}  // namespace

int ReadToEnd(int fd, std::size_t limit, std::string* out) {
  // Most files fit the stack buffer: no size query, no buffer cleared in vain. Only a read of nothing is the
  // end; a short one is not on every file system (FUSE, network file systems).
  char first[kFirstRead];
  const std::size_t firstWanted = std::min(sizeof first, limit);
  std::size_t firstGot = 0;
  ssize_t got = 1;
  while (firstGot < firstWanted && (got = ReadSome(fd, first + firstGot, firstWanted - firstGot)) > 0) {
    firstGot += static_cast<std::size_t>(got);
  }
  if (got < 0) return errno;
  out->assign(first, firstGot);
  if (got == 0) return 0;

  // The size is only a hint: a file that lies about it (/proc, a device) still stops at limit.
  struct stat info;
  const std::size_t size = fstat(fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
  std::size_t length = out->size();
  std::size_t capacity = std::min(std::max(size + 1, 2 * length), limit);
  out->resize(capacity);
  while (length < capacity) {
    got = ReadSome(fd, out->data() + length, capacity - length);
    if (got < 0) return errno;
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
    if (length == capacity) {
      capacity = std::min(2 * capacity, limit);
      out->resize(capacity);
    }
  }
  out->resize(length);
  return 0;
}

// The first read asks for the file's size and one byte more, 16 KiB at most, and the reads grow from there: a small
// file costs a small buffer, a file of zeros one read, and a file that lies about its size (/proc) is read on.
int ReadTextUpTo(int fd, std::size_t limit, std::string* out) {
  struct stat info;
  const bool sized = fstat(fd, &info) == 0 && info.st_size > 0;
  std::size_t chunk = sized ? std::min(static_cast<std::size_t>(info.st_size) + 1, kFirstRead) : kFirstRead;
  TextRead text(limit);
  for (std::span<char> room = text.Room(chunk); !room.empty(); room = text.Room(chunk)) {
    const ssize_t got = ReadSome(fd, room.data(), room.size());
    if (got < 0) return errno;
    if (!text.Took(static_cast<std::size_t>(got))) break;
    chunk = std::min(2 * chunk, kLargestRead);
  }
  *out = std::move(text).Text();
  return 0;
}

}  // namespace ostrel
