#pragma once

#include <windows.h>

#include <string>

namespace ostrel::win32 {

// What a window's standard accessible object is made to say otherwise. Read from the window at each request, so a
// client holding the object after the window is gone gets the standard object's errors, nothing stale.
struct Annotation {
  LONG addedState = 0;  // of the window's object itself
  // A child's name (children are numbered from 1), or an empty text for the standard object's own.
  std::wstring (*childName)(HWND window, long child) = nullptr;
};

// The answer to WM_GETOBJECT for the window's object (OBJID_CLIENT or OBJID_WINDOW): its standard object, annotated;
// 0, for the system to answer, where it cannot be made.
LRESULT AnswerAnnotated(HWND window, WPARAM wParam, LONG object, const Annotation& annotation);

}  // namespace ostrel::win32
