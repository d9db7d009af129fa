#include "controls/Memo.h"

#include <limits>
#include <string>

#include "controls/PaneCapacity.h"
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

// 64 KiB, the classic limit of the system's multi-line edit, and no more wrapping than one line of 6 KiB: the edit
// measures the rest of a line for every row it breaks off it, so a line costs time with the square of its length.
// Under Wine a paragraph of 8 KiB took 0.8 s, one of 64 KiB minutes; the worst text taken, a word of 6 KiB, 0.5 s.
// Lines cost little (64 KiB of blank lines took 0.01 s), so their number has no limit of its own.
constexpr PaneCapacity kPaneCapacity{std::size_t{64} * 1024, std::numeric_limits<std::size_t>::max(),
                                     std::uint64_t{6144} * 6144};

}  // namespace

const std::size_t TMemo::kCapacity = kPaneCapacity.crLfBytes;

TMemo::TMemo(TForm& owner) : TControl(owner, std::make_unique<Native>(CreateMemoWindow(owner))) {}

void TMemo::SetText(std::string_view bytes) {
  bytes = kPaneCapacity.Take(bytes);
  SetWindowTextW(GetNative().Window(), win32::Widen(WithCrLf(bytes)).c_str());
}

std::string TMemo::Text() const {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(GetNative().Window())) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(GetNative().Window(), text.data(), static_cast<int>(text.size()))));
  return win32::Utf8(text);
}

}  // namespace ostrel
