#pragma once

// A small registry wrapper on HKEY_CURRENT_USER: at most one open key, each step one registry call.
// Errors are ERegistryException with the system's own message text.

#include <cstdint>
#include <string>

#include "platform/Errors.h"
#include "platform/RegistryApi.h"

namespace ostrel {

class TRegistry {
 public:
  TRegistry() = default;
  ~TRegistry();  // closes the open key
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Key paths lose one leading backslash and are then taken from HKEY_CURRENT_USER.
  // Opens the key with full access; false when it cannot be opened.
  bool OpenKey(const std::string& key);
  // Opens the key with read access only; false when it cannot be opened.
  bool OpenKeyReadOnly(const std::string& key);
  // Creates the key (and missing parents) with full access, or opens it unchanged, and closes it again.
  // Throws "Failed to create key <key>".
  void CreateKey(const std::string& key);
  void CloseKey();
  bool HasCurrentKey() const { return current_ != 0; }

  // The value's size in bytes; -1 when it does not exist or cannot be queried.
  long long GetDataSize(const std::string& name);
  // A REG_SZ or REG_EXPAND_SZ value as stored (references unexpanded), up to its first NUL.
  // Throws "Failed to get data for '<name>'" or "Invalid data type for '<name>'".
  std::string ReadString(const std::string& name);
  // Stores text plus one terminating NUL as REG_SZ. Throws "Failed to set data for '<name>'".
  void WriteString(const std::string& name, const std::string& value);
  // Stores a 4-byte REG_DWORD. Throws "Failed to set data for '<name>'".
  void WriteInteger(const std::string& name, int value);

 private:
  bool Open(const std::string& key, std::uint32_t access);
  void Write(const std::string& name, std::uint32_t type, const std::string& data);

  static constexpr regapi::Key kRoot = regapi::kCurrentUser;
  static constexpr std::uint32_t kFullAccess = regapi::kKeyAllAccess;

  regapi::Key current_ = 0;
};

}  // namespace ostrel
