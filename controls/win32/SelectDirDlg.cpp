// The folder selection dialog on Windows: a dialog of its own from an in-code template, its controls placed in pixels
// scaled to the screen's density (dialog units would follow whatever font the system falls back to). Names are bytes of
// the ANSI code page throughout, which the system converts for the controls; only a folder whose own name the code
// page cannot write is shown in its UTF-16 name.

#include "controls/SelectDirDlg.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "controls/FolderDialogWindow.h"
#include "controls/MessageBoxes.h"
#include "controls/OpenBoxes.h"
#include "controls/win32/AnnotatedAccessible.h"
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
using folder_dialog::Kind;
using folder_dialog::Part;

// The native side of each kind of part.
struct NativeControl {
  const char* windowClass;
  DWORD style;
  DWORD exStyle;
};

NativeControl NativeOf(Kind kind) {
  switch (kind) {
    case Kind::kLabel: return {"STATIC", SS_LEFT, 0};
    case Kind::kPathBox: return {"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case Kind::kFolderList:
      return {"LISTBOX",
              LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case Kind::kFileList: return {"LISTBOX", LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_DISABLED, WS_EX_CLIENTEDGE};
    case Kind::kDriveBox: return {"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
    case Kind::kOkButton: return {"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0};
    case Kind::kButton:
    case Kind::kCancelButton: break;
  }
  return {"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
}

std::wstring TextOf(const folder_dialog::PartSpec& spec) {
  switch (spec.kind) {
    case Kind::kOkButton: return SystemOkCancelCaptions().ok;
    case Kind::kCancelButton: return SystemOkCancelCaptions().cancel;
    default: return Widen(spec.text);
  }
}

// A folder row's data: its depth, for the indent, and whether it is a folder of the path shown, for a screen reader.
LPARAM RowData(const folder_dialog::DirItem& folder) { return (static_cast<LPARAM>(folder.depth) << 1) | folder.open; }
int DepthOf(ULONG_PTR data) { return static_cast<int>(data >> 1); }
bool OpenOf(ULONG_PTR data) { return (data & 1) != 0; }

std::wstring RowText(HWND list, WPARAM row) {
  std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// A row as the eye reads it, with what its icon tells.
std::wstring SpokenFolderRow(HWND list, long child) {
  const LRESULT rows = SendMessageW(list, LB_GETCOUNT, 0, 0);
  if (child < 1 || child > rows) return {};
  const auto row = static_cast<WPARAM>(child - 1);
  const auto data = static_cast<ULONG_PTR>(SendMessageW(list, LB_GETITEMDATA, row, 0));
  return RowText(list, row) + Widen(folder_dialog::SpokenDirKind(OpenOf(data)));
}

constexpr UINT_PTR kSpokenRowsSubclass = 1;

LRESULT CALLBACK SpeakFolderRows(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    if (const LRESULT answer = AnswerAnnotated(list, wParam, OBJID_CLIENT, {.childName = SpokenFolderRow}))
      return answer;
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(list, SpeakFolderRows, kSpokenRowsSubclass);
  }
  return DefSubclassProc(list, message, wParam, lParam);
}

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

// The dialog's parts as Win32 controls, numbered by their parts; the neutral window builds it of them and decides
// what each does.
class FolderDialog : private folder_dialog::Parts {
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
  void Command(int id, int notification);
  Part FocusedPart() const;
  bool OffersNetwork() const override { return network_.Offered(); }
  void Make(const folder_dialog::PartSpec& spec) override;
  void SetText(Part part, const std::string& text) override;
  std::string Text(Part part) const override;
  void SelectText(Part part) override;
  void Focus(Part part) override;
  void FillFolders(Part part, const std::vector<folder_dialog::DirItem>& rows, int shownAt) override;
  void FillRows(Part part, const std::vector<std::string>& rows) override;
  void Select(Part part, int index) override;
  int Current(Part part) const override;
  void ShowNetworkConnections() override;
  bool Confirm(const std::string& question) override;
  void Close(bool ok) override;
  void ReadingFolder() override;
  void MeasureDirItem(MEASUREITEMSTRUCT& item) const;
  void DrawDirItem(const DRAWITEMSTRUCT& item) const;
  HWND Item(Part part) const { return GetDlgItem(window_, IdOf(part)); }

  HWND window_ = nullptr;
  UINT dpi_ = 96;
  HFONT font_ = nullptr;
  NetworkConnections network_;
  folder_dialog::Window dialog_{*this};
};

bool FolderDialog::Run(std::string& chosen) {
  const OpenBox open;
  const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), &kTemplate.header, GetActiveWindow(), Proc,
                                                 reinterpret_cast<LPARAM>(this));
  if (result == -1) throw Exception("Cannot show the folder dialog (error " + std::to_string(GetLastError()) + ")");
  if (result != IDOK) return false;
  chosen = dialog_.Chosen();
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
  // Sized and centred first: the window shows while the folder is read.
  SizeAndCentre();
  dialog_.Build();
  dialog_.Shown();
}

void FolderDialog::SizeAndCentre() {
  RECT frame{0, 0, Scaled(folder_dialog::kClientWidth, dpi_), Scaled(folder_dialog::kClientHeight, dpi_)};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(window_, GWL_EXSTYLE)));
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CentreOnScreen(window_);
}

void FolderDialog::Make(const folder_dialog::PartSpec& spec) {
  const NativeControl native = NativeOf(spec.kind);
  const folder_dialog::Place& place = spec.place;
  const int height = place.height + (spec.kind == Kind::kDriveBox ? kDroppedDriveList : 0);
  const HWND created = CreateWindowExW(
      native.exStyle, Widen(native.windowClass).c_str(), TextOf(spec).c_str(), WS_CHILD | WS_VISIBLE | native.style,
      Scaled(place.x, dpi_), Scaled(place.y, dpi_), Scaled(place.width, dpi_), Scaled(height, dpi_), window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(spec.part))), GetModuleHandleA(nullptr), nullptr);
  SendMessageA(created, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (spec.kind == Kind::kFolderList) SetWindowSubclass(created, SpeakFolderRows, kSpokenRowsSubclass, 0);
  if (spec.kind == Kind::kOkButton) SendMessageA(window_, DM_SETDEFID, IDOK, 0);
}

void FolderDialog::Command(int id, int notification) {
  switch (id) {
    // Enter anywhere, or a click on OK.
    case IDOK: dialog_.Enter(FocusedPart()); break;
    case IDCANCEL: dialog_.Pressed(Part::kCancel); break;
    case IdOf(Part::kDirList):
      if (notification == LBN_DBLCLK) dialog_.Opened(Part::kDirList);
      break;
    case IdOf(Part::kDriveBox):
      if (notification == CBN_SELCHANGE) dialog_.Chose(Part::kDriveBox, Current(Part::kDriveBox));
      break;
    case IdOf(Part::kNetworkButton): dialog_.Pressed(Part::kNetworkButton); break;
  }
}

Part FolderDialog::FocusedPart() const {
  for (const folder_dialog::Place& place : folder_dialog::kPlaces) {
    if (GetFocus() == Item(place.part)) return place.part;
  }
  return Part::kOk;
}

void FolderDialog::SetText(Part part, const std::string& text) { SetDlgItemTextA(window_, IdOf(part), text.c_str()); }

std::string FolderDialog::Text(Part part) const { return WindowText(Item(part)); }

void FolderDialog::SelectText(Part part) { SendMessageA(Item(part), EM_SETSEL, 0, -1); }

void FolderDialog::Focus(Part part) { SetFocus(Item(part)); }

// The dialog shows, painted, with the path before the folder is read: under Wine the first entry of a folder costs a
// read of all of it, a second for 340,000 entries. What the user does meanwhile waits in the queue for the lists.
void FolderDialog::ReadingFolder() {
  if (!IsWindowVisible(window_)) ShowWindow(window_, SW_SHOWNORMAL);
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // Wine hands a window's painting to the screen when the thread waits, as here, with nothing dispatched.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
}

void FolderDialog::FillFolders(Part part, const std::vector<folder_dialog::DirItem>& rows, int shownAt) {
  const HWND list = Item(part);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const folder_dialog::DirItem& folder : rows) {
    const LRESULT at =
        folder.ownName.empty()
            ? SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder.name.c_str()))
            : SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(folder.ownName).c_str()));
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(at), RowData(folder));
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(shownAt), 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// The file list and the drive box.
void FolderDialog::FillRows(Part part, const std::vector<std::string>& rows) {
  const HWND control = Item(part);
  const bool box = part == Part::kDriveBox;
  SendMessageA(control, WM_SETREDRAW, FALSE, 0);
  SendMessageA(control, box ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (const std::string& row : rows)
    SendMessageA(control, box ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  SendMessageA(control, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(control, nullptr, TRUE);
}

// Only the drive box is selected from.
void FolderDialog::Select(Part part, int index) {
  SendMessageA(Item(part), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int FolderDialog::Current(Part part) const {
  return static_cast<int>(SendMessageA(Item(part), part == Part::kDriveBox ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
}

void FolderDialog::ShowNetworkConnections() { network_.Show(window_); }

bool FolderDialog::Confirm(const std::string& question) {
  const bool yes = ConfirmationBox(question);
  if (yes) LetTheWindowSystemCatchUp();
  return yes;
}

void FolderDialog::Close(bool ok) { EndDialog(window_, ok ? IDOK : IDCANCEL); }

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
  const std::wstring name = RowText(item.hwndItem, item.itemID);
  const int depth = DepthOf(item.itemData);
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
