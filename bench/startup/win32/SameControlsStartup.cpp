// The floor of a window like Ostrel's: its controls and nothing else. The same menu bar, a painted 7 x 7 grid, an
// edit box and a report list view of 31 constant rows, in Ostrel's design font and sizes, shown and painted once
// after it is active; no registry, no files. What Ostrel takes over this is its own work, not its controls'.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>

namespace {

// The run is driven by messages: the frame is built, filled and shown, and its activation posts
// kActive back to it. Handling that message paints whatever is still pending in the frame and its
// children, then posts the quit that ends the loop and the process. The font is shared through the
// frame's user data, so it must be stored there before any child is created or the grid is
// painted.
constexpr UINT kActive = WM_APP + 1;
constexpr int kPane = 200;
constexpr int kCells = 7;

void PaintGrid(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  // The grid keeps no font of its own: it asks its parent, and FrameProcedure answers WM_GETFONT
  // from the user data.
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  // Integer division: a 200-pixel grid gives cells of 28, so 7 of them cover 196 and the last 4
  // pixels at the right and bottom show only the background fill.
  const int width = client.right / kCells;
  const int height = client.bottom / kCells;
  for (int row = 0; row < kCells; ++row) {
    for (int column = 0; column < kCells; ++column) {
      RECT cell{column * width, row * height, (column + 1) * width, (row + 1) * height};
      FrameRect(dc, &cell, GetSysColorBrush(COLOR_BTNSHADOW));
      // Cells count from 1 along each row, so row 6, column 6 gives 6 * 7 + 6 + 1 = 49.
      const std::wstring number = std::to_wstring(row * kCells + column + 1);
      DrawTextW(dc, number.c_str(), -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK GridProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintGrid(window);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // Posted, not handled here, so that the activation under way finishes before the painting
      // and the quit. The low word alone holds the activation state; the high word tells whether
      // the window is minimized.
      if (LOWORD(wParam) != WA_INACTIVE) PostMessageW(window, kActive, 0, 0);
      return 0;
    case kActive:
      // Without RDW_INVALIDATE this adds no area to repaint. RDW_UPDATENOW has the pending
      // WM_PAINT messages handled before the call returns, so the quit follows the painting.
      RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      PostQuitMessage(0);
      return 0;
    case WM_GETFONT: return GetWindowLongPtrW(window, GWLP_USERDATA);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Register(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour given as a class brush must be its index plus one, as an index of 0 would
  // otherwise read as no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

// The menu passes to the window it is created with, which destroys it along with itself.
// FrameProcedure has no case for the commands 1 to 3, so choosing an item does nothing.
HMENU MenuBar() {
  HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, 1, L"&Ostrel");
  AppendMenuW(menu, MF_STRING, 2, L"&Settings");
  AppendMenuW(menu, MF_STRING, 3, L"&Website");
  return menu;
}

HWND Child(HWND frame, DWORD exStyle, const wchar_t* windowClass, DWORD style, int left, int top, int width,
           int height) {
  HWND child = CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, left, top, width,
                               height, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
  // FALSE asks for no redraw, as the frame is not shown yet. The grid's procedure leaves this
  // message to DefWindowProcW, which keeps no font, hence the query in PaintGrid.
  SendMessageW(child, WM_SETFONT, GetWindowLongPtrW(frame, GWLP_USERDATA), FALSE);
  return child;
}

void FillList(HWND list) {
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES, LVS_EX_GRIDLINES);
  const std::array<const wchar_t*, 2> titles{L"Date", L"Appointment"};
  // As Ostrel's: the "Appointment" column gives up the vertical scroll bar's room.
  const std::array<int, 2> widths{100, 2 * kPane - 104 - GetSystemMetrics(SM_CXVSCROLL)};
  for (int column = 0; column < 2; ++column) {
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM | LVCF_WIDTH;
    header.pszText = const_cast<wchar_t*>(titles.at(column));
    // With a scroll bar 17 pixels wide, the second column gets 400 - 104 - 17 = 279; both columns
    // and the bar then take 396 of the list's 400.
    header.cx = widths.at(column);
    header.iSubItem = column;
    SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
  }
  std::wstring appointment = L"Breakfast with Ann - Team meeting 10:00 - Dentist 16:30";
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // The item's own index is the loop counter, so each row is inserted at the current end of the
  // list.
  for (item.iItem = 0; item.iItem < 31; ++item.iItem) {
    std::wstring date = std::to_wstring(item.iItem + 1) + L"-12-2026";
    // Reset on every pass, because the previous one left it at 1 and LVM_INSERTITEMW accepts only
    // subitem 0; the second column is set afterwards on the row just made.
    item.iSubItem = 0;
    item.pszText = date.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    item.iSubItem = 1;
    item.pszText = appointment.data();
    SendMessageW(list, LVM_SETITEMTEXTW, item.iItem, reinterpret_cast<LPARAM>(&item));
  }
}

}  // namespace

int main() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  Register(L"SameControls", FrameProcedure);
  Register(L"SameControlsGrid", GridProcedure);
  // This is the client area wanted, 400 x 400. The adjustment grows it by borders, caption and
  // menu bar (the TRUE), moving left and top below zero, so the window's size is taken from the
  // differences.
  RECT frame{0, 0, 2 * kPane, 2 * kPane};
  AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, TRUE, WS_EX_CONTROLPARENT);
  HWND window =
      CreateWindowExW(WS_EX_CONTROLPARENT, L"SameControls", L"Same controls", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                      CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                      MenuBar(), GetModuleHandleW(nullptr), nullptr);
  // A negative height asks for characters 11 units high, without the internal leading that a
  // positive cell height would include.
  HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(font));
  Child(window, 0, L"SameControlsGrid", 0, 0, 0, kPane, kPane);
  HWND edit =
      Child(window, WS_EX_CLIENTEDGE, L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, kPane, 0, kPane, kPane);
  SetWindowTextW(edit, L"Breakfast with Ann\r\nTeam meeting 10:00\r\nDentist 16:30");
  FillList(Child(window, WS_EX_CLIENTEDGE, WC_LISTVIEWW, LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, 0, kPane,
                 2 * kPane, kPane));
  ShowWindow(window, SW_SHOWDEFAULT);
  // Zero is the quit message and -1 an error; both end the loop.
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
