#include "platform/posix/HiveWriteSteps.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ostrel::hive {
namespace {

WriteSteps systemSteps;
WriteSteps* currentSteps = &systemSteps;

constexpr std::chrono::milliseconds kLockPoll{10};

int ErrorOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

std::string TempFilePrefix(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  return target.substr(0, slash + 1) + "." + target.substr(slash + 1) + std::string(kTempFileMark);
}

// Read-only is enough for flock, and lets the hive's owner use a lock file that another user made readable. A lock
// file that vanishes between the two opens is made again.
int WriteSteps::OpenLock(const std::string& lockPath, int* fd, bool* created) {
  constexpr int kFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  for (int attempt = 0; attempt < 3; ++attempt) {
    *fd = open(lockPath.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    *created = *fd >= 0;
    if (*created) return 0;
    if (errno != EEXIST) return errno;
    *fd = open(lockPath.c_str(), kFlags);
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

int WriteSteps::CreateTemp(const std::string& target, mode_t mode, std::string* path, int* fd) {
  *path = TempFilePrefix(target) + std::string(kTempFileUnique, 'X');
  *fd = mkostemp(path->data(), O_CLOEXEC);
  if (*fd < 0) return errno;
  return ErrorOf(fchmod(*fd, mode));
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

int WriteSteps::Rename(const std::string& from, const std::string& to) {
  return ErrorOf(rename(from.c_str(), to.c_str()));
}

int WriteSteps::SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = ErrorOf(fsync(fd));
  close(fd);
  return result;
}

WriteSteps& CurrentWriteSteps() { return *currentSteps; }

void SetWriteSteps(WriteSteps* steps) { currentSteps = steps != nullptr ? steps : &systemSteps; }

}  // namespace ostrel::hive
