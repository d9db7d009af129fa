#pragma once

// The registry calls Ostrel needs, one function per system call it stands for.
// On Windows they go straight to the system; elsewhere they work on the hive file.
// Each returns 0 on success or a system error code, never throws for a refusal;
// a hive file that cannot be parsed is the one thing that raises ERegistryException.

#include <cstdint>
#include <string>

namespace ostrel::regapi {

using Key = std::uintptr_t;  // an open key, or one of the predefined roots below

inline constexpr Key kCurrentUser = 0x80000001u;

inline constexpr std::uint32_t kKeyRead = 0x20019u;
inline constexpr std::uint32_t kKeyAllAccess = 0xF003Fu;

inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;
inline constexpr std::uint32_t kRegMultiSz = 7;

inline constexpr long kSuccess = 0;
inline constexpr long kFileNotFound = 2;
inline constexpr long kAccessDenied = 5;
inline constexpr long kInvalidHandle = 6;
inline constexpr long kMoreData = 234;

// RegOpenKeyExA: subKey is relative to root and has no leading backslash.
long OpenKey(Key root, const std::string& subKey, std::uint32_t access, Key* result);
// RegCreateKeyExA, non-volatile: creates missing parents; an existing key opens unchanged.
long CreateKey(Key root, const std::string& subKey, std::uint32_t access, Key* result);
// RegQueryValueExA without a buffer: the value's type and size in bytes.
long QueryValueInfo(Key key, const std::string& name, std::uint32_t* type, std::uint32_t* size);
// RegQueryValueExA with a buffer large enough for the whole value.
long QueryValueData(Key key, const std::string& name, std::uint32_t* type, std::string* data);
// RegSetValueExA: data is stored byte for byte with the given type.
long SetValue(Key key, const std::string& name, std::uint32_t type, const std::string& data);
// RegCloseKey.
long CloseKey(Key key);

}  // namespace ostrel::regapi
