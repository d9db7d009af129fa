#include "platform/FileSystem.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/posix/ReadToEnd.h"
#include "platform/posix/UniqueFd.h"
#include "platform/posix/WildcardMatch.h"

namespace ostrel {
namespace {

constexpr int kFirstDosYear = 1980;
constexpr int kLastDosYear = 2107;

std::optional<std::uint32_t> DosDateTime(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return std::nullopt;
  std::tm local{};
  if (localtime_r(&info.st_mtim.tv_sec, &local) == nullptr) return std::nullopt;
  const int year = local.tm_year + 1900;
  if (year < kFirstDosYear || year > kLastDosYear) return std::nullopt;
  const auto field = [](int value, int shift) { return static_cast<std::uint32_t>(value) << shift; };
  return field(year - kFirstDosYear, 25) | field(local.tm_mon + 1, 21) | field(local.tm_mday, 16) |
         field(local.tm_hour, 11) | field(local.tm_min, 5) | field(local.tm_sec / 2, 0);
}

std::string_view LastComponent(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The first entry of the folder, in the folder's own order, whose name the pattern matches. The folder
// part is taken literally: "*" and "?" are legal in Linux folder names.
std::optional<std::uint32_t> FirstMatchAge(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string_view pattern = LastComponent(path);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return std::nullopt;
  while (const dirent* entry = readdir(dir.get())) {
    if (!WildcardMatch(pattern, entry->d_name)) continue;
    struct stat info;
    if (fstatat(dirfd(dir.get()), entry->d_name, &info, 0) != 0) return std::nullopt;
    return DosDateTime(info);
  }
  return std::nullopt;
}

[[noreturn]] void CannotOpen(const std::string& path) { throw EFOpenError("Cannot open file " + path); }

enum class Lease { kGranted, kHeld, kUnavailable };

// Asks for a write lease, which the kernel refuses while any other process has the file open, and
// gives it back at once: the answer is all we want. A lease break would signal us; SIGURG is ignored
// unless asked for, so a process opening the file in that instant cannot end this one.
Lease AskLease(int fd) {
  if (fcntl(fd, F_SETSIG, SIGURG) != 0) return Lease::kUnavailable;
  if (fcntl(fd, F_SETLEASE, F_WRLCK) != 0) return errno == EAGAIN ? Lease::kHeld : Lease::kUnavailable;
  fcntl(fd, F_SETLEASE, F_UNLCK);
  return Lease::kGranted;
}

bool IsRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::optional<std::uint32_t> FileAge(const std::string& path) {
  if (LastComponent(path).find_first_of("*?") != std::string_view::npos) return FirstMatchAge(path);
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return DosDateTime(info);
}

std::string ReadTextNoSharing(const std::string& path, std::size_t limit) {
  // Non-blocking, so that a FIFO or a file under another process's lease fails at once.
  const UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) CannotOpen(path);
  const Lease lease = AskLease(fd.get());
  if (lease == Lease::kHeld) CannotOpen(path);
  // Leases exist for regular files only; without one, make sure: a device could be read forever.
  if (lease == Lease::kUnavailable && !IsRegularFile(fd.get())) CannotOpen(path);
  std::string text;
  if (ReadTextUpTo(fd.get(), limit, &text) != 0) CannotOpen(path);
  return text;
}

bool FolderExists(const std::string& folder) {
  struct stat info;
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateFolder(const std::string& folder) { return mkdir(folder.c_str(), 0777) == 0; }

bool FolderPathFits(const std::string& path) {
  if (path.size() >= PATH_MAX) return false;  // PATH_MAX counts the terminating NUL
  std::size_t start = 0;
  for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
    if (slash - start > NAME_MAX) return false;
    start = slash + 1;
  }
  return path.size() - start <= NAME_MAX;
}

}  // namespace ostrel
