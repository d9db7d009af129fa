/*
 * Reads a mount table entry by entry, drops the entries whose type is on a fixed list of kernel
 * file systems, and returns the directories of the others. MountPoints does the reading and asks
 * IsKernelFileSystem about each entry.
 */
#include "platform/posix/MountPoints.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mntent.h>
#include <string_view>

namespace ostrel {
namespace {

constexpr std::array<std::string_view, 21> kKernelFileSystems = {
    "autofs", "binfmt_misc", "bpf",        "cgroup",     "cgroup2",   "configfs", "debugfs",
    "devpts", "devtmpfs",    "efivarfs",   "fusectl",    "hugetlbfs", "mqueue",   "nsfs",
    "proc",   "pstore",      "rpc_pipefs", "securityfs", "selinuxfs", "sysfs",    "tracefs"};

bool IsKernelFileSystem(std::string_view type) {
  return std::find(kKernelFileSystems.begin(), kKernelFileSystems.end(), type) != kKernelFileSystems.end();
}

}  // namespace

std::vector<std::string> MountPoints(const char* table) {
  std::vector<std::string> points;
  // A null stream is not passed to endmntent; an open one is closed on every return.
  const std::unique_ptr<FILE, int (*)(FILE*)> file(setmntent(table, "r"), endmntent);
  if (!file) return points;
  mntent entry;
  char buffer[4096];
  while (getmntent_r(file.get(), &entry, buffer, sizeof buffer) != nullptr) {
    if (!IsKernelFileSystem(entry.mnt_type)) points.emplace_back(entry.mnt_dir);
  }
  // std::unique drops only equal neighbours, so the sort must come first.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

}  // namespace ostrel
