#pragma once

// The system steps of one hive write. Each returns 0 or an errno value. A test puts its own steps in
// place to make any one of them fail (or stop the process) and checks that the hive is left whole.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace ostrel::hive {

// A write's temporary file, in the hive's folder: this name, then six characters that make it unique.
inline constexpr std::string_view kTempFilePrefix = ".HKEY_CURRENT_USER.reg.";

class WriteSteps {
 public:
  virtual ~WriteSteps() = default;
  // Opens (creating) the lock file and takes an exclusive lock on it; *fd holds it until closed.
  virtual int Lock(const std::string& lockPath, int* fd);
  // A new, empty temporary file in folder with the given mode.
  virtual int CreateTemp(const std::string& folder, mode_t mode, std::string* path, int* fd);
  virtual int Write(int fd, std::string_view data);
  virtual int Flush(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int SyncFolder(const std::string& folder);
};

WriteSteps& CurrentWriteSteps();
// Every later hive write goes through steps; nullptr puts the system's own back.
void SetWriteSteps(WriteSteps* steps);

}  // namespace ostrel::hive
