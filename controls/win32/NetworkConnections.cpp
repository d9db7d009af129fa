#include "controls/win32/NetworkConnections.h"

#include <string>
#include <winnetwk.h>

#include "controls/win32/Native.h"
#include "platform/Errors.h"

namespace ostrel::win32 {
namespace {

// The dialog's answer when the user cancels it.
constexpr DWORD kCancelled = 0xFFFFFFFF;

// The system's own text for an error code, in the user's language, as bytes of the ANSI code page that the error box
// shows: the system converts it for the ANSI call.
std::string SystemErrorText(DWORD code) {
  char* text = nullptr;
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  if (length == 0) return "System error " + std::to_string(code);
  std::string message(text, length);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\r' || message.back() == '\n' || message.back() == ' ')) {
    message.pop_back();
  }
  return message;
}

}  // namespace

NetworkConnections::NetworkConnections()
    : library_(LoadSystemLibrary(L"mpr.dll")),
      connectionDialog_(LibraryCall<ConnectionDialogCall>(library_, "WNetConnectionDialog")) {}

NetworkConnections::~NetworkConnections() {
  if (library_ != nullptr) FreeLibrary(library_);
}

void NetworkConnections::Show(HWND owner) const {
  if (connectionDialog_ == nullptr) return;
  // Drives are what the drive box lists.
  const DWORD result = connectionDialog_(owner, RESOURCETYPE_DISK);
  if (result != NO_ERROR && result != kCancelled) throw Exception(SystemErrorText(result));
}

}  // namespace ostrel::win32
