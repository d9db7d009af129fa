#pragma once

// The mounted file systems as the mount table lists them (Linux). Nothing here touches a file system: asking one
// anything (statfs, as a storage query does) blocks for ever on a dead NFS server or a FUSE file system that does
// not answer, and the folder dialog would never open.

#include <string>
#include <vector>

namespace ostrel {

inline constexpr char kMountTable[] = "/proc/self/mounts";

// The mount points of table, sorted, each once, without the kernel's own file systems (proc, sysfs, cgroup and
// the like) that hold no folders of the user's. Nothing when the table cannot be read.
std::vector<std::string> MountPoints(const char* table = kMountTable);

}  // namespace ostrel
