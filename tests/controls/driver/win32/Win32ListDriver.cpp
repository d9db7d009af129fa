// The list and the pane read and worked through their windows, with the messages the system would send.

#include <windows.h>
#include <commctrl.h>

#include "controls/win32/Native.h"
#include "tests/controls/driver/ListDriver.h"

namespace ostrel::test {
namespace {

// Reads and works the list and the pane by sending messages to their native windows, so the
// answers come from the control itself and not from the wrapper object. Window and Dpi look the
// handle up anew for each use, and nothing about a control is cached. The helpers that move the
// focus, press a key or click also empty the message queue before they return, so a reading taken
// next sees what the input posted. SetFontPixels alone keeps something between calls: the font it
// made last.
HWND Window(const TControl& control) { return control.GetNative().Window(); }
UINT Dpi(const TControl& control) { return win32::WindowDpi(Window(control)); }

UINT VirtualKey(ListKey key) {
  switch (key) {
    case ListKey::kUp: return VK_UP;
    case ListKey::kDown: return VK_DOWN;
    case ListKey::kHome: return VK_HOME;
    case ListKey::kEnd: return VK_END;
    case ListKey::kPageUp: return VK_PRIOR;
    case ListKey::kPageDown: return VK_NEXT;
  }
  // Reached only by a value that matches no case; 0 is no virtual key.
  return 0;
}

// A cell's rectangle as the list draws it: the caption's label, a sub-item's whole cell.
RECT CellRect(const TListView& list, int row, int column) {
  RECT cell{};
  // The message takes its input through the rectangle it fills: top carries the column and left
  // the part wanted. For column 0 LVIR_BOUNDS would give the whole row, hence the label there.
  cell.top = column;
  cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
  SendMessageW(Window(list), LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
  return cell;
}

}  // namespace

const bool kListDrawsFromA260CharacterBuffer = true;

void HandlePendingEvents() {
  MSG message;
  // PeekMessageW returns zero on an empty queue, so the loop ends where GetMessageW would wait.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

int ShownColumnWidth(const TListView& list, int column) {
  return win32::Unscaled(static_cast<int>(SendMessageW(Window(list), LVM_GETCOLUMNWIDTH, column, 0)), Dpi(list));
}

std::u16string ShownCellText(const TListView& list, int row, int column) {
  std::u16string text(4096, u'\0');
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = reinterpret_cast<wchar_t*>(text.data());
  item.cchTextMax = static_cast<int>(text.size());
  // The message returns the number of characters copied, without the terminator, so the resize
  // cuts off the unused rest of the buffer.
  text.resize(
      static_cast<std::size_t>(SendMessageW(Window(list), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item))));
  return text;
}

// The list's own measure of each caption in its font, with the margins it draws a label in.
bool ShowsEveryCaptionWhole(const TListView& list) {
  constexpr int kLabelMargins = 12;
  const int shown = static_cast<int>(SendMessageW(Window(list), LVM_GETCOLUMNWIDTH, 0, 0));
  for (int row = 0; row < list.RowCount(); ++row) {
    const std::u16string caption = ShownCellText(list, row, 0);
    const auto width = SendMessageW(Window(list), LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(caption.c_str()));
    // Both widths are in device pixels, so only the margin is scaled. Where the scale is 1, a
    // caption 80 pixels wide needs 92: a column of 92 passes, one of 91 fails. A list without rows
    // passes.
    if (width + win32::Scaled(kLabelMargins, Dpi(list)) > shown) return false;
  }
  return true;
}

bool ShowsScrollBar(const TListView& list, bool vertical) {
  return (GetWindowLongW(Window(list), GWL_STYLE) & (vertical ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

bool ShowsList(const TListView& list) { return IsWindowVisible(Window(list)) != FALSE; }

// The list keeps the font it is given; the last one made here lives to the end of the program.
void SetFontPixels(TListView& list, int pixels) {
  static HFONT font = nullptr;
  HFONT previous = font;
  font = CreateFontW(-win32::Scaled(pixels, Dpi(list)), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  SendMessageW(Window(list), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Deleted only after the list has the new font; the other order would leave the list holding a
  // dead handle.
  if (previous != nullptr) DeleteObject(previous);
}

void FocusByKeyboard(TListView& list) {
  SetFocus(nullptr);  // from elsewhere, as Tab comes
  // Had the list kept the focus, this call would send it no WM_SETFOCUS.
  SetFocus(Window(list));
  HandlePendingEvents();
}

void PressKey(TListView& list, ListKey key) {
  SendMessageW(Window(list), WM_KEYDOWN, VirtualKey(key), 1);
  // The top two bits say that the key was down and is now being released; the low 1 is the repeat
  // count.
  SendMessageW(Window(list), WM_KEYUP, VirtualKey(key), 0xC0000001);
  HandlePendingEvents();
}

int CurrentRow(const TListView& list) {
  // Starting from -1 includes row 0 in the search; the result is -1 when no row has the focus.
  return static_cast<int>(SendMessageW(Window(list), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

int RowsInView(const TListView& list) {
  return static_cast<int>(SendMessageW(Window(list), LVM_GETCOUNTPERPAGE, 0, 0));
}

void ClickCell(TListView& list, int row, int column) {
  const RECT cell = CellRect(list, row, column);
  // The middle of the cell, in the list's client coordinates: a cell from 100 to 180 across and 20
  // to 40 down is clicked at (140, 30).
  const LPARAM point = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  SendMessageW(Window(list), WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(Window(list), WM_LBUTTONUP, 0, point);
  HandlePendingEvents();
}

// A sub-item shows its row selected only in a list that selects whole rows.
bool ShowsSelected(const TListView& list, int row, int column) {
  const bool selected = SendMessageW(Window(list), LVM_GETITEMSTATE, row, LVIS_SELECTED) != 0;
  const auto extended = SendMessageW(Window(list), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
  return selected && (column == 0 || (extended & LVS_EX_FULLROWSELECT) != 0);
}

int ShownLines(const TMemo& memo) { return static_cast<int>(SendMessageW(Window(memo), EM_GETLINECOUNT, 0, 0)); }

void MoveCaretToTheEnd(TMemo& memo) {
  // Equal start and end select nothing and leave the caret behind the last character, where Type
  // then adds.
  SendMessageW(Window(memo), EM_SETSEL, GetWindowTextLengthW(Window(memo)), GetWindowTextLengthW(Window(memo)));
}

int CaretPosition(const TMemo& memo) {
  DWORD start = 0;
  SendMessageW(Window(memo), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

void Type(TMemo& memo, const std::string& text) {
  // The cast keeps a byte above 127 from being sign-extended: 0xE9 arrives as 0xE9 and not as
  // 0xFFFFFFE9.
  for (const char c : text) SendMessageW(Window(memo), WM_CHAR, static_cast<unsigned char>(c), 0);
}

}  // namespace ostrel::test
