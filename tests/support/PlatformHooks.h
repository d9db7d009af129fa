#pragma once

// What the shared tests do to the system that each platform does its own way. The one place where
// they differ: support/posix/ for Linux, support/win32/ for Windows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace ostrel::test {

// Another program holding the file open until the object goes away; the constructor returns once it
// has. On Linux a child process opens it read-only or read-write. On Windows another handle holds it,
// as sharing is decided per handle: read-only while allowing every kind of sharing, or read-write
// while allowing none.
class FileHolder {
 public:
  FileHolder(const std::string& path, bool writable);
  ~FileHolder();
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;

 private:
#ifdef _WIN32
  void* handle_ = nullptr;
#else
  pid_t child_ = -1;
  int release_ = -1;  // closing it lets the child close the file and end
#endif
};

// Sets the file's last-write time, given as local time.
void SetLocalWriteTime(const std::string& path, int year, int month, int day, int hour, int minute, int second);

// For its lifetime the settings key grants read access only: on Linux every hive does (tests run as
// root, who may write any file); on Windows the key's access list allows reading only.
class ReadOnlySettingsKey {
 public:
  ReadOnlySettingsKey();
  ~ReadOnlySettingsKey();
  ReadOnlySettingsKey(const ReadOnlySettingsKey&) = delete;
  ReadOnlySettingsKey& operator=(const ReadOnlySettingsKey&) = delete;
};

// Everything under HKEY_CURRENT_USER as REGEDIT4 text: the hive file itself on Linux, the same text
// made from the test's own current-user key on Windows.
std::string CurrentUserText();

// For its lifetime HKEY_CURRENT_USER of this process is a new empty key named name, removed afterwards,
// so no test meets the real one or another test's. Scopes nest. On Linux the hive already follows
// XDG_CONFIG_HOME, so there is nothing to do.
class CurrentUserScope {
 public:
  explicit CurrentUserScope(const std::string& name);
  ~CurrentUserScope();
  CurrentUserScope(const CurrentUserScope&) = delete;
  CurrentUserScope& operator=(const CurrentUserScope&) = delete;

 private:
#ifdef _WIN32
  std::string name_;
  std::uintptr_t previous_ = 0;  // what HKEY_CURRENT_USER stood for before
  std::uintptr_t key_ = 0;
#endif
};

// For its lifetime text that is not UTF-8 reads as Windows-1252 where a test can make it so: on Linux the
// language of the characters (LC_ALL) is English. On Windows the code page is the system's own, and Held() says
// whether it is 1252: a suite run in another code page skips the cases written in 1252 bytes, whose meaning there
// is another text.
class WesternCodePage {
 public:
  WesternCodePage();
  ~WesternCodePage();
  WesternCodePage(const WesternCodePage&) = delete;
  WesternCodePage& operator=(const WesternCodePage&) = delete;
  bool Held() const;

 private:
  std::optional<std::string> saved_;  // LC_ALL as it was
};

// The name in the bytes of the system's ANSI code page; empty where that cannot write it, and on Linux, which has
// none. The cases of double-byte names (Shift-JIS: 表 is 0x95 0x5C) run where the system's code page has them.
std::string AnsiName(std::u16string_view name);

}  // namespace ostrel::test
