/*
 * Win32 helpers shared by the controls: class registration, placement in scaled pixels, text
 * conversion and the guard around window procedures. Text passes between wchar_t and char16_t unit
 * by unit, which works because both are 16 bits wide on Windows.
 */
#include "controls/win32/Native.h"

#include <algorithm>

#include "controls/TextDecoding.h"

namespace ostrel {

TControl::Native::~Native() { DestroyWindow(window_); }

namespace win32 {

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void RegisterWindowClass(const WindowClass& windowClass) {
  static std::vector<std::wstring> registered;
  // The list holds strings, so names are compared by content and not by pointer.
  if (std::find(registered.begin(), registered.end(), windowClass.name) != registered.end()) return;
  WNDCLASSEXW description{};
  description.cbSize = sizeof description;
  description.style = windowClass.style;
  description.lpfnWndProc = windowClass.procedure;
  description.hInstance = Instance();
  if (windowClass.programIcon) {
    description.hIcon = LoadIconW(Instance(), L"MAINICON");
    description.hIconSm = static_cast<HICON>(LoadImageW(
        Instance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  }
  if (windowClass.arrowCursor) description.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  description.hbrBackground = windowClass.background;
  description.lpszClassName = windowClass.name;
  // Only a successful registration is remembered; a failed one is tried again at the next call.
  if (RegisterClassExW(&description) != 0) registered.emplace_back(windowClass.name);
}

void PlaceWindow(HWND window, int left, int top, int width, int height) {
  const UINT dpi = WindowDpi(window);
  MoveWindow(window, Scaled(left, dpi), Scaled(top, dpi), Scaled(std::max(0, width), dpi),
             Scaled(std::max(0, height), dpi), TRUE);
}

std::wstring Widen(std::string_view bytes) {
  const std::u16string text = DecodeToUtf16(bytes);
  return std::wstring(text.begin(), text.end());
}

std::string Utf8(std::wstring_view text) {
  return EncodeUtf8({reinterpret_cast<const char16_t*>(text.data()), text.size()});
}

std::wstring WideWindowText(HWND window) {
  // One unit more than the length, for the null that GetWindowTextW writes. The resize then cuts
  // the text to what was copied, since the length reported may be larger than the text.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

HMODULE LoadSystemLibrary(const wchar_t* name) { return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32); }

LRESULT Guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT (*procedure)(HWND, UINT, WPARAM, LPARAM)) {
  LRESULT result = 0;
  bool done = false;
  // When the procedure throws, done stays false and the message is answered with 0.
  Guard([&] {
    result = procedure(window, message, wParam, lParam);
    done = true;
  });
  return done ? result : 0;
}

}  // namespace win32
}  // namespace ostrel
