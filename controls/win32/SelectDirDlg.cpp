// The folder selection dialog on Windows: a dialog of its own from an in-code template, its controls placed in pixels
// scaled to the screen's density (dialog units would follow whatever font the system falls back to). Names are bytes of
// the ANSI code page throughout: the dialog and its controls are ANSI windows.

#include "controls/SelectDirDlg.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "controls/FolderDialog.h"
#include "controls/MessageBoxes.h"
#include "controls/win32/CurrentFolder.h"
#include "controls/win32/Dpi.h"
#include "controls/win32/Native.h"
#include "controls/win32/NetworkConnections.h"
#include "controls/win32/ScreenCentring.h"
#include "controls/win32/SelectDirDlgIds.h"
#include "controls/win32/StartFolder.h"
#include "controls/win32/SystemButtonCaptions.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"

namespace ostrel {
namespace {

using namespace win32;
using namespace win32::select_dir;

// Where each control stands at 96 pixels per inch, in tab order.
struct Placement {
  int id;
  const char* windowClass;
  const char* text;
  DWORD style;
  DWORD exStyle;
  int x, y, width, height;
};

constexpr Placement kControls[] = {
    {kPathLabel, "STATIC", folder_dialog::kPathLabel, SS_LEFT, 0, 8, 6, 408, 16},
    {kPathEdit, "EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 8, 22, 408, 22},
    {kDirListLabel, "STATIC", folder_dialog::kDirListLabel, SS_LEFT, 0, 8, 52, 200, 16},
    {kDirList, "LISTBOX", "",
     LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
     WS_EX_CLIENTEDGE, 8, 68, 200, 128},
    {kFileListLabel, "STATIC", folder_dialog::kFileListLabel, SS_LEFT, 0, 216, 52, 200, 16},
    {kFileList, "LISTBOX", "", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_DISABLED, WS_EX_CLIENTEDGE, 216, 68, 200, 128},
    {kDriveLabel, "STATIC", folder_dialog::kDriveLabel, SS_LEFT, 0, 8, 202, 200, 16},
    {kDriveCombo, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 8, 218, 200, 160},
    {kNetworkButton, "BUTTON", folder_dialog::kNetworkButton, BS_PUSHBUTTON | WS_TABSTOP, 0, 212, 217, 64, 25},
    {IDOK, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 282, 217, 64, 25},
    {IDCANCEL, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 352, 217, 64, 25},
};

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

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// "X:\" for a folder on a drive, "\\server\share\" for one on a network share.
std::string RootOf(const std::string& folder) {
  if (HasDrive(folder)) return folder.substr(0, 2) + '\\';
  std::string::size_type end = 2;
  for (int separators = 0; separators < 2 && end != std::string::npos; ++separators) {
    end = folder.find('\\', end + (separators == 0 ? 0 : 1));
  }
  return end == std::string::npos ? folder + '\\' : folder.substr(0, end + 1);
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

class FolderDialog {
 public:
  FolderDialog() = default;
  ~FolderDialog() {
    if (font_ != nullptr) DeleteObject(font_);
  }
  FolderDialog(const FolderDialog&) = delete;
  FolderDialog& operator=(const FolderDialog&) = delete;

  // Shows the dialog on the process's current folder; true on OK, with the path box's text in chosen.
  bool Run(std::string& chosen);

 private:
  static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static INT_PTR Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Initialise();
  void SizeAndCentre();
  void CreateControls();
  void FillDrives();
  void ShowCurrentFolder();
  void ShowFolder(const std::string& folder);
  void FillDirList(const std::vector<std::string>& subfolders);
  void FillFileList(const std::vector<std::string>& rows);
  void SelectDriveOfFolder();
  void Command(int id, int notification);
  void OpenSelectedFolder();
  void ChooseDrive();
  void OKClick();
  void MeasureDirItem(MEASUREITEMSTRUCT& item) const;
  void DrawDirItem(const DRAWITEMSTRUCT& item) const;
  HWND Item(int id) const { return GetDlgItem(window_, id); }

  HWND window_ = nullptr;
  UINT dpi_ = 96;
  HFONT font_ = nullptr;
  NetworkConnections network_;
  std::string shownFolder_;
  std::vector<std::string> dirPaths_;  // the full path of each directory list item
  std::string chosen_;
};

bool FolderDialog::Run(std::string& chosen) {
  const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &kTemplate.header, GetActiveWindow(), Proc,
                                                 reinterpret_cast<LPARAM>(this));
  if (result == -1) throw Exception("Cannot show the folder dialog (error " + std::to_string(GetLastError()) + ")");
  if (result != IDOK) return false;
  chosen = chosen_;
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
      if (wParam != kDirList) return FALSE;
      MeasureDirItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      if (wParam != kDirList) return FALSE;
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
  FillDrives();
  ShowCurrentFolder();
  SizeAndCentre();
  SetFocus(Item(kPathEdit));
  SendMessageA(Item(kPathEdit), EM_SETSEL, 0, -1);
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
  for (const Placement& control : kControls) {
    if (control.id == kNetworkButton && !network_.Offered()) continue;
    const HWND created = CreateWindowExA(
        control.exStyle, control.windowClass, control.text, WS_CHILD | WS_VISIBLE | control.style,
        Scaled(control.x, dpi_), Scaled(control.y, dpi_), Scaled(control.width, dpi_), Scaled(control.height, dpi_),
        window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(created, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  SetDlgItemTextW(window_, IDOK, SystemOkCancelCaptions().ok.c_str());
  SetDlgItemTextW(window_, IDCANCEL, SystemOkCancelCaptions().cancel.c_str());
  SendMessageA(window_, DM_SETDEFID, IDOK, 0);
}

void FolderDialog::FillDrives() {
  const HWND drives = Item(kDriveCombo);
  SendMessageA(drives, CB_RESETCONTENT, 0, 0);
  for (const std::string& root : DriveRoots())
    SendMessageA(drives, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(root.c_str()));
}

void FolderDialog::ShowCurrentFolder() {
  const std::string current = GetCurrentFolder();
  // The current folder was removed under us: keep to the folder last shown.
  ShowFolder(current.empty() ? shownFolder_ : current);
}

void FolderDialog::ShowFolder(const std::string& folder) {
  shownFolder_ = folder;
  SetDlgItemTextA(window_, kPathEdit, folder.c_str());
  SendMessageA(Item(kPathEdit), EM_SETSEL, 0, -1);
  const FolderListing listing = folder_dialog::ListedFolder(folder);
  FillDirList(listing.folders);
  FillFileList(folder_dialog::FileRows(listing));
  SelectDriveOfFolder();
}

void FolderDialog::FillDirList(const std::vector<std::string>& subfolders) {
  const HWND list = Item(kDirList);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  dirPaths_.clear();
  if (!shownFolder_.empty()) {
    const folder_dialog::DirList folders = folder_dialog::DirListOf(RootOf(shownFolder_), shownFolder_, subfolders);
    for (const folder_dialog::DirItem& folder : folders.items) {
      const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder.name.c_str()));
      SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(folder.depth));
      dirPaths_.push_back(folder.path);
    }
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(folders.shownAt), 0);
  }
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void FolderDialog::FillFileList(const std::vector<std::string>& rows) {
  const HWND list = Item(kFileList);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& row : rows) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// The drive box shows the drive of the folder; none for a folder on a network share.
void FolderDialog::SelectDriveOfFolder() {
  LRESULT at = CB_ERR;
  if (HasDrive(shownFolder_)) {
    const std::string drive = shownFolder_.substr(0, 2);
    at = SendMessageA(Item(kDriveCombo), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(drive.c_str()));
  }
  SendMessageA(Item(kDriveCombo), CB_SETCURSEL, static_cast<WPARAM>(at), 0);
}

void FolderDialog::Command(int id, int notification) {
  switch (id) {
    case IDOK:
      // Enter in the directory list opens the selected folder instead of pressing the default button.
      if (GetFocus() == Item(kDirList)) {
        OpenSelectedFolder();
      } else {
        OKClick();
      }
      break;
    case IDCANCEL: EndDialog(window_, IDCANCEL); break;
    case kDirList:
      if (notification == LBN_DBLCLK) OpenSelectedFolder();
      break;
    case kDriveCombo:
      if (notification == CBN_SELCHANGE) ChooseDrive();
      break;
    case kNetworkButton:
      network_.Show(window_);
      FillDrives();
      SelectDriveOfFolder();
      break;
  }
}

// A folder that cannot be entered (removed, no permission) stays where it is; the lists are read again so that what has
// gone disappears from them.
void FolderDialog::OpenSelectedFolder() {
  const LRESULT selected = SendMessageA(Item(kDirList), LB_GETCURSEL, 0, 0);
  if (selected < 0 || static_cast<std::size_t>(selected) >= dirPaths_.size()) return;
  if (SetCurrentFolder(dirPaths_[static_cast<std::size_t>(selected)])) {
    ShowCurrentFolder();
  } else {
    ShowFolder(shownFolder_);
  }
}

// "X:" takes the process to the drive's current folder; a drive that cannot be entered leaves the box as it was.
void FolderDialog::ChooseDrive() {
  const HWND drives = Item(kDriveCombo);
  const LRESULT selected = SendMessageA(drives, CB_GETCURSEL, 0, 0);
  char name[4] = {};
  if (selected >= 0 && SendMessageA(drives, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0) == 2) {
    SendMessageA(drives, CB_GETLBTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(name));
  }
  if (name[0] != '\0' && SetCurrentFolder(name)) {
    ShowCurrentFolder();
  } else {
    SelectDriveOfFolder();
  }
}

void FolderDialog::OKClick() {
  const std::string text = WindowText(Item(kPathEdit));
  bool asked = false;
  const auto confirm = [&asked](const std::string& question) {
    asked = true;
    return ConfirmationBox(question);
  };
  if (!folder_dialog::OkEndsDialog(text, confirm)) return;
  chosen_ = text;
  if (asked) LetTheWindowSystemCatchUp();
  EndDialog(window_, IDOK);
}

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
  std::string name(static_cast<std::size_t>(SendMessageA(list, LB_GETTEXTLEN, item.itemID, 0)) + 1, '\0');
  name.resize(
      static_cast<std::size_t>(SendMessageA(list, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(name.data()))));
  const int depth = static_cast<int>(item.itemData);
  const HGDIOBJ previous = SelectObject(item.hDC, font_);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  area.left += Scaled(2 + depth * folder_dialog::kIndentPerDepth, dpi_);
  DrawTextA(item.hDC, name.c_str(), static_cast<int>(name.size()), &area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(item.hDC, previous);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace

bool SelectDirectory(std::string& folder) {
  win32::EnterStartFolder(folder);
  FolderDialog dialog;
  return dialog.Run(folder);
}

}  // namespace ostrel
