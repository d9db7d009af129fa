/*
 * Gives tests control of Windows state: the registry under HKEY_CURRENT_USER, files held open,
 * write times and names in the ANSI code page. A CurrentUserScope points HKEY_CURRENT_USER at a
 * key of its own, and the access-list and export functions, which start from that root, then act
 * inside it. Scopes share a depth count and must end in the reverse order of their making.
 * Failures while setting up are thrown as runtime_error.
 */
#include "tests/support/PlatformHooks.h"

#include <windows.h>
#include <sddl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/CodePages.h"
#include "platform/regedit/HiveDocument.h"

namespace ostrel::test {
namespace {

constexpr char kSettingsKey[] = "Software\\Quillmoor\\Ostrel";

void Check(LSTATUS status, const char* what) {
  if (status != ERROR_SUCCESS) throw std::runtime_error(std::string(what) + ": " + std::to_string(status));
}

int depth = 0;  // of the scopes alive now

HKEY AsKey(std::uintptr_t key) { return reinterpret_cast<HKEY>(key); }

void SetAccessList(const char* subKey, const char* accessList) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(accessList, SDDL_REVISION_1, &descriptor, nullptr)) {
    throw std::runtime_error("bad access list");
  }
  HKEY key = nullptr;
  LSTATUS status = RegOpenKeyExA(HKEY_CURRENT_USER, subKey, 0, WRITE_DAC, &key);
  if (status == ERROR_SUCCESS) {
    status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
    RegCloseKey(key);
  }
  // Freed before Check, which may throw.
  LocalFree(descriptor);
  Check(status, "RegSetKeySecurity");
}

// Adds the key at path, its values and everything below it to the document.
void Export(HKEY key, const std::string& path, hive::Document* document) {
  DWORD keys = 0, longestKey = 0, values = 0, longestName = 0, longestData = 0;
  Check(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &keys, &longestKey, nullptr, &values, &longestName,
                         &longestData, nullptr, nullptr),
        "RegQueryInfoKeyA");
  // The root has an empty path: its values are exported, but no key is added for it.
  if (!path.empty()) document->AddKey(path);
  // The longest lengths leave out the terminator, hence one more: lengths 8 and 13 give a buffer
  // of 14. The data buffer's extra byte keeps its pointer non-null when every value is empty.
  std::vector<char> name(std::max(longestKey, longestName) + 1);
  std::vector<BYTE> data(longestData + 1);
  for (DWORD i = 0; i < values; ++i) {
    // Both sizes are overwritten with the lengths found, so they start again at full capacity for
    // each value.
    DWORD nameSize = static_cast<DWORD>(name.size());
    DWORD dataSize = static_cast<DWORD>(data.size());
    DWORD type = 0;
    Check(RegEnumValueA(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize), "RegEnumValueA");
    const std::string bytes(reinterpret_cast<const char*>(data.data()), dataSize);
    document->SetValue(path, std::string(name.data(), nameSize), hive::Value{type, bytes});
  }
  for (DWORD i = 0; i < keys; ++i) {
    DWORD nameSize = static_cast<DWORD>(name.size());
    Check(RegEnumKeyExA(key, i, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr), "RegEnumKeyExA");
    const std::string child(name.data(), nameSize);
    HKEY opened = nullptr;
    Check(RegOpenKeyExA(key, child.c_str(), 0, KEY_READ, &opened), "RegOpenKeyExA");
    Export(opened, path.empty() ? child : path + "\\" + child, document);
    RegCloseKey(opened);
  }
}

}  // namespace

FileHolder::FileHolder(const std::string& path, bool writable) {
  const DWORD access = writable ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  // Writable means exclusive: a share mode of 0 makes other opens for reading or writing fail
  // while this handle lives. A read-only holder shares everything, deletion included.
  const DWORD share = writable ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  handle_ = CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + path + " open");
}

FileHolder::~FileHolder() { CloseHandle(handle_); }

void SetLocalWriteTime(const std::string& path, int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME when{};
  when.wYear = static_cast<WORD>(year);
  when.wMonth = static_cast<WORD>(month);
  when.wDay = static_cast<WORD>(day);
  when.wHour = static_cast<WORD>(hour);
  when.wMinute = static_cast<WORD>(minute);
  when.wSecond = static_cast<WORD>(second);
  // The conversion uses the offset in force now, not the one on the given date. In a zone now at
  // UTC+1, 12:00 in July becomes 11:00 UTC, and FileTimeToLocalFileTime undoes it with the same
  // offset.
  FILETIME local;
  FILETIME stamp;
  // The inverse of the look-up's FileTimeToLocalFileTime.
  if (!SystemTimeToFileTime(&when, &local) || !LocalFileTimeToFileTime(&local, &stamp)) {
    throw std::runtime_error("no such time");
  }
  const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, nullptr, &stamp);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!set) throw std::runtime_error("cannot set the time of " + path);
}

// D:P sets a list that inherits nothing; its one entry gives everyone (WD) read access to the key
// (KR). A key's owner can still change the list, which the destructor needs to do.
ReadOnlySettingsKey::ReadOnlySettingsKey() { SetAccessList(kSettingsKey, "D:P(A;;KR;;;WD)"); }

// Full access again, so that the key can be removed with its scope.
ReadOnlySettingsKey::~ReadOnlySettingsKey() { SetAccessList(kSettingsKey, "D:P(A;;KA;;;WD)"); }

std::string CurrentUserText() {
  hive::Document document;
  Export(HKEY_CURRENT_USER, "", &document);
  return document.Text();
}

CurrentUserScope::CurrentUserScope(const std::string& name) : name_(name) {
  HKEY previous = nullptr;
  HKEY key = nullptr;
  // A handle to what HKEY_CURRENT_USER stands for now: the real key, or an outer scope's.
  Check(RegOpenKeyExA(HKEY_CURRENT_USER, nullptr, 0, KEY_ALL_ACCESS, &previous), "RegOpenKeyExA");
  previous_ = reinterpret_cast<std::uintptr_t>(previous);
  Check(RegCreateKeyExA(previous, name_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr),
        "RegCreateKeyExA");
  key_ = reinterpret_cast<std::uintptr_t>(key);
  Check(RegOverridePredefKey(HKEY_CURRENT_USER, key), "RegOverridePredefKey");
  ++depth;
}

CurrentUserScope::~CurrentUserScope() {
  // The outermost scope hands HKEY_CURRENT_USER back to the system's own mapping.
  RegOverridePredefKey(HKEY_CURRENT_USER, --depth == 0 ? nullptr : AsKey(previous_));
  RegCloseKey(AsKey(key_));
  // The name is relative to the outer key. This scope's own handle is closed first, because a
  // deleted key lasts until its last handle closes.
  RegDeleteTreeA(AsKey(previous_), name_.c_str());
  RegCloseKey(AsKey(previous_));
}

WesternCodePage::WesternCodePage() = default;

WesternCodePage::~WesternCodePage() = default;

bool WesternCodePage::Held() const { return AnsiCodePage() == kWesternCodePage; }

// Two bytes per UTF-16 unit leave room for a double-byte code page. With best-fit characters off,
// a letter the page lacks is flagged as lossy, not swapped for a similar one; the result is then
// empty, as it is for an empty name.
std::string AnsiName(std::u16string_view name) {
  std::string bytes(name.size() * 2, '\0');
  BOOL lossy = FALSE;
  const int written =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(name.data()),
                          static_cast<int>(name.size()), bytes.data(), static_cast<int>(bytes.size()), nullptr, &lossy);
  if (written <= 0 || lossy) return {};
  bytes.resize(static_cast<std::size_t>(written));
  return bytes;
}

}  // namespace ostrel::test
