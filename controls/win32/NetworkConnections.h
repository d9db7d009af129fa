#pragma once

#include <windows.h>

namespace ostrel::win32 {

// The system's dialog for connecting network drives, where the system has one: it lives in mpr.dll, which not every
// Windows carries, so it is looked up while the object lives.
class NetworkConnections {
 public:
  NetworkConnections();
  ~NetworkConnections();
  NetworkConnections(const NetworkConnections&) = delete;
  NetworkConnections& operator=(const NetworkConnections&) = delete;

  bool Offered() const { return connectionDialog_ != nullptr; }
  // Shows the system's dialog modally over owner; raises the system's message when the dialog fails.
  void Show(HWND owner) const;

 private:
  using ConnectionDialogCall = DWORD(WINAPI*)(HWND, DWORD);
  HMODULE library_;
  ConnectionDialogCall connectionDialog_ = nullptr;
};

}  // namespace ostrel::win32
