#pragma once

// The current user's hive file, $XDG_CONFIG_HOME/ostrel/HKEY_CURRENT_USER.reg, as the environment
// names it at the moment the object is made.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "platform/posix/FolderWalk.h"
#include "platform/posix/Ownership.h"
#include "platform/posix/UniqueFd.h"
#include "platform/regedit/HiveDocument.h"

namespace ostrel::hive {

class HiveFile {
 public:
  // A hive kept by hand is a few hundred bytes; a larger file than this is refused without being read.
  static constexpr std::size_t kLargestHive = 1024 * 1024;

  HiveFile();

  const std::string& Path() const { return path_; }
  // Reads the hive as it stands (an empty one when there is no file). Throws ERegistryException naming the file
  // when it is there but cannot be read, is no regular file, is too large, or (with the line) its text cannot be
  // read as a hive; naming the link when a link on the way is another user's.
  Document Load() const;
  // False when this user cannot write the file (or, without a file, its folder): read access only.
  bool Writable() const;
  // Read, edit and write back under the hive's lock. edit returns false when nothing needs writing.
  // The file is replaced whole, so every reader sees the old hive or the new one, with the old one's owner,
  // group and mode. A hive that stays empty while the write waits for it to settle is refused, never taken for
  // a fresh one; so is a lock that another program holds too long. A write that fails
  // leaves the old one, byte for byte, with one exception: when the new hive is already in place and
  // only the sync of its folder fails, the old one is put back, and should that fail too, the new one
  // stays (the error is reported all the same). A hive reached through symbolic links is written at
  // their target, the links left as they are.
  long Update(const std::function<bool(Document&)>& edit) const;

  // Makes every hive grant read access only, as a hive of another user does. Tests run as root, who
  // may write any file, so this is their way to a read-only hive.
  static void DenyWrites(bool deny);

  enum class Purpose { kRead, kRewrite };

 private:
  // The file the hive's path leads to, through its symbolic links, in the folder that holds it, opened so that no
  // step after finds another folder in its place. Returns 0 or an errno value of the folder's walk (with kMake,
  // the hive's own folder is made when missing). Throws ERegistryException naming a link that another user could
  // have planted (the file's: it or its folder is not the running user's or root's; a folder's: see
  // FolderWalk.h), which is not followed.
  struct Target {
    OpenedFolder folder;
    std::string name;
    int at() const { return folder.fd.get(); }
    std::string Path() const { return JoinPath(folder.shown, name); }
  };
  int Resolve(Missing missing, Target* target) const;
  // The bytes of the file, or nothing when there is no file. Throws ERegistryException naming the hive
  // when it is there but cannot be read, is not a regular file or is larger than kLargestHive.
  // *file is what fstat said of it before the read.
  std::optional<std::string> ReadText(const Target& target, struct stat* file) const;
  // ReadText, read again while the hive looks half saved by someone else; for a rewrite, throws when it stays
  // empty.
  void ReadSettled(const Target& target, Purpose purpose, std::optional<std::string>* text, struct stat* file) const;
  // ReadSettled and Parse, or what the last of them found when the file is as it was then.
  void ReadOrRecall(const Target& target, Purpose purpose, std::optional<std::string>* text, Document* document) const;
  // Throws as ReadText would for what is there, without opening it.
  void RefuseWhatIsNoHive(const Target& target) const;
  Document Parse(const std::optional<std::string>& text) const;
  long Lock(const Target& target, const std::optional<Ownership>& owner, UniqueFd* lock) const;
  [[noreturn]] void NotARegularFile() const;
  [[noreturn]] void CannotRead(int error) const;
  [[noreturn]] void TooLarge() const;
  // Writes text to a temporary file and renames it over the target; *renamed says whether that
  // happened. Returns 0 or an errno value.
  int Replace(const Target& target, const std::optional<Ownership>& owner, const std::string& text,
              bool* renamed) const;
  // Puts the old text back after a write that replaced the hive and then failed.
  void Restore(const Target& target, const std::optional<std::string>& old) const;

  std::string folder_;
  std::string path_;
};

}  // namespace ostrel::hive
