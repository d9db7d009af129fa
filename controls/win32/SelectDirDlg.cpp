// The folder selection dialog on Windows: a dialog of its own from an in-code template, its controls placed in pixels
// scaled to the screen's density (dialog units would follow whatever font the system falls back to). Names are bytes of
// the ANSI code page throughout, which the system converts for the controls; only a folder whose own name the code
// page cannot write is shown in its UTF-16 name.

#include "controls/SelectDirDlg.h"

#include <windows.h>

#include <string>
#include <vector>

#include "controls/FolderDialogController.h"
#include "controls/MessageBoxes.h"
#include "controls/OpenBoxes.h"
#include "controls/win32/Dpi.h"
#include "controls/win32/Native.h"
#include "controls/win32/NetworkConnections.h"
#include "controls/win32/ScreenCentring.h"
#include "controls/win32/SelectDirDlgIds.h"
#include "controls/win32/SystemButtonCaptions.h"
#include "platform/Errors.h"

namespace ostrel {
namespace {

using namespace win32;
using namespace win32::select_dir;
using folder_dialog::Part;

// The native side of each part, in tab order; where it stands is the neutral table's.
struct NativeControl {
  Part part;
  const char* windowClass;
  const char* text;
  DWORD style;
  DWORD exStyle;
};

constexpr NativeControl kControls[] = {
    {Part::kPathLabel, "STATIC", folder_dialog::kPathLabel, SS_LEFT, 0},
    {Part::kPathEdit, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE},
    {Part::kDirListLabel, "STATIC", folder_dialog::kDirListLabel, SS_LEFT, 0},
    {Part::kDirList, "LISTBOX", "",
     LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
     WS_EX_CLIENTEDGE},
    {Part::kFileListLabel, "STATIC", folder_dialog::kFileListLabel, SS_LEFT, 0},
    {Part::kFileList, "LISTBOX", "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_DISABLED, WS_EX_CLIENTEDGE},
    {Part::kDriveLabel, "STATIC", folder_dialog::kDriveLabel, SS_LEFT, 0},
    {Part::kDriveBox, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0},
    {Part::kNetworkButton, "BUTTON", folder_dialog::kNetworkButton, BS_PUSHBUTTON | WS_TABSTOP, 0},
    {Part::kOk, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
    {Part::kCancel, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0},
};
// A combo box's height holds its dropped list.
constexpr int kDroppedDriveList = 138;

// No controls and no size: both are set in pixels once the dialog knows its density.
struct EmptyDialogTemplate {
  DLGTEMPLATE header;
  WORD menu;
  WORD windowClass;
  WCHAR title;
};
alignas(4) constexpr EmptyDialogTemplate kTemplate{
    {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0}, 0, 0, 0};

HFONT CreateDialogFont(UINT dpi) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  LOGFONTA face{};
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    face = metrics.lfMessageFont;
    face.lfHeight = MulDiv(face.lfHeight, static_cast<int>(dpi), static_cast<int>(WindowDpi(nullptr)));
  } else {
    face.lfHeight = -MulDiv(8, static_cast<int>(dpi), 72);
    lstrcpyA(face.lfFaceName, "MS Shell Dlg");
  }
  return CreateFontIndirectA(&face);
}

std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A window manager hands the focus back from a closed box to the dialog; Wine drops that hand-back for a window
// already destroyed, and then no window gets the focus. Waiting a moment for the window system's events, with nothing
// dispatched, lets it land, so that the dialog's own end passes the focus on to its owner.
void LetTheWindowSystemCatchUp() {
  constexpr DWORD kMilliseconds = 150;
  const DWORD start = GetTickCount();
  for (DWORD waited = 0; waited < kMilliseconds; waited = GetTickCount() - start)
    MsgWaitForMultipleObjectsEx(0, nullptr, kMilliseconds - waited, QS_ALLINPUT, 0);
}

class FolderDialog : private folder_dialog::View {
 public:
  FolderDialog() = default;
  ~FolderDialog() override {
    if (font_ != nullptr) DeleteObject(font_);
  }
  FolderDialog(const FolderDialog&) = delete;
  FolderDialog& operator=(const FolderDialog&) = delete;

  // Shows the dialog on the process's current folder; true on OK, with the folder chosen in chosen.
  bool Run(std::string& chosen);

 private:
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Initialise();
  void SizeAndCentre();
  void CreateControls();
  void Command(int id, int notification);
  void OpenSelectedFolder();
  Part FocusedPart() const;
  void FocusPath() override;
  void ShowPath(const std::string& folder) override;
  void ReadingFolder() override;
  void FillDirList(const std::vector<folder_dialog::DirItem>& rows, int shownAt) override;
  void FillFileList(const std::vector<std::string>& rows) override;
  void FillDrives(const std::vector<std::string>& drives) override;
  void SelectDrive(int index) override;
  bool Confirm(const std::string& question) override;
  void End() override;
  void MeasureDirItem(MEASUREITEMSTRUCT& item) const;
  void DrawDirItem(const DRAWITEMSTRUCT& item) const;
  HWND Item(Part part) const { return GetDlgItem(window_, IdOf(part)); }

  HWND window_ = nullptr;
  UINT dpi_ = 96;
  HFONT font_ = nullptr;
  NetworkConnections network_;
  folder_dialog::Controller controller_{*this};
};

bool FolderDialog::Run(std::string& chosen) {
  const OpenBox open;
  const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &kTemplate.header, GetActiveWindow(), Proc,
                                                 reinterpret_cast<LPARAM>(this));
  if (result == -1) throw Exception("Cannot show the folder dialog (error " + std::to_string(GetLastError()) + ")");
  if (result != IDOK) return false;
  chosen = controller_.Chosen();
  return true;
}

INT_PTR CALLBACK FolderDialog::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return win32::Guarded(window, message, wParam, lParam, Dispatch);
}

INT_PTR FolderDialog::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    reinterpret_cast<FolderDialog*>(lParam)->window_ = window;
  }
  auto* dialog = reinterpret_cast<FolderDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  return dialog != nullptr ? dialog->Handle(message, wParam, lParam) : FALSE;
}

INT_PTR FolderDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: Initialise(); return FALSE;  // the focus is set already
    case WM_COMMAND: Command(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    case WM_MEASUREITEM:
      if (wParam != IdOf(Part::kDirList)) return FALSE;
      MeasureDirItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      if (wParam != IdOf(Part::kDirList)) return FALSE;
      DrawDirItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
  }
  return FALSE;
}

void FolderDialog::Initialise() {
  dpi_ = WindowDpi(window_);
  font_ = CreateDialogFont(dpi_);
  SetWindowTextA(window_, folder_dialog::kCaption);
  CreateControls();
  SizeAndCentre();
  controller_.Fill();
  controller_.Shown();
}

void FolderDialog::SizeAndCentre() {
  RECT frame{0, 0, Scaled(folder_dialog::kClientWidth, dpi_), Scaled(folder_dialog::kClientHeight, dpi_)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_EXSTYLE)));
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CentreOnScreen(window_);
}

void FolderDialog::CreateControls() {
  for (const NativeControl& control : kControls) {
    const folder_dialog::Place& place = folder_dialog::PlaceOf(control.part);
    if (control.part == Part::kNetworkButton && !network_.Offered()) continue;
    const int height = place.height + (control.part == Part::kDriveBox ? kDroppedDriveList : 0);
    const HWND created = CreateWindowExW(
        control.exStyle, Widen(control.windowClass).c_str(), Widen(control.text).c_str(),
        WS_CHILD | WS_VISIBLE | control.style, Scaled(place.x, dpi_), Scaled(place.y, dpi_), Scaled(place.width, dpi_),
        Scaled(height, dpi_), window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(control.part))),
        GetModuleHandleA(nullptr), nullptr);
    SendMessageA(created, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  SetDlgItemTextW(window_, IDOK, SystemOkCancelCaptions().ok.c_str());
  SetDlgItemTextW(window_, IDCANCEL, SystemOkCancelCaptions().cancel.c_str());
  SendMessageA(window_, DM_SETDEFID, IDOK, 0);
}

void FolderDialog::Command(int id, int notification) {
  switch (id) {
    // Enter anywhere, or a click on OK.
    case IDOK:
      controller_.Enter(FocusedPart(), static_cast<int>(SendMessageA(Item(Part::kDirList), LB_GETCURSEL, 0, 0)),
                        WindowText(Item(Part::kPathEdit)));
      break;
    case IDCANCEL: EndDialog(window_, IDCANCEL); break;
    case IdOf(Part::kDirList):
      if (notification == LBN_DBLCLK) OpenSelectedFolder();
      break;
    case IdOf(Part::kDriveBox):
      if (notification == CBN_SELCHANGE) {
        controller_.ChooseDrive(static_cast<int>(SendMessageA(Item(Part::kDriveBox), CB_GETCURSEL, 0, 0)));
      }
      break;
    case IdOf(Part::kNetworkButton):
      network_.Show(window_);
      controller_.RefillDrives();
      break;
  }
}

void FolderDialog::OpenSelectedFolder() {
  controller_.OpenDirRow(static_cast<int>(SendMessageA(Item(Part::kDirList), LB_GETCURSEL, 0, 0)));
}

Part FolderDialog::FocusedPart() const {
  for (const NativeControl& control : kControls) {
    if (GetFocus() == Item(control.part)) return control.part;
  }
  return Part::kOk;
}

void FolderDialog::FocusPath() {
  SetFocus(Item(Part::kPathEdit));
  SendMessageA(Item(Part::kPathEdit), EM_SETSEL, 0, -1);
}

void FolderDialog::ShowPath(const std::string& folder) {
  SetDlgItemTextA(window_, IdOf(Part::kPathEdit), folder.c_str());
  SendMessageA(Item(Part::kPathEdit), EM_SETSEL, 0, -1);
}

// The dialog shows, painted, with the path before the folder is read: under Wine the first entry of a folder costs a
// read of all of it, a second for 340,000 entries. What the user does meanwhile waits in the queue for the lists.
void FolderDialog::ReadingFolder() {
  if (!IsWindowVisible(window_)) ShowWindow(window_, SW_SHOWNORMAL);
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Wine hands a window's painting to the screen when the thread waits, as here, with nothing dispatched.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}

void FolderDialog::FillDirList(const std::vector<folder_dialog::DirItem>& rows, int shownAt) {
  const HWND list = Item(Part::kDirList);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const folder_dialog::DirItem& folder : rows) {
    const LRESULT at =
        folder.ownName.empty()
            ? SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder.name.c_str()))
            : SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(folder.ownName).c_str()));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(folder.depth));
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(shownAt), 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void FolderDialog::FillFileList(const std::vector<std::string>& rows) {
  const HWND list = Item(Part::kFileList);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : rows) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void FolderDialog::FillDrives(const std::vector<std::string>& drives) {
  const HWND box = Item(Part::kDriveBox);
  SendMessageA(box, CB_RESETCONTENT, 0, 0);
  for (const std::string& root : drives) SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(root.c_str()));
}

void FolderDialog::SelectDrive(int index) {
  SendMessageA(Item(Part::kDriveBox), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

bool FolderDialog::Confirm(const std::string& question) {
  const bool yes = ConfirmationBox(question);
  if (yes) LetTheWindowSystemCatchUp();
  return yes;
}

void FolderDialog::End() { EndDialog(window_, IDOK); }

void FolderDialog::MeasureDirItem(MEASUREITEMSTRUCT& item) const {
  const HDC dc = GetDC(window_);
  const HGDIOBJ previous = SelectObject(dc, font_);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(window_, dc);
  item.itemHeight = static_cast<UINT>(metrics.tmHeight + Scaled(2, dpi_));
}

// Each folder indented by its depth, so that the path reads as a tree and the subfolders as its last branch.
void FolderDialog::DrawDirItem(const DRAWITEMSTRUCT& item) const {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const bool selected = item.itemState & ODS_SELECTED;
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const HWND list = item.hwndItem;
  std::wstring name(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, item.itemID, 0)) + 1, L'\0');
  name.resize(
      static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name.data()))));
  const int depth = static_cast<int>(item.itemData);
  const HGDIOBJ previous = SelectObject(item.hDC, font_);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  area.left += Scaled(2 + depth * folder_dialog::kIndentPerDepth, dpi_);
  DrawTextW(item.hDC, name.c_str(), static_cast<int>(name.size()), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(item.hDC, previous);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace

bool SelectDirectory(std::string& folder) {
  folder_dialog::Controller::EnterStart(folder);
  FolderDialog dialog;
  return dialog.Run(folder);
}

}  // namespace ostrel
