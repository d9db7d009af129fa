#include "controls/win32/NetworkConnections.h"

#include <winnetwk.h>

namespace ostrel::win32 {

NetworkConnections::NetworkConnections() : library_(LoadLibraryA("mpr.dll")) {
  if (library_ == nullptr) return;
  connectionDialog_ =
      reinterpret_cast<ConnectionDialogCall>(reinterpret_cast<void*>(GetProcAddress(library_, "WNetConnectionDialog")));
}

NetworkConnections::~NetworkConnections() {
  if (library_ != nullptr) FreeLibrary(library_);
}

void NetworkConnections::Show(HWND owner) const {
  // Drives are what the drive box lists.
  if (connectionDialog_ != nullptr) connectionDialog_(owner, RESOURCETYPE_DISK);
}

}  // namespace ostrel::win32
