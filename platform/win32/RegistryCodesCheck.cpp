// Every number of RegistryCodes.h against <windows.h>: a number that differs stops the build.

#include "platform/RegistryCodes.h"

#include <windows.h>

namespace ostrel::regapi {

// Access rights are handed to the system unchanged by OpenKey and CreateKey, so a differing number
// would ask for other rights.
static_assert(kKeyQueryValue == KEY_QUERY_VALUE && kKeySetValue == KEY_SET_VALUE &&
              kKeyCreateSubKey == KEY_CREATE_SUB_KEY && kKeyCreateLink == KEY_CREATE_LINK && kDelete == DELETE &&
              kWriteDac == WRITE_DAC && kWriteOwner == WRITE_OWNER && kKeyRead == KEY_READ &&
              kKeyAllAccess == KEY_ALL_ACCESS);
// Value types pass through the registry calls as plain numbers, and HiveValueText writes them into
// hex(N): as well.
static_assert(kRegNone == REG_NONE && kRegSz == REG_SZ && kRegExpandSz == REG_EXPAND_SZ && kRegBinary == REG_BINARY &&
              kRegDword == REG_DWORD && kRegMultiSz == REG_MULTI_SZ);
// The registry functions return the system's status as it is, so code comparing it with these
// names needs equal numbers.
static_assert(kSuccess == ERROR_SUCCESS && kFileNotFound == ERROR_FILE_NOT_FOUND &&
              kAccessDenied == ERROR_ACCESS_DENIED && kInvalidHandle == ERROR_INVALID_HANDLE &&
              kInvalidParameter == ERROR_INVALID_PARAMETER && kDiskFull == ERROR_DISK_FULL &&
              kBadPathname == ERROR_BAD_PATHNAME && kMoreData == ERROR_MORE_DATA && kKeyDeleted == ERROR_KEY_DELETED &&
              kIoDevice == ERROR_IO_DEVICE);

}  // namespace ostrel::regapi
