#include "controls/ListView.h"

#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "controls/win32/Native.h"

namespace ostrel {
namespace {

constexpr UINT_PTR kSubclassId = 1;
// The list draws a cell from a buffer of 260 characters and ends a cut text in "..." only when it holds it whole:
// given more, it shows the first 259 cut bare.
constexpr std::size_t kLongestDrawnCell = 259;

std::optional<ListKey> ListKeyOf(WPARAM key) {
  switch (key) {
    case VK_UP: return ListKey::kUp;
    case VK_DOWN: return ListKey::kDown;
    case VK_HOME: return ListKey::kHome;
    case VK_END: return ListKey::kEnd;
    case VK_PRIOR: return ListKey::kPageUp;
    case VK_NEXT: return ListKey::kPageDown;
    default: return std::nullopt;
  }
}

HWND CreateListWindow(const TForm& owner) {
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, 0,
                                0, 0, 0, win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
  SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
  return window;
}

// The system's report list; widths are given in logical units and shown at the window's density.
class ListWindow : public win32::PeerWindow<ListPeer> {
 public:
  explicit ListWindow(const TForm& owner) : PeerWindow(CreateListWindow(owner)) {
    for (int column = 0; column < ListRows::kColumns; ++column) {
      std::wstring title = win32::Widen(ListRows::kTitles.at(static_cast<std::size_t>(column)));
      LVCOLUMNW header{};
      header.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
      header.fmt = LVCFMT_LEFT;
      header.pszText = title.data();
      header.iSubItem = column;
      Send(LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
    }
    SetWindowSubclass(Window(), FollowSizeAndFont, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  }

  void ShowRows(const ListRows& rows) override {
    Send(LVM_DELETEALLITEMS, 0, 0);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    for (item.iItem = 0; item.iItem < rows.Count(); ++item.iItem) {
      for (item.iSubItem = 0; item.iSubItem < ListRows::kColumns; ++item.iSubItem) {
        std::u16string text = rows.Shown(item.iItem, item.iSubItem, kLongestDrawnCell);
        item.pszText = reinterpret_cast<wchar_t*>(text.data());
        Send(item.iSubItem == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, item.iItem, reinterpret_cast<LPARAM>(&item));
      }
    }
  }

  void ShowColumnWidths(const std::array<int, ListRows::kColumns>& widths) override {
    const UINT dpi = win32::WindowDpi(Window());
    for (int column = 0; column < ListRows::kColumns; ++column) {
      const int width = win32::Scaled(widths.at(static_cast<std::size_t>(column)), dpi);
      if (Send(LVM_GETCOLUMNWIDTH, column, 0) != width) Send(LVM_SETCOLUMNWIDTH, column, width);
    }
  }

  // As the list itself sizes the column to its captions.
  int WidestCaption() const override {
    if (Send(LVM_GETITEMCOUNT, 0, 0) == 0) return 0;
    const auto shown = Send(LVM_GETCOLUMNWIDTH, 0, 0);
    Send(LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE);
    const auto widest = Send(LVM_GETCOLUMNWIDTH, 0, 0);
    Send(LVM_SETCOLUMNWIDTH, 0, shown);
    return win32::Unscaled(static_cast<int>(widest), win32::WindowDpi(Window()));
  }

  bool Visible() const override { return (GetWindowLongW(Window(), GWL_STYLE) & WS_VISIBLE) != 0; }
  void SetVisible(bool visible) override { ShowWindow(Window(), visible ? SW_SHOWNA : SW_HIDE); }
  void SetDrawing(bool drawing) override { Send(WM_SETREDRAW, drawing, 0); }

 private:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(Window(), message, wParam, lParam);
  }

  int FocusedRow() const { return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)); }

  void MakeCurrent(int row) {
    if (row < 0) return;
    LVITEMW state{};
    state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
    state.state = LVIS_FOCUSED | LVIS_SELECTED;
    Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
    Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  }

  // The row keys by the list's rule, whatever the modifiers, as on every back-end; false for any other key.
  bool Pressed(WPARAM key) {
    const std::optional<ListKey> listKey = ListKeyOf(key);
    if (!listKey) return false;
    MakeCurrent(RowAfter(*listKey, FocusedRow(), static_cast<int>(Send(LVM_GETCOUNTPERPAGE, 0, 0))));
    return true;
  }

  // Captions widen with the font, and the columns follow; the row keys and the focus take the current row by the
  // list's rule.
  static LRESULT CALLBACK FollowSizeAndFont(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self) {
    auto* list = reinterpret_cast<ListWindow*>(self);
    if (message == WM_KEYDOWN && list->Pressed(wParam)) return 0;
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SETFOCUS) {
      list->MakeCurrent(list->CurrentOnFocus(list->FocusedRow()));
    } else if (message == WM_SETFONT) {
      list->StyleChanged();
    } else if (message == WM_NCDESTROY) {
      RemoveWindowSubclass(window, FollowSizeAndFont, kSubclassId);
    }
    return result;
  }
};

}  // namespace

TListView::TListView(TForm& owner) : TControl(owner, std::make_unique<ListWindow>(owner)) { Listen(); }

}  // namespace ostrel
