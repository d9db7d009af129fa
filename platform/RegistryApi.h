#pragma once

// The registry calls Ostrel needs, one function per system call it stands for.
// On Windows they go straight to the system; elsewhere they work on the hive file.
// Each returns 0 on success or a system error code, never throws for a refusal;
// a hive file that cannot be parsed is the one thing that raises ERegistryException.

#include <cstdint>
#include <string>

#include "platform/RegistryCodes.h"

namespace ostrel::regapi {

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
