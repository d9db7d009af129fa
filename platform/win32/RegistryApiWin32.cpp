// The registry seam on Windows: each function is the one system call it is named after.

#include "platform/RegistryApi.h"

#include <windows.h>

#include <utility>

namespace ostrel::regapi {

namespace {

// The system's predefined roots are sign-extended to pointer width; ours is the 32-bit value.
HKEY ToHkey(Key key) {
  if (key == kCurrentUser) return HKEY_CURRENT_USER;
  return reinterpret_cast<HKEY>(key);
}

Key ToKey(HKEY key) { return reinterpret_cast<Key>(key); }

// Big enough for any folder path, so the usual value is read in one call.
constexpr DWORD kFirstReadSize = MAX_PATH + 1;

}  // namespace

long OpenKey(Key root, const std::string& subKey, std::uint32_t access, Key* result) {
  HKEY opened = nullptr;
  const LONG status = RegOpenKeyExA(ToHkey(root), subKey.c_str(), 0, access, &opened);
  if (status == ERROR_SUCCESS) *result = ToKey(opened);
  return status;
}

long CreateKey(Key root, const std::string& subKey, std::uint32_t access, Key* result) {
  HKEY created = nullptr;
  const LONG status = RegCreateKeyExA(ToHkey(root), subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                      nullptr, &created, nullptr);
  if (status == ERROR_SUCCESS) *result = ToKey(created);
  return status;
}

long QueryValueInfo(Key key, const std::string& name, std::uint32_t* type, std::uint32_t* size) {
  DWORD valueType = REG_NONE;
  DWORD valueSize = 0;
  const LONG status = RegQueryValueExA(ToHkey(key), name.c_str(), nullptr, &valueType, nullptr, &valueSize);
  if (status == ERROR_SUCCESS) {
    *type = valueType;
    *size = valueSize;
  }
  return status;
}

long QueryValueData(Key key, const std::string& name, std::uint32_t* type, std::string* data) {
  std::string buffer(kFirstReadSize, '\0');
  for (;;) {
    DWORD valueType = REG_NONE;
    DWORD valueSize = static_cast<DWORD>(buffer.size());
    const LONG status = RegQueryValueExA(ToHkey(key), name.c_str(), nullptr, &valueType,
                                         reinterpret_cast<BYTE*>(buffer.data()), &valueSize);
    // Another writer may grow the value between calls: try again with the size now reported.
    if (status == ERROR_MORE_DATA) {
      buffer.assign(valueSize > buffer.size() ? valueSize : buffer.size() * 2, '\0');
      continue;
    }
    if (status == ERROR_SUCCESS) {
      buffer.resize(valueSize);
      *type = valueType;
      *data = std::move(buffer);
    }
    return status;
  }
}

long SetValue(Key key, const std::string& name, std::uint32_t type, const std::string& data) {
  return RegSetValueExA(ToHkey(key), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                        static_cast<DWORD>(data.size()));
}

long CloseKey(Key key) { return RegCloseKey(ToHkey(key)); }

}  // namespace ostrel::regapi
