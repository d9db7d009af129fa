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

// The owner and group of the entry name in the open folder, or of the folder itself for an empty name; a symbolic
// link is not followed. Nothing when it is not there.
std::optional<Ownership> OwnershipAt(int folder, const std::string& name);

// Gives the open file, or the entry name in the open folder, to owner when this process may (root) and it is
// someone else's. Returns 0 or an errno value.
int GiveTo(int fd, const Ownership& owner);
int GiveTo(int folder, const std::string& name, const Ownership& owner);

}  // namespace ostrel::hive
