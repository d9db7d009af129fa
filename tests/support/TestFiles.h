#pragma once

// Files and folders for tests: everything lives under a fresh temporary folder.

#include <filesystem>
#include <string>

#include "tests/support/PlatformHooks.h"

namespace ostrel::test {

// A new empty folder, removed with everything in it at the end of the scope.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Points XDG_CONFIG_HOME at a fresh folder for the scope, and on Windows HKEY_CURRENT_USER at a fresh
// key, so each test starts with no settings at all.
class ConfigHomeScope {
 public:
  ConfigHomeScope();
  ~ConfigHomeScope();
  ConfigHomeScope(const ConfigHomeScope&) = delete;
  ConfigHomeScope& operator=(const ConfigHomeScope&) = delete;

  std::string HivePath() const;

 private:
  TempFolder folder_;
  std::string previous_;
  bool hadPrevious_ = false;
  CurrentUserScope currentUser_;
};

// Makes folder the process's current folder for the scope, and then puts the previous one back, also when
// the test fails half-way.
class CurrentFolderScope {
 public:
  explicit CurrentFolderScope(const std::filesystem::path& folder);
  ~CurrentFolderScope();
  CurrentFolderScope(const CurrentFolderScope&) = delete;
  CurrentFolderScope& operator=(const CurrentFolderScope&) = delete;

 private:
  std::filesystem::path previous_;
};

// folder, the system's path delimiter, name.
std::string Join(const std::string& folder, const std::string& name);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
void SetEnv(const char* name, const std::string& value);
void UnsetEnv(const char* name);

}  // namespace ostrel::test
