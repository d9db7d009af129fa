/*
 * Walks a path from a starting descriptor, holding each folder open while it looks up the next
 * part in it. From splits the path and hands each part to Step, which opens a folder, has Make
 * create a missing one, or has Follow read a link. Follow calls From again on the link's target,
 * so links within links recurse through the same Walk and share its hop count. Errors come back as
 * errno values, while refused links throw.
 */
#include "platform/posix/FolderWalk.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/Errors.h"
#include "platform/posix/Ownership.h"

namespace ostrel::hive {
namespace {

constexpr mode_t kNewFolderMode = 0700;
constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A link of one user that root follows: where it leads must be that user's too, and nothing may be made on the way
// to it in a folder of anyone else's.
struct Untrusted {
  uid_t owner;
  std::string link;
};

enum class Trust { kFollow, kIfItLeadsToItsOwners, kRefuse };

// As root, a link of user 1000 in a folder of user 1000 is followed on condition, but the same
// link in root's folder, or root's link in that user's folder, is refused.
Trust TrustIn(const struct stat& link, const struct stat& folder) {
  if (geteuid() != 0) return Trust::kFollow;
  if (link.st_uid == 0 && folder.st_uid == 0) return Trust::kFollow;
  return link.st_uid == folder.st_uid ? Trust::kIfItLeadsToItsOwners : Trust::kRefuse;
}

[[noreturn]] void Refuse(const std::string& link, const char* why) {
  throw ERegistryException("Settings folder link " + link + " is not followed: " + why);
}

// Empty parts and "." are dropped, so "/a//./b/" gives a and b. ".." is kept and opened like a
// folder, which makes it the real parent of the folder reached, even after a link.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start && path.compare(start, slash - start, ".") != 0)
      parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

class Walk {
 public:
  explicit Walk(Missing missing) : missing_(missing) {}

  int From(int from, const std::string& fromShown, const std::string& path, const std::optional<Untrusted>& under,
           OpenedFolder* out) {
    OpenedFolder at;
    const bool absolute = !path.empty() && path.front() == '/';
    at.fd = UniqueFd(openat(absolute ? AT_FDCWD : from, absolute ? "/" : ".", kFolderFlags));
    if (at.fd.get() < 0) return errno;
    at.shown = absolute ? "/" : fromShown;
    for (const std::string& part : Components(path)) {
      if (const int error = Step(part, under, &at)) return error;
    }
    *out = std::move(at);
    return 0;
  }

 private:
  int Step(const std::string& part, const std::optional<Untrusted>& under, OpenedFolder* at) {
    struct stat info;
    if (fstatat(at->fd.get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || missing_ == Missing::kFail) return errno;
      if (const int error = Make(part, under, *at)) return error;
      if (fstatat(at->fd.get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    }
    if (S_ISLNK(info.st_mode)) return Follow(part, info, under, at);
    // Should a link replace the folder after the fstatat, O_NOFOLLOW makes this open fail instead
    // of following it.
    UniqueFd next(openat(at->fd.get(), part.c_str(), kFolderFlags));
    if (next.get() < 0) return errno;
    at->fd = std::move(next);
    at->shown = JoinPath(at->shown, part);
    return 0;
  }

  int Make(const std::string& part, const std::optional<Untrusted>& under, const OpenedFolder& at) {
    const std::optional<Ownership> parent = OwnershipAt(at.fd.get(), "");
    // Checked before mkdirat, so a refused link leaves no new folder behind.
    if (under && (!parent || parent->user != under->owner)) Refuse(under->link, "it leads to a folder of another user");
    // EEXIST means someone else made it first: its owner is left alone, and Step looks again at
    // what is there.
    if (mkdirat(at.fd.get(), part.c_str(), kNewFolderMode) != 0) return errno == EEXIST ? 0 : errno;
    return parent ? GiveTo(at.fd.get(), part, *parent) : 0;
  }

  int Follow(const std::string& part, const struct stat& link, const std::optional<Untrusted>& under,
             OpenedFolder* at) {
    const std::string shown = JoinPath(at->shown, part);
    if (++hops_ > kMostLinks) return ELOOP;
    struct stat folder;
    if (fstat(at->fd.get(), &folder) != 0) return errno;
    const Trust trust = TrustIn(link, folder);
    if (trust == Trust::kRefuse) Refuse(shown, "it or its folder belongs to another user");
    char target[PATH_MAX];
    const ssize_t length = readlinkat(at->fd.get(), part.c_str(), target, sizeof target);
    if (length < 0) return errno;
    // readlinkat cuts a long target without an error, so a full buffer may hold only part of it.
    if (static_cast<std::size_t>(length) == sizeof target) return ENAMETOOLONG;
    // A conditional link puts its own owner in force for the walk to its target; any other link
    // keeps the outer condition, so it cannot be used to shed it.
    const std::optional<Untrusted> leading =
        trust == Trust::kIfItLeadsToItsOwners ? std::optional<Untrusted>(Untrusted{link.st_uid, shown}) : under;
    OpenedFolder reached;
    const std::string targetPath(target, static_cast<std::size_t>(length));
    // A relative target starts at the folder holding the link. The result goes to reached, so at
    // stays unchanged if the walk or the owner check fails.
    if (const int error = From(at->fd.get(), at->shown, targetPath, leading, &reached)) return error;
    if (trust == Trust::kIfItLeadsToItsOwners) {
      const std::optional<Ownership> owner = OwnershipAt(reached.fd.get(), "");
      if (!owner || owner->user != link.st_uid) Refuse(shown, "it leads to a folder of another user");
    }
    *at = std::move(reached);
    return 0;
  }

  Missing missing_;
  // Counts over the whole walk, not per link, which is what ends a loop of links: the 41st gives
  // ELOOP.
  int hops_ = 0;
};

}  // namespace

std::string JoinPath(const std::string& a, const std::string& b) {
  // Keeps a path relative when the walk began with nothing to show.
  if (a.empty()) return b;
  return a.back() == '/' ? a + b : a + "/" + b;
}

int OpenFolder(const std::string& path, Missing missing, OpenedFolder* folder) {
  return OpenFolderAt(AT_FDCWD, "", path, missing, folder);
}

int OpenFolderAt(int from, const std::string& fromShown, const std::string& path, Missing missing,
                 OpenedFolder* folder) {
  return Walk(missing).From(from, fromShown, path, std::nullopt, folder);
}

}  // namespace ostrel::hive
