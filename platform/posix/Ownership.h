#pragma once

// Who owns the settings. Run as root with a user's config folder (sudo -E), every file and folder a write makes
// would be root's and lock the user out of their own settings: each takes the owner of what it replaces, or of
// the folder it is made in.

#include <optional>
#include <string>
#include <sys/types.h>

namespace ostrel::hive {

struct Ownership {
  uid_t user = 0;
  gid_t group = 0;
};

// The owner and group of the file or folder at path; nothing when it is not there.
std::optional<Ownership> OwnershipOf(const std::string& path);

// Gives the open file to owner when this process may (root) and it is someone else's. Returns 0 or an errno value.
int GiveTo(int fd, const Ownership& owner);
int GiveTo(const std::string& path, const Ownership& owner);

}  // namespace ostrel::hive
