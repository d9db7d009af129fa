#include "controls/win32/CurrentFolder.h"

#include <windows.h>

namespace ostrel::win32 {

std::string GetCurrentFolder() {
  std::string folder;
  DWORD needed = GetCurrentDirectoryA(0, nullptr);
  // The folder may change between the two calls; a larger need means ask again.
  while (needed > 0) {
    folder.assign(needed, '\0');
    const DWORD written = GetCurrentDirectoryA(needed, folder.data());
    if (written < needed) {
      folder.resize(written);
      return folder;
    }
    needed = written;
  }
  return {};
}

bool SetCurrentFolder(const std::string& folder) { return SetCurrentDirectoryA(folder.c_str()) != 0; }

}  // namespace ostrel::win32
