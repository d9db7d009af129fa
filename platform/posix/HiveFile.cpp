#include "platform/posix/HiveFile.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/RegistryApi.h"
#include "platform/posix/HiveWriteSteps.h"
#include "platform/posix/ReadToEnd.h"
#include "platform/posix/UniqueFd.h"

namespace ostrel::hive {
namespace {

constexpr long kDiskFull = 112;
constexpr long kIoDevice = 1117;
constexpr mode_t kNewFileMode = 0600;
constexpr mode_t kNewFolderMode = 0700;

bool writesDenied = false;

long RegistryError(int error) {
  switch (error) {
    case 0: return regapi::kSuccess;
    case ENOENT:
    case ENOTDIR: return regapi::kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return regapi::kAccessDenied;
    case ENOSPC:
    case EDQUOT: return kDiskFull;
    default: return kIoDevice;
  }
}

std::string ConfigHome() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] == '/') return config;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "/";
  }
  return std::string(home) + "/.config";
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

bool CanWrite(const std::string& path) { return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

int MakeFolders(const std::string& folder) {
  if (Exists(folder)) return 0;
  if (folder != "/") {
    if (const int error = MakeFolders(ParentFolder(folder))) return error;
  }
  return mkdir(folder.c_str(), kNewFolderMode) == 0 || errno == EEXIST ? 0 : errno;
}

// The temporary file of one write: removed again unless it became the hive.
struct TempFile {
  ~TempFile() {
    fd.Reset();
    if (created && !renamed) unlink(path.c_str());
  }
  UniqueFd fd;
  std::string path;
  bool created = false;
  bool renamed = false;
};

// Temporary files of writers that died before their rename. Only a writer holding the lock makes one, so
// under the lock every one that exists is garbage.
void RemoveDeadWritersFiles(const std::string& folder) {
  DIR* entries = opendir(folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name.size() == kTempFilePrefix.size() + 6 && name.starts_with(kTempFilePrefix)) {
      unlinkat(dirfd(entries), entry->d_name, 0);
    }
  }
  closedir(entries);
}

}  // namespace

HiveFile::HiveFile() : folder_(ConfigHome() + "/ostrel"), path_(folder_ + "/HKEY_CURRENT_USER.reg") {}

void HiveFile::DenyWrites(bool deny) { writesDenied = deny; }

long HiveFile::Load(Document* document) const {
  std::optional<std::string> text;
  if (const long error = ReadText(&text)) return error;
  *document = Parse(text);
  return regapi::kSuccess;
}

long HiveFile::ReadText(std::optional<std::string>* text) const {
  UniqueFd fd(open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno != ENOENT) return RegistryError(errno);
    text->reset();
    return regapi::kSuccess;
  }
  struct stat info;
  if (fstat(fd.get(), &info) != 0) return RegistryError(errno);
  if (!S_ISREG(info.st_mode)) return RegistryError(EISDIR);
  text->emplace();
  return RegistryError(ReadToEnd(fd.get(), &**text));
}

Document HiveFile::Parse(const std::optional<std::string>& text) const {
  if (!text || text->empty()) return Document();
  try {
    return Document::Parse(*text);
  } catch (const SyntaxError& error) {
    throw ERegistryException("Damaged settings file " + path_ + ", line " + std::to_string(error.line()) +
                             ": " + error.what());
  }
}

bool HiveFile::Writable() const {
  if (writesDenied) return false;
  if (CanWrite(path_)) return CanWrite(folder_);  // the rename needs the folder too
  if (errno != ENOENT) return false;
  std::string folder = folder_;
  while (!Exists(folder)) folder = ParentFolder(folder);
  return CanWrite(folder);
}

long HiveFile::Update(const std::function<bool(Document&)>& edit) const {
  if (!Writable()) return regapi::kAccessDenied;
  if (const int error = MakeFolders(folder_)) return RegistryError(error);
  UniqueFd lock;
  if (const int error = CurrentWriteSteps().Lock(path_ + ".lock", lock.out())) return RegistryError(error);
  RemoveDeadWritersFiles(folder_);
  std::optional<std::string> old;
  if (const long error = ReadText(&old)) return error;
  Document document = Parse(old);
  if (!edit(document)) return regapi::kSuccess;
  bool renamed = false;
  const int error = Replace(document.Text(), &renamed);
  if (error != 0 && renamed) Restore(old);
  return RegistryError(error);
}

int HiveFile::Replace(const std::string& text, bool* renamed) const {
  WriteSteps& steps = CurrentWriteSteps();
  struct stat old;
  const mode_t mode = stat(path_.c_str(), &old) == 0 ? old.st_mode & 07777 : kNewFileMode;
  TempFile temp;
  int error = steps.CreateTemp(folder_, mode, &temp.path, temp.fd.out());
  temp.created = temp.fd.get() >= 0;
  if (error == 0) error = steps.Write(temp.fd.get(), text);
  if (error == 0) error = steps.Flush(temp.fd.get());
  if (error == 0) error = temp.fd.Reset();
  if (error == 0) error = steps.Rename(temp.path, path_);
  *renamed = temp.renamed = error == 0;
  if (error == 0) error = steps.SyncFolder(folder_);
  return error;
}

// A write whose folder sync failed is reported as failed, so the hive must read as before it: the old
// text goes back by the same steps (the sync of that may fail too; the text is right either way).
void HiveFile::Restore(const std::optional<std::string>& old) const {
  if (!old) {
    unlink(path_.c_str());
    return;
  }
  bool renamed = false;
  Replace(*old, &renamed);
}

}  // namespace ostrel::hive
