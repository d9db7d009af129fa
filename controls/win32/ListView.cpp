#include "controls/ListView.h"

#include <windows.h>
#include <commctrl.h>

#include "controls/ListRows.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

constexpr UINT_PTR kSubclassId = 1;
// The list draws a cell from a buffer of 260 characters and ends a cut text in "..." only when it holds it whole:
// given more, it shows the first 259 cut bare.
constexpr std::size_t kLongestDrawnCell = 259;

HWND CreateListWindow(const TForm& owner) {
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, 0,
                                0, 0, 0, win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
  SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
  return window;
}

}  // namespace

// The list's window over its rows; widths are kept in logical units and shown at the window's density.
class ListWindow : public TControl::Native {
 public:
  explicit ListWindow(HWND window) : Native(window) {
    for (int column = 0; column < ListRows::kColumns; ++column) {
      std::wstring title = win32::Widen(ListRows::kTitles.at(static_cast<std::size_t>(column)));
      LVCOLUMNW header{};
      header.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
      header.fmt = LVCFMT_LEFT;
      header.pszText = title.data();
      header.iSubItem = column;
      SendMessageW(window, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
    }
    SetWindowSubclass(window, FollowSizeAndFont, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    ShowColumnWidths();
  }

  void Rescale(HFONT font) override {
    Native::Rescale(font);
    ShowColumnWidths();
  }

  ListRows& Rows() { return rows_; }

  void SetColumnWidth(int column, int width) {
    rows_.SetColumnWidth(column, width);
    ShowColumnWidths();
  }

  void BeginUpdate() {
    if (!rows_.BeginUpdate()) return;
    wasVisible_ = IsWindowVisible(Window());
    ShowWindow(Window(), SW_HIDE);
    SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
  }

  void EndUpdate() {
    if (!rows_.EndUpdate()) return;
    SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
    ShowColumnWidths();
    if (wasVisible_) ShowWindow(Window(), SW_SHOWNA);
  }

  void Clear() {
    rows_.Clear();
    SendMessageW(Window(), LVM_DELETEALLITEMS, 0, 0);
  }

  void AddRow(std::string caption, std::vector<std::string> subItems) {
    rows_.Append({std::move(caption), std::move(subItems)});
    const int row = rows_.Count() - 1;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    for (int column = 0; column < ListRows::kColumns; ++column) {
      std::u16string text = rows_.Shown(row, column, kLongestDrawnCell);
      item.iSubItem = column;
      item.pszText = reinterpret_cast<wchar_t*>(text.data());
      SendMessageW(Window(), column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    }
    if (!rows_.Updating()) ShowColumnWidths();
  }

 private:
  // The vertical scroll bar comes and goes as the list's height and rows change, and captions widen with the
  // font: the columns follow both.
  static LRESULT CALLBACK FollowSizeAndFont(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR self) {
    const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SIZE || message == WM_SETFONT) {
      reinterpret_cast<ListWindow*>(self)->ShowColumnWidths();
    } else if (message == WM_NCDESTROY) {
      RemoveWindowSubclass(window, FollowSizeAndFont, kSubclassId);
    }
    return result;
  }

  void ShowColumnWidths() {
    if (rows_.Updating() || showing_) return;
    showing_ = true;
    const UINT dpi = win32::WindowDpi(Window());
    const auto widths = rows_.ShownWidths(win32::Unscaled(WidestCaption(), dpi), VerticalBarWidth());
    for (int column = 0; column < ListRows::kColumns; ++column) {
      const int width = win32::Scaled(widths.at(static_cast<std::size_t>(column)), dpi);
      if (SendMessageW(Window(), LVM_GETCOLUMNWIDTH, column, 0) != width) {
        SendMessageW(Window(), LVM_SETCOLUMNWIDTH, column, width);
      }
    }
    showing_ = false;
  }

  // In pixels, as the list itself sizes the column to its captions.
  int WidestCaption() const {
    if (rows_.Count() == 0) return 0;
    const auto shown = SendMessageW(Window(), LVM_GETCOLUMNWIDTH, 0, 0);
    SendMessageW(Window(), LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE);
    const auto widest = SendMessageW(Window(), LVM_GETCOLUMNWIDTH, 0, 0);
    SendMessageW(Window(), LVM_SETCOLUMNWIDTH, 0, shown);
    return static_cast<int>(widest);
  }

  // In logical units.
  int VerticalBarWidth() const {
    if ((GetWindowLongW(Window(), GWL_STYLE) & WS_VSCROLL) == 0) return 0;
    return win32::Unscaled(GetSystemMetrics(SM_CXVSCROLL), win32::WindowDpi(nullptr));
  }

  ListRows rows_;
  bool wasVisible_ = false;
  bool showing_ = false;
};

namespace {
ListWindow& List(const TListView& list) { return static_cast<ListWindow&>(list.GetNative()); }
}  // namespace

TListView::TListView(TForm& owner) : TControl(owner, std::make_unique<ListWindow>(CreateListWindow(owner))) {}
void TListView::BeginUpdate() { List(*this).BeginUpdate(); }
void TListView::Clear() { List(*this).Clear(); }
void TListView::AddRow(std::string caption, std::vector<std::string> subItems) {
  List(*this).AddRow(std::move(caption), std::move(subItems));
}
void TListView::EndUpdate() { List(*this).EndUpdate(); }
void TListView::SetColumnWidth(int column, int width) { List(*this).SetColumnWidth(column, width); }
int TListView::ColumnWidth(int column) const { return List(*this).Rows().ColumnWidth(column); }
int TListView::RowCount() const { return List(*this).Rows().Count(); }
const std::string& TListView::Caption(int row) const { return List(*this).Rows().At(row).caption; }
const std::vector<std::string>& TListView::SubItems(int row) const { return List(*this).Rows().At(row).subItems; }

}  // namespace ostrel
