#pragma once

// The current user's hive file, $XDG_CONFIG_HOME/ostrel/HKEY_CURRENT_USER.reg, as the environment
// names it at the moment the object is made.

#include <functional>
#include <optional>
#include <string>

#include "platform/posix/Ownership.h"
#include "platform/posix/UniqueFd.h"
#include "platform/regedit/HiveDocument.h"

namespace ostrel::hive {

class HiveFile {
 public:
  HiveFile();

  const std::string& Path() const { return path_; }
  // Reads the hive as it stands (an empty one when there is no file). Returns 0 or a registry error
  // code; throws ERegistryException naming the file and line when the text cannot be read as a hive.
  long Load(Document* document) const;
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
  // The file the hive's path leads to, through any symbolic links, and the folder that holds it.
  struct Target {
    std::string folder;
    std::string path;
  };
  Target Resolve() const;
  // The bytes of the file at path, or nothing when there is no file. Returns 0 or a registry error
  // code; throws ERegistryException when it is not a regular file.
  long ReadText(const std::string& path, std::optional<std::string>* text) const;
  // ReadText, read again while the hive looks half saved by someone else; for a rewrite, throws when it stays
  // empty.
  long ReadSettled(const std::string& path, Purpose purpose, std::optional<std::string>* text) const;
  Document Parse(const std::optional<std::string>& text) const;
  long Lock(const std::string& lockPath, const std::optional<Ownership>& owner, UniqueFd* lock) const;
  [[noreturn]] void NotARegularFile() const;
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
