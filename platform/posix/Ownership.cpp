/*
 * Reads the owner of an entry and hands entries over, calling chown only when the user or group
 * differs. Both GiveTo forms ask MustGive first, so without root they return 0 once the entry's
 * state is read, and change nothing.
 */
#include "platform/posix/Ownership.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ostrel::hive {
namespace {

// Only root can give a file away; anyone else's files are their own already.
bool MustGive(const struct stat& info, const Ownership& owner) {
  return geteuid() == 0 && (info.st_uid != owner.user || info.st_gid != owner.group);
}

}  // namespace

std::optional<Ownership> OwnershipAt(int folder, const std::string& name) {
  struct stat info;
  // AT_EMPTY_PATH makes an empty name mean the open folder itself; without it the call fails with
  // ENOENT.
  if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW | (name.empty() ? AT_EMPTY_PATH : 0)) != 0) {
    return std::nullopt;
  }
  return Ownership{info.st_uid, info.st_gid};
}

int GiveTo(int fd, const Ownership& owner) {
  struct stat info;
  if (fstat(fd, &info) != 0) return errno;
  if (!MustGive(info, owner)) return 0;
  return fchown(fd, owner.user, owner.group) == 0 ? 0 : errno;
}

int GiveTo(int folder, const std::string& name, const Ownership& owner) {
  struct stat info;
  if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno;
  if (!MustGive(info, owner)) return 0;
  return fchownat(folder, name.c_str(), owner.user, owner.group, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

}  // namespace ostrel::hive
