#include <windows.h>

#include <stdexcept>

#include "controls/Calendar.h"
#include "controls/ListView.h"
#include "controls/Memo.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

// A screen reader names a control by its window text.
void NameByWindowText(const TControl& control, std::string_view name) {
  SetWindowTextW(control.GetNative().Window(), win32::Widen(name).c_str());
}

}  // namespace

void TCalendar::SetAccessibleName(std::string_view name) { NameByWindowText(*this, name); }

void TListView::SetAccessibleName(std::string_view name) { NameByWindowText(*this, name); }

// An edit's window text is its content, so a screen reader names it by the static text just before it in the
// window order, as a dialog's label names its edit. The label is hidden: the window shows no captions.
void TMemo::SetAccessibleName(std::string_view name) {
  const HWND edit = GetNative().Window();
  const HWND label = CreateWindowExW(0, L"STATIC", win32::Widen(name).c_str(), WS_CHILD, 0, 0, 0, 0, GetParent(edit),
                                     nullptr, win32::Instance(), nullptr);
  if (label == nullptr) throw std::runtime_error("The name of the day's pane could not be set");
  const HWND before = GetWindow(edit, GW_HWNDPREV);
  SetWindowPos(label, before != nullptr ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace ostrel
