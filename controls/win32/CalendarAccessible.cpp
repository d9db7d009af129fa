#include "controls/win32/CalendarAccessible.h"

#include <iterator>
#include <oleacc.h>

#include "controls/win32/Native.h"

// Interface ids are taken by __uuidof: liboleacc.a also exports IID_IAccessible, as a function thunk, and a plain
// reference to it links to the thunk's code instead of the id.

namespace ostrel::win32 {
namespace {

// A day's name as the user's locale writes a full date.
BSTR FullDate(const CalendarSelection& selection, int day) {
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(selection.Year());
  date.wMonth = static_cast<WORD>(selection.Month());
  date.wDay = static_cast<WORD>(day);
  date.wDayOfWeek = static_cast<WORD>(selection.Grid().ColumnOf(day));  // the grid's columns run from Sunday
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &date, nullptr, text, static_cast<int>(std::size(text)),
                  nullptr);
  return SysAllocString(text);
}

void SetChild(VARIANT* variant, long child) {
  VariantInit(variant);
  variant->vt = VT_I4;
  variant->lVal = child;
}

HRESULT NoChild(VARIANT* variant) {
  VariantInit(variant);
  return S_FALSE;
}

}  // namespace

// The object itself. Days are simple children, numbered by the day of the month; what is the calendar's own and
// not the days' (its name, parent, place, keyboard) the system's standard object for the window answers.
class CalendarAccessible final : public IAccessible {
 public:
  static CalendarAccessible* Create(HWND window, CalendarAccess& access) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
      return nullptr;
    return new CalendarAccessible(window, access, standard);
  }

  void Disconnect() { access_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id != __uuidof(IUnknown) && id != __uuidof(IDispatch) && id != __uuidof(IAccessible)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: clients call IAccessible directly; there is no type library.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!access_) return RPC_E_DISCONNECTED;
    *count = access_->Selection().Grid().DaysInMonth();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    *object = nullptr;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    return day == 0 ? E_INVALIDARG : S_FALSE;  // a day is a simple element with no object of its own
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->get_accName(child, name);
    *name = FullDate(access_->Selection(), day);
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return OwnOrNothing(child, value, &IAccessible::get_accValue);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    *description = nullptr;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->get_accDescription(child, description);
    const std::wstring text = day == access_->Selection().Day() ? access_->SelectedDayDescription() : L"";
    if (text.empty()) return S_FALSE;
    *description = SysAllocString(text.c_str());
    return *description ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return OwnOrNothing(child, help, &IAccessible::get_accHelp);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return OwnOrNothing(child, shortcut, &IAccessible::get_accKeyboardShortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    *file = nullptr;
    *topic = 0;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    return day == 0 ? standard_->get_accHelpTopic(file, child, topic) : S_FALSE;
  }
  // A list of days, not a table: the interface has no rows, columns or headers to give a cell, while a screen
  // reader says of a list item that it is selected and which of how many it is.
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    VariantInit(role);
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    SetChild(role, day == 0 ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    VariantInit(state);
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->get_accState(child, state);
    long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (day == access_->Selection().Day()) {
      flags |= STATE_SYSTEM_SELECTED;
      if (GetFocus() == window_) flags |= STATE_SYSTEM_FOCUSED;
    }
    SetChild(state, flags);
    return S_OK;
  }
  // The focused day is the selected one, while the calendar has the focus.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!access_) return RPC_E_DISCONNECTED;
    if (GetFocus() != window_) return NoChild(focus);
    SetChild(focus, access_->Selection().Day());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!access_) return RPC_E_DISCONNECTED;
    SetChild(selection, access_->Selection().Day());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    *action = nullptr;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->get_accDefaultAction(child, action);
    *action = SysAllocString(L"Select");
    return *action ? S_OK : E_OUTOFMEMORY;
  }
  // One day is selected at a time, and the focus is always on it: taking either takes the day.
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->accSelect(flags, child);
    if (flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION | SELFLAG_EXTENDSELECTION)) return E_INVALIDARG;
    if (flags & SELFLAG_TAKEFOCUS) SetFocus(window_);
    if (flags & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) access_->SelectDay(day);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->accLocation(left, top, width, height, child);
    const CellBox cell = access_->Layout().CellOfDay(access_->Selection().Grid(), day);
    RECT box{cell.left, cell.top, cell.left + cell.width, cell.top + cell.height};
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&box), 2);  // a mirrored window's box comes back whole
    *left = box.left;
    *top = box.top;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    VariantInit(end);
    int day = 0;
    if (const HRESULT valid = DayOf(start, &day); FAILED(valid)) return valid;
    const MonthGrid& grid = access_->Selection().Grid();
    if (day == 0) {
      if (direction == NAVDIR_FIRSTCHILD) return Reached(end, 1);
      if (direction == NAVDIR_LASTCHILD) return Reached(end, grid.DaysInMonth());
      return standard_->accNavigate(direction, start, end);
    }
    const int towardsEnd = Mirrored(window_) ? -1 : 1;  // the columns run right to left in a mirrored window
    switch (direction) {
      case NAVDIR_NEXT: return Reached(end, day < grid.DaysInMonth() ? day + 1 : day, day);
      case NAVDIR_PREVIOUS: return Reached(end, day > 1 ? day - 1 : day, day);
      case NAVDIR_UP: return Reached(end, grid.Step(day, -1, 0), day);
      case NAVDIR_DOWN: return Reached(end, grid.Step(day, 1, 0), day);
      case NAVDIR_LEFT: return Reached(end, grid.Step(day, 0, -towardsEnd), day);
      case NAVDIR_RIGHT: return Reached(end, grid.Step(day, 0, towardsEnd), day);
      default: return E_INVALIDARG;
    }
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    VariantInit(hit);
    if (!access_) return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(window_, &point);
    RECT client;
    GetClientRect(window_, &client);
    if (!PtInRect(&client, point)) return S_FALSE;
    SetChild(hit, access_->Layout().DayAt(access_->Selection().Grid(), point.x, point.y));  // 0 is the calendar
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->accDoDefaultAction(child);
    SetFocus(window_);
    access_->SelectDay(day);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  CalendarAccessible(HWND window, CalendarAccess& access, IAccessible* standard)
      : window_(window), access_(&access), standard_(standard) {}
  ~CalendarAccessible() { standard_->Release(); }

  // The day a child id names, 0 for the calendar itself.
  HRESULT DayOf(const VARIANT& child, int* day) const {
    if (!access_) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal != CHILDID_SELF && (child.lVal < 1 || child.lVal > access_->Selection().Grid().DaysInMonth()))
      return E_INVALIDARG;
    *day = static_cast<int>(child.lVal);
    return S_OK;
  }

  // A text the calendar may have and a day has not.
  HRESULT OwnOrNothing(VARIANT child, BSTR* text, HRESULT (STDMETHODCALLTYPE IAccessible::*own)(VARIANT, BSTR*)) {
    *text = nullptr;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    return day == 0 ? (standard_->*own)(child, text) : S_FALSE;
  }

  // Where a move ends: on another day, or nowhere when it would stay on the day it started from.
  static HRESULT Reached(VARIANT* end, int day, int from = 0) {
    if (day == from) return NoChild(end);
    SetChild(end, day);
    return S_OK;
  }

  LONG references_ = 1;
  HWND window_;
  CalendarAccess* access_;
  IAccessible* standard_;
};

CalendarAccessibility::~CalendarAccessibility() {
  if (!object_) return;
  object_->Disconnect();
  object_->Release();
}

LRESULT CalendarAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
  if (!object_) object_ = CalendarAccessible::Create(window_, access_);
  if (!object_) return 0;
  return LresultFromObject(__uuidof(IAccessible), wParam, object_);
}

void CalendarAccessibility::SelectionChanged() const {
  const LONG day = access_.Selection().Day();
  if (GetFocus() == window_) NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, day);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, day);
}

void CalendarAccessibility::FocusTaken() const {
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, access_.Selection().Day());
}

}  // namespace ostrel::win32
