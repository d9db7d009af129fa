/*
 * Carries out the test hooks on Linux through file times, the environment and the hive file's own
 * write switch. The settings scopes change state of the whole process, which their destructors set
 * back.
 */
#include "tests/support/PlatformHooks.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>

#include "platform/CodePages.h"
#include "platform/posix/HiveFile.h"
#include "tests/support/TestFiles.h"

namespace ostrel::test {

void SetLocalWriteTime(const std::string& path, int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  // tm counts years from 1900 and months from 0, so June 2026 becomes 126 and 5.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  // The first entry is the access time, the second the last-write time; both get the same moment.
  const timespec times[2] = {{when, 0}, {when, 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("cannot set the time of " + path);
}

ReadOnlySettingsKey::ReadOnlySettingsKey() { hive::HiveFile::DenyWrites(true); }

ReadOnlySettingsKey::~ReadOnlySettingsKey() { hive::HiveFile::DenyWrites(false); }

std::string CurrentUserText() { return ReadBytes(hive::HiveFile().Path()); }

CurrentUserScope::CurrentUserScope(const std::string&) {}

CurrentUserScope::~CurrentUserScope() = default;

WesternCodePage::WesternCodePage() {
  // Copied before setenv, which may invalidate the pointer. saved_ stays empty if the variable was
  // not set, and the destructor then removes it.
  if (const char* language = std::getenv("LC_ALL")) saved_ = language;
  setenv("LC_ALL", "en_US.UTF-8", 1);
}

WesternCodePage::~WesternCodePage() {
  if (saved_) {
    setenv("LC_ALL", saved_->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

bool WesternCodePage::Held() const { return AnsiCodePage() == kWesternCodePage; }

std::string AnsiName(std::u16string_view) { return {}; }

}  // namespace ostrel::test
