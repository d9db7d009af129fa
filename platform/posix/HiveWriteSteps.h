#pragma once

// The system steps of one hive write. Each returns 0 or an errno value. A test puts its own steps in
// place to make any one of them fail (or stop the process) and checks that the hive is left whole.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace ostrel::hive {

// A write's temporary file sits beside the file it replaces and is named "." + that file's name + this mark + six
// characters that make it unique: no other program's file looks so, and hives that share a folder (through
// symbolic links) tell their own apart.
inline constexpr std::string_view kTempFileMark = ".ostrel-temp-";
constexpr std::size_t kTempFileUnique = 6;

// The temporary files' name without the six characters, for the file named target.
std::string TempFilePrefix(const std::string& target);

// Long enough for any write of ours or a careful editor's, short enough that a close never seems to hang.
inline constexpr std::chrono::milliseconds kLockWait{2000};

// Each works in the open folder it is given (see FolderWalk.h), on names in it.
class WriteSteps {
 public:
  virtual ~WriteSteps() = default;
  // Opens the lock file, making it when it is not there (*created says so), never through a symbolic link
  // (ELOOP) and never waiting for a device or FIFO to open.
  virtual int OpenLock(int folder, const std::string& lockName, int* fd, bool* created);
  // Takes an exclusive lock on the open lock file, held until it is closed. Another program holding the lock is
  // waited for a short time only (kLockWait), then EWOULDBLOCK.
  virtual int Lock(int fd);
  // A new, empty temporary file beside target with the given mode; *name is its name.
  virtual int CreateTemp(int folder, const std::string& target, mode_t mode, std::string* name, int* fd);
  virtual int Write(int fd, std::string_view data);
  virtual int Flush(int fd);
  virtual int Rename(int folder, const std::string& from, const std::string& to);
  virtual int SyncFolder(int folder);
};

WriteSteps& CurrentWriteSteps();
// Every later hive write goes through steps; nullptr puts the system's own back.
void SetWriteSteps(WriteSteps* steps);

}  // namespace ostrel::hive
