#include "controls/win32/Native.h"

#include <algorithm>

#include "controls/TextDecoding.h"

namespace ostrel {

TControl::Native::~Native() { DestroyWindow(window_); }

void TControl::Native::SetBounds(int left, int top, int width, int height) {
  left_ = left, top_ = top, width_ = width, height_ = height;
  const UINT dpi = win32::WindowDpi(window_);
  MoveWindow(window_, win32::Scaled(left, dpi), win32::Scaled(top, dpi), win32::Scaled(std::max(0, width), dpi),
             win32::Scaled(std::max(0, height), dpi), TRUE);
}

void TControl::Native::Rescale(HFONT font) {
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  SetBounds(left_, top_, width_, height_);
}

namespace win32 {

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

std::wstring Widen(std::string_view bytes) {
  const std::u16string text = DecodeToUtf16(bytes);
  return std::wstring(text.begin(), text.end());
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int length = static_cast<int>(text.size());
  std::string bytes(
      static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr)),
      '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  return bytes;
}

std::wstring WideWindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

LRESULT Guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                LRESULT (*procedure)(HWND, UINT, WPARAM, LPARAM)) {
  LRESULT result = 0;
  bool done = false;
  Guard([&] {
    result = procedure(window, message, wParam, lParam);
    done = true;
  });
  return done ? result : 0;
}

}  // namespace win32
}  // namespace ostrel
