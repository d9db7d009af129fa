#include "controls/ListView.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>

#include "controls/TextDecoding.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
};

HWND CreateListWindow(const TForm& owner) {
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, 0,
                                0, 0, 0, win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
  SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
  return window;
}

std::wstring ShownCellText(const std::string& bytes) {
  const std::u16string text = CellText(bytes);
  return std::wstring(text.begin(), text.end());
}

}  // namespace

// The list's window, its rows as bytes and its column widths in logical units.
class ListWindow : public TControl::Native {
 public:
  explicit ListWindow(HWND window) : Native(window) {
    constexpr std::array<const wchar_t*, 2> kTitles = {L"Date", L"Appointment"};
    for (int column = 0; column < 2; ++column) {
      LVCOLUMNW header{};
      header.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
      header.fmt = LVCFMT_LEFT;
      header.pszText = const_cast<wchar_t*>(kTitles[column]);
      header.iSubItem = column;
      SendMessageW(window, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
      SetColumnWidth(column, widths_[column]);
    }
  }

  void Rescale(HFONT font) override {
    Native::Rescale(font);
    for (int column = 0; column < 2; ++column) SetColumnWidth(column, widths_[column]);
  }

  void SetColumnWidth(int column, int width) {
    widths_.at(static_cast<std::size_t>(column)) = width;
    SendMessageW(Window(), LVM_SETCOLUMNWIDTH, column, win32::Scaled(std::max(0, width), win32::WindowDpi(Window())));
  }
  int ColumnWidth(int column) const { return widths_.at(static_cast<std::size_t>(column)); }

  void BeginUpdate() {
    if (updateDepth_++ > 0) return;
    wasVisible_ = IsWindowVisible(Window());
    ShowWindow(Window(), SW_HIDE);
    SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
  }

  void EndUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
    if (wasVisible_) ShowWindow(Window(), SW_SHOWNA);
  }

  void Clear() {
    rows_.clear();
    SendMessageW(Window(), LVM_DELETEALLITEMS, 0, 0);
  }

  void AddRow(std::string caption, std::vector<std::string> subItems) {
    rows_.push_back({std::move(caption), std::move(subItems)});
    const ListRow& row = rows_.back();
    std::wstring text = ShownCellText(row.caption);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(rows_.size()) - 1;
    item.pszText = text.data();
    const auto index = SendMessageW(Window(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    if (row.subItems.empty()) return;
    std::wstring subText = ShownCellText(row.subItems.front());
    item.iSubItem = 1;
    item.pszText = subText.data();
    SendMessageW(Window(), LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
  }

  const std::vector<ListRow>& Rows() const { return rows_; }

 private:
  std::vector<ListRow> rows_;
  std::array<int, 2> widths_{100, 296};
  int updateDepth_ = 0;
  bool wasVisible_ = false;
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
int TListView::ColumnWidth(int column) const { return List(*this).ColumnWidth(column); }
int TListView::RowCount() const { return static_cast<int>(List(*this).Rows().size()); }
const std::string& TListView::Caption(int row) const {
  return List(*this).Rows().at(static_cast<std::size_t>(row)).caption;
}
const std::vector<std::string>& TListView::SubItems(int row) const {
  return List(*this).Rows().at(static_cast<std::size_t>(row)).subItems;
}

}  // namespace ostrel
