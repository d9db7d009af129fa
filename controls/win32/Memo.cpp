#include "controls/Memo.h"

#include <windows.h>
#include <commctrl.h>

#include <limits>
#include <string>

#include "controls/win32/Native.h"

namespace ostrel {
namespace {

// The edit wraps in time that grows as its rows narrow: under Wine 64 KiB of 576-byte lines took 0.5 s at 200
// units wide and 39 s at 20. Narrower than this, the pane wraps its rows as wide as at this width and shows their
// left part, so the capacity, measured at this width, holds at every size.
constexpr int kLeastWrapWidth = 200;
constexpr UINT_PTR kSubclassId = 1;

// The edit wraps at its client width whenever it is sized: a narrower one is widened before anything is wrapped.
LRESULT CALLBACK KeepWrapWidth(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_SIZE) {
    RECT client;
    RECT window;
    GetClientRect(edit, &client);
    GetWindowRect(edit, &window);
    const int frame = window.right - window.left - client.right;
    const int least = win32::Scaled(kLeastWrapWidth, win32::WindowDpi(edit)) - frame;
    if (client.right < least) {
      client.right = least;
      SendMessageW(edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&client));
      InvalidateRect(edit, nullptr, TRUE);
      return 0;
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(edit, KeepWrapWidth, kSubclassId);
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

HWND CreateMemoWindow(const TForm& owner) {
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0,
                                0, 0, 0, win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
  SendMessageW(window, EM_SETLIMITTEXT, 0, 0);  // no limit of its own: the pane keeps the capacity
  SetWindowSubclass(window, KeepWrapWidth, kSubclassId, 0);
  return window;
}

// 64 KiB, the classic limit of the system's multi-line edit, and no more wrapping than one line of 6 KiB: the edit
// measures the rest of a line for every row it breaks off it, so a line costs time with the square of its length.
// Under Wine a word of 8 KiB took 1.3 s, a paragraph of 16 KiB as long and one of 64 KiB minutes; the slowest text
// taken, a word of 6 KiB, 0.5 s.
// Lines cost little (64 KiB of blank lines took 0.01 s), so their number has no limit of its own. A word that
// holds combining marks costs the edit some forty times as much as a plain one of its length: under Wine a word
// of 1 KiB of accented letters took 0.9 s and one of 6 KiB 42 s, while words of accented letters between spaces
// cost what plain words cost.
constexpr std::size_t kLongestMarkedWord = 512;
constexpr PaneCapacity kPaneCapacity{.crLfBytes = std::size_t{64} * 1024,
                                     .lines = std::numeric_limits<std::size_t>::max(),
                                     .wrapWork = std::uint64_t{6144} * 6144,
                                     .markedWordBytes = kLongestMarkedWord};

// The system's multi-line edit, which holds its text with CR LF breaks.
class MemoWindow : public win32::PeerWindow<MemoPeer> {
 public:
  explicit MemoWindow(const TForm& owner) : PeerWindow(CreateMemoWindow(owner)) {}

  const PaneCapacity& Capacity() const override { return kPaneCapacity; }
  std::string_view LineBreak() const override { return "\r\n"; }
  std::u16string Shown() const override {
    const std::wstring text = win32::WideWindowText(Window());
    return {text.begin(), text.end()};
  }
  void Show(const std::u16string& text) override {
    SetWindowTextW(Window(), reinterpret_cast<const wchar_t*>(text.c_str()));
  }
};

}  // namespace

const std::size_t TMemo::kCapacity = kPaneCapacity.crLfBytes;

TMemo::TMemo(TForm& owner) : TControl(owner, std::make_unique<MemoWindow>(owner)) {}

}  // namespace ostrel
