#include "platform/posix/HiveWriteSteps.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ostrel::hive {
namespace {

WriteSteps systemSteps;
WriteSteps* currentSteps = &systemSteps;

constexpr std::chrono::milliseconds kLockPoll{10};
constexpr int kTempFileAttempts = 100;  // of 62^6 names, a hundred taken in a row are no chance

int ErrorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

std::string TempFilePrefix(const std::string& target) { return "." + target + std::string(kTempFileMark); }

// Read-only is enough for flock, and lets the hive's owner use a lock file that another user made readable. A lock
// file that vanishes between the two opens is made again.
int WriteSteps::OpenLock(int folder, const std::string& lockName, int* fd, bool* created) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  for (int attempt = 0; attempt < 3; ++attempt) {
    *fd = openat(folder, lockName.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    *created = *fd >= 0;
    if (*created) return 0;
    if (errno != EEXIST) return errno;
    *fd = openat(folder, lockName.c_str(), kFlags);
    if (*fd >= 0) return 0;
    if (errno != ENOENT) return errno;
  }
  return ENOENT;
}

int WriteSteps::Lock(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(kLockPoll);
  }
  return 0;
}

// As mkostemp makes one, but in the open folder: there is no call of its own for that.
int WriteSteps::CreateTemp(int folder, const std::string& target, mode_t mode, std::string* name, int* fd) {
  static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937_64 pick{std::random_device{}()};
  for (int attempt = 0; attempt < kTempFileAttempts; ++attempt) {
    *name = TempFilePrefix(target);
    for (std::size_t i = 0; i < kTempFileUnique; ++i) *name += kLetters[pick() % kLetters.size()];
    *fd = openat(folder, name->c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (*fd >= 0) return ErrorOf(fchmod(*fd, mode));
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int WriteSteps::Write(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int WriteSteps::Flush(int fd) { return ErrorOf(fsync(fd)); }

int WriteSteps::Rename(int folder, const std::string& from, const std::string& to) {
  return ErrorOf(renameat(folder, from.c_str(), folder, to.c_str()));
}

int WriteSteps::SyncFolder(int folder) {
  const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = ErrorOf(fsync(fd));
  close(fd);
  return result;
}

WriteSteps& CurrentWriteSteps() { return *currentSteps; }

void SetWriteSteps(WriteSteps* steps) { currentSteps = steps != nullptr ? steps : &systemSteps; }

}  // namespace ostrel::hive
