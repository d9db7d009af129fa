#include "controls/Memo.h"

#include <string>

#include "controls/win32/Native.h"

namespace ostrel {
namespace {

// CR LF, LF and CR each become the CR LF that the EDIT control breaks lines at.
std::string WithCrLf(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      text += "\r\n";
    } else {
      text += c;
    }
  }
  return text;
}

HWND CreateMemoWindow(const TForm& owner) {
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0,
                                0, 0, 0, win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
  SendMessageW(window, EM_SETLIMITTEXT, 0, 0);  // no limit of its own: SetText keeps the capacity
  return window;
}

}  // namespace

// 64 KiB, the classic limit of the system's multi-line edit. Setting a text costs time that grows with its length:
// under Wine 64 KiB of short lines took 0.3 s and 256 KiB 1.2 s.
const std::size_t TMemo::kCapacity = std::size_t{64} * 1024;

TMemo::TMemo(TForm& owner) : TControl(owner, std::make_unique<Native>(CreateMemoWindow(owner))) {}

void TMemo::SetText(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  if (bytes.size() > kCapacity) throw EMemoCapacityError();
  SetWindowTextW(GetNative().Window(), win32::Widen(WithCrLf(bytes)).c_str());
}

std::string TMemo::Text() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(GetNative().Window())) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(GetNative().Window(), text.data(), static_cast<int>(text.size()))));
  return win32::Utf8(text);
}

}  // namespace ostrel
