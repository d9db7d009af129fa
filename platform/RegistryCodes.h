#pragma once

// The Win32 numbers of the registry calls, each with one name: the root key, access rights, value types and
// error codes. The hive on Linux answers with the same numbers, and the Windows build checks each one against
// the system's headers (win32/RegistryCodesCheck.cpp).

#include <cstdint>

namespace ostrel::regapi {

using Key = std::uintptr_t;  // an open key, or one of the predefined roots below

inline constexpr Key kCurrentUser = 0x80000001u;

inline constexpr std::uint32_t kKeyQueryValue = 0x0001u;
inline constexpr std::uint32_t kKeySetValue = 0x0002u;
inline constexpr std::uint32_t kKeyCreateSubKey = 0x0004u;
inline constexpr std::uint32_t kKeyCreateLink = 0x0020u;
inline constexpr std::uint32_t kDelete = 0x10000u;
inline constexpr std::uint32_t kWriteDac = 0x40000u;
inline constexpr std::uint32_t kWriteOwner = 0x80000u;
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
inline constexpr long kInvalidParameter = 87;
inline constexpr long kDiskFull = 112;
inline constexpr long kBadPathname = 161;
inline constexpr long kMoreData = 234;
inline constexpr long kKeyDeleted = 1018;
inline constexpr long kIoDevice = 1117;

}  // namespace ostrel::regapi
