#pragma once

#include <windows.h>

#include <oleacc.h>

namespace ostrel::win32 {

// The calls of Active Accessibility the calendar answers screen readers with, from oleacc.dll and oleaut32.dll.
// Only a screen reader asks for them, so they are loaded at its first request and not at every start.
struct ActiveAccessibility {
  HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**);
  LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN);
  // A client frees the texts it is given with oleaut32's allocator.
  BSTR(WINAPI* sysAllocStringLen)(const OLECHAR*, UINT);
};

// The calls, loaded once for the process with COM started for the thread; nullptr where the system has not got them.
const ActiveAccessibility* LoadActiveAccessibility();

}  // namespace ostrel::win32
