#include "platform/posix/HiveFile.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/Errors.h"
#include "platform/RegistryApi.h"
#include "platform/posix/HiveWriteSteps.h"
#include "platform/posix/Ownership.h"
#include "platform/posix/ReadToEnd.h"
#include "platform/posix/UniqueFd.h"

namespace ostrel::hive {
namespace {

constexpr char kHiveName[] = "HKEY_CURRENT_USER.reg";
constexpr mode_t kNewFileMode = 0600;
constexpr int kMostLinks = 40;  // as many as the kernel follows in one path
// An editor saving in place leaves the hive empty or cut short for a moment; a save takes milliseconds.
constexpr std::chrono::milliseconds kSettleWait{500};
constexpr std::chrono::milliseconds kSettlePoll{10};
// How lately a hive must have changed to be taken as a save still going on: the wait, and file times as coarse as
// two seconds.
constexpr std::chrono::milliseconds kSaveInProgress = kSettleWait + std::chrono::seconds(2);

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
    case EDQUOT: return regapi::kDiskFull;
    default: return regapi::kIoDevice;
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

bool CanWrite(int folder, const char* name) { return faccessat(folder, name, W_OK, AT_EACCESS) == 0; }

bool CanWrite(const std::string& path) { return CanWrite(AT_FDCWD, path.c_str()); }

std::string ParentFolder(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// The user Ostrel runs as, and root, who may change everything anyway.
bool Trusted(uid_t owner) { return owner == geteuid() || owner == 0; }

// No one but the user Ostrel runs as (or root) can have planted or changed the link: run as root on someone else's
// settings, that someone's link could lead root's writes anywhere. The kernel's protected_symlinks rule is the model.
bool MayFollow(int folder, const struct stat& linkInfo) {
  struct stat folderInfo;
  return Trusted(linkInfo.st_uid) && fstat(folder, &folderInfo) == 0 && Trusted(folderInfo.st_uid);
}

std::string ErrorText(int error) {
  const char* text = strerrordesc_np(error);  // English whatever the locale, as the rest of the message
  return text != nullptr ? text : "error " + std::to_string(error);
}

// Whose the written hive and its lock file are: the old hive's owner's, or for a new hive the folder's.
std::optional<Ownership> HiveOwner(int folder, const std::string& name) {
  std::optional<Ownership> owner = OwnershipAt(folder, name);
  return owner ? owner : OwnershipAt(folder, "");
}

// The hive's text ends with a line break unless someone is still writing it, or wrote it so by hand. An empty
// hive reads as no settings at once: only a rewrite must wait for what an editor may still save.
bool Settled(const std::string& text, HiveFile::Purpose purpose) {
  if (text.empty()) return purpose == HiveFile::Purpose::kRead;
  return text.back() == '\n' || text.back() == '\r';
}

std::chrono::system_clock::duration SinceModified(const struct stat& file) {
  return std::chrono::system_clock::now() -
         std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
             std::chrono::seconds(file.st_mtim.tv_sec) + std::chrono::nanoseconds(file.st_mtim.tv_nsec)));
}

// Whether the file changed so lately that someone may still be saving it; so too when that cannot be told. A hive
// written without a final line break long ago (by hand) is then read at once, not after the whole wait.
bool MayBeBeingSaved(int folder, const std::string& name) {
  struct stat file;
  if (fstatat(folder, name.c_str(), &file, 0) != 0) return true;
  const auto age = SinceModified(file);
  return age >= decltype(age)::zero() && age < kSaveInProgress;  // a time in the future is no save going on
}

// The hive as the last read of this process found it. The registry calls of one settings operation (create the key,
// open it, set a value) each look at the hive; one that finds the same file with the same size and times takes the
// hive from here instead of reading it again.
struct Snapshot {
  std::string path;
  struct stat file;
  std::string text;
  Document document;
};
std::optional<Snapshot> lastSeen;  // the registry calls run one at a time

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Unchanged(const struct stat& was, const struct stat& is) {
  return was.st_dev == is.st_dev && was.st_ino == is.st_ino && was.st_size == is.st_size &&
         SameTime(was.st_mtim, is.st_mtim) && SameTime(was.st_ctim, is.st_ctim);
}

// File times are as coarse as a clock tick (two seconds on some file systems), and a change within the tick of the
// last one leaves them as they were: only a file last changed well before it was read tells its next change. An
// empty one is never taken for a settled hive by a write, so it is read each time.
void Remember(const std::string& path, const struct stat& file, const std::string& text, const Document& document) {
  if (!text.empty() && SinceModified(file) >= kSaveInProgress) lastSeen = Snapshot{path, file, text, document};
}

const Snapshot* SeenAsItIs(int folder, const std::string& name, const std::string& path) {
  struct stat file;
  if (!lastSeen || lastSeen->path != path || fstatat(folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) {
    return nullptr;
  }
  return Unchanged(lastSeen->file, file) ? &*lastSeen : nullptr;
}

// The temporary file of one write: removed again unless it became the hive.
struct TempFile {
  explicit TempFile(int folderFd) : folder(folderFd) {}
  ~TempFile() {
    fd.Reset();
    if (created && !renamed) unlinkat(folder, name.c_str(), 0);
  }
  int folder;
  UniqueFd fd;
  std::string name;
  bool created = false;
  bool renamed = false;
};

bool IsUniquePart(std::string_view part) {
  if (part.size() != kTempFileUnique) return false;
  for (const char c : part) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Temporary files of this hive's writers that died before their rename. Only a writer holding the hive's lock
// makes one, so under the lock every one that exists is garbage; nothing else in the folder is touched.
void RemoveDeadWritersFiles(int folder, const std::string& target) {
  const std::string prefix = TempFilePrefix(target);
  const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return;
  DIR* entries = fdopendir(listed);
  if (entries == nullptr) {
    close(listed);
    return;
  }
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name.starts_with(prefix) && IsUniquePart(name.substr(prefix.size()))) {
      unlinkat(dirfd(entries), entry->d_name, 0);
    }
  }
  closedir(entries);
}

}  // namespace

HiveFile::HiveFile() : folder_(ConfigHome() + "/ostrel"), path_(folder_ + "/" + kHiveName) {}

void HiveFile::DenyWrites(bool deny) { writesDenied = deny; }

// Every symbolic link at the path's end is followed, also a last one whose target is not there yet; a loop is left
// as the link it ends on, for the open to refuse.
int HiveFile::Resolve(Missing missing, Target* target) const {
  if (const int error = OpenFolder(folder_, missing, &target->folder)) return error;
  target->name = kHiveName;
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat info;
    if (fstatat(target->at(), target->name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode)) break;
    if (!MayFollow(target->at(), info)) {
      throw ERegistryException("Settings file link " + target->Path() +
                               " is not followed: it or its folder belongs to another user");
    }
    char buffer[PATH_MAX];
    const ssize_t length = readlinkat(target->at(), target->name.c_str(), buffer, sizeof buffer);
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof buffer) break;
    const std::string link(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = link.find_last_of('/');
    if (slash != std::string::npos) {
      OpenedFolder folder;
      const std::string folderPart = slash == 0 ? "/" : link.substr(0, slash);
      if (const int error = OpenFolderAt(target->at(), target->folder.shown, folderPart, Missing::kFail, &folder)) {
        return error;
      }
      target->folder = std::move(folder);
    }
    target->name = link.substr(slash + 1);  // npos + 1 is the whole link
  }
  return 0;
}

Document HiveFile::Load() const {
  Target target;
  if (const int error = Resolve(Missing::kFail, &target)) {
    if (error == ENOENT) return Document();
    CannotRead(error);
  }
  std::optional<std::string> text;
  Document document;
  ReadOrRecall(target, Purpose::kRead, &text, &document);
  return document;
}

void HiveFile::ReadOrRecall(const Target& target, Purpose purpose, std::optional<std::string>* text,
                            Document* document) const {
  const std::string path = target.Path();
  if (const Snapshot* seen = SeenAsItIs(target.at(), target.name, path)) {
    *text = seen->text;
    *document = seen->document;
    return;
  }
  struct stat file;
  ReadSettled(target, purpose, text, &file);
  *document = Parse(*text);
  if (*text) Remember(path, file, **text, *document);
}

std::optional<std::string> HiveFile::ReadText(const Target& target, struct stat* file) const {
  // Non-blocking, so that a FIFO in the hive's place cannot hang the open; the links were followed by Resolve.
  UniqueFd fd(openat(target.at(), target.name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    CannotRead(errno);
  }
  // Taken before the read: a change while it reads leaves other times behind, so the text is not taken for the
  // file's next time.
  if (fstat(fd.get(), file) != 0) CannotRead(errno);
  if (!S_ISREG(file->st_mode)) NotARegularFile();
  if (static_cast<unsigned long long>(file->st_size) > kLargestHive) TooLarge();
  std::string text;
  if (const int error = ReadToEnd(fd.get(), kLargestHive, &text)) CannotRead(error);
  if (text.size() == kLargestHive) {
    // A file whose size stat does not tell (/proc) may go on: one more read says. Some of them take only whole
    // records, so it asks for a block.
    char more[4096];
    const ssize_t got = read(fd.get(), more, sizeof more);
    if (got < 0) CannotRead(errno);
    if (got > 0) TooLarge();
  }
  return text;
}

// Before the lock file is made beside it: a hive linked to a device, or too large, must leave its folder alone.
void HiveFile::RefuseWhatIsNoHive(const Target& target) const {
  struct stat info;
  if (fstatat(target.at(), target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) CannotRead(errno);
    return;
  }
  if (S_ISLNK(info.st_mode)) CannotRead(ELOOP);  // links left after Resolve go round in a loop
  if (!S_ISREG(info.st_mode)) NotARegularFile();
  if (static_cast<unsigned long long>(info.st_size) > kLargestHive) TooLarge();
}

// Read in the gap of an editor's save in place, the hive looks empty or cut short: rewriting that would drop the
// person's settings, and reading it would find it damaged. So while it changed lately it is read again until it
// ends with a line break, for kSettleWait at most. For a write, one still empty then is refused; one still without a
// final line break (written so by hand) is taken as it is.
void HiveFile::ReadSettled(const Target& target, Purpose purpose, std::optional<std::string>* text,
                           struct stat* file) const {
  const auto deadline = std::chrono::steady_clock::now() + kSettleWait;
  while (true) {
    *text = ReadText(target, file);
    if (!*text || Settled(**text, purpose) || !MayBeBeingSaved(target.at(), target.name) ||
        std::chrono::steady_clock::now() >= deadline) {
      break;
    }
    std::this_thread::sleep_for(kSettlePoll);
  }
  if (purpose == Purpose::kRewrite && *text && (*text)->empty()) {
    throw ERegistryException("Settings file " + path_ + " is empty");
  }
}

void HiveFile::NotARegularFile() const {
  throw ERegistryException("Settings file " + path_ + " is not a regular file");
}

void HiveFile::CannotRead(int error) const {
  throw ERegistryException("Settings file " + path_ + " cannot be read: " + ErrorText(error));
}

void HiveFile::TooLarge() const {
  throw ERegistryException("Settings file " + path_ + " is larger than " + std::to_string(kLargestHive / 1024 / 1024) +
                           " MiB");
}

Document HiveFile::Parse(const std::optional<std::string>& text) const {
  if (!text || text->empty()) return Document();
  try {
    return Document::Parse(*text);
  } catch (const SyntaxError& error) {
    throw ERegistryException("Damaged settings file " + path_ + ", line " + std::to_string(error.line()) + ": " +
                             error.what());
  }
}

bool HiveFile::Writable() const {
  if (writesDenied) return false;
  Target target;
  if (Resolve(Missing::kFail, &target) == 0) {
    if (CanWrite(target.at(), target.name.c_str())) return CanWrite(target.at(), ".");  // the rename needs it too
    return errno == ENOENT && CanWrite(target.at(), ".");
  }
  std::string folder = folder_;
  while (!Exists(folder)) folder = ParentFolder(folder);
  return CanWrite(folder);
}

long HiveFile::Update(const std::function<bool(Document&)>& edit) const {
  if (!Writable()) return regapi::kAccessDenied;
  Target target;
  if (const int error = Resolve(Missing::kMake, &target)) return RegistryError(error);
  RefuseWhatIsNoHive(target);
  const std::optional<Ownership> owner = HiveOwner(target.at(), target.name);
  UniqueFd lock;
  if (const long error = Lock(target, owner, &lock)) return error;
  RemoveDeadWritersFiles(target.at(), target.name);
  std::optional<std::string> old;
  Document document;
  ReadOrRecall(target, Purpose::kRewrite, &old, &document);
  if (!edit(document)) return regapi::kSuccess;
  bool renamed = false;
  const int error = Replace(target, owner, document.Text(), &renamed);
  if (error != 0 && renamed) Restore(target, old);
  return RegistryError(error);
}

// The lock file is Ostrel's own: anything else in its place (a link planted to hand root's file to the user, a FIFO
// that would hold the write for ever) is refused at once, and only a lock file this write made is given to the
// hive's owner. Another program holding the lock past kLockWait gets its own message: no error code says which file
// to look at.
long HiveFile::Lock(const Target& target, const std::optional<Ownership>& owner, UniqueFd* lock) const {
  WriteSteps& steps = CurrentWriteSteps();
  const std::string lockName = target.name + ".lock";
  const std::string lockPath = target.Path() + ".lock";
  bool created = false;
  const int opened = steps.OpenLock(target.at(), lockName, lock->out(), &created);
  struct stat info;
  const bool there = opened == 0 ? fstat(lock->get(), &info) == 0
                                 : fstatat(target.at(), lockName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
  if (there && !S_ISREG(info.st_mode)) {
    throw ERegistryException("Settings lock file " + lockPath + " is not a regular file");
  }
  if (opened != 0)
    throw ERegistryException("Settings lock file " + lockPath + " cannot be opened: " + ErrorText(opened));
  if (created && owner) {
    if (const int error = GiveTo(lock->get(), *owner)) return RegistryError(error);
  }
  const int error = steps.Lock(lock->get());
  if (error == EWOULDBLOCK) throw ERegistryException("Settings lock file " + lockPath + " is held by another program");
  return RegistryError(error);
}

int HiveFile::Replace(const Target& target, const std::optional<Ownership>& owner, const std::string& text,
                      bool* renamed) const {
  WriteSteps& steps = CurrentWriteSteps();
  struct stat old;
  const mode_t mode = fstatat(target.at(), target.name.c_str(), &old, 0) == 0 ? old.st_mode & 07777 : kNewFileMode;
  TempFile temp(target.at());
  int error = steps.CreateTemp(target.at(), target.name, mode, &temp.name, temp.fd.out());
  temp.created = temp.fd.get() >= 0;
  if (error == 0 && owner) error = GiveTo(temp.fd.get(), *owner);
  if (error == 0) error = steps.Write(temp.fd.get(), text);
  if (error == 0) error = steps.Flush(temp.fd.get());
  if (error == 0) error = temp.fd.Reset();
  if (error == 0) error = steps.Rename(target.at(), temp.name, target.name);
  *renamed = temp.renamed = error == 0;
  if (error == 0) error = steps.SyncFolder(target.at());
  return error;
}

// A write whose folder sync failed is reported as failed, so the hive should read as before it: the
// old text goes back by the same steps. If that fails before its rename, the new text stays; if only
// its sync fails, the old text is back but may not last a crash. The write is reported failed either way.
void HiveFile::Restore(const Target& target, const std::optional<std::string>& old) const {
  if (!old) {
    unlinkat(target.at(), target.name.c_str(), 0);
    return;
  }
  bool renamed = false;
  Replace(target, OwnershipAt(target.at(), target.name), *old, &renamed);
}

}  // namespace ostrel::hive
