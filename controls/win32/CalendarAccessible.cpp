/*
 * Answers accessibility clients for a month calendar through one COM object: child 0 is the
 * calendar and higher ids are days. WM_GETOBJECT makes the object once and hands it out again on
 * later requests. A query about a child first has its id checked by DayOf, then goes to the
 * system's standard object for the calendar or to AccessibleDays for a day. Clients may outlive
 * the calendar, so its destructor cuts the link to the days, and calls that need them then answer
 * RPC_E_DISCONNECTED.
 */
#include "controls/win32/CalendarAccessible.h"

#include <optional>
#include <string>

#include "controls/win32/AccessibleObject.h"
#include "controls/win32/ActiveAccessibility.h"
#include "controls/win32/Native.h"

namespace ostrel::win32 {
namespace {

// The first-child and last-child directions give nullopt too: a day has no children, so
// accNavigate refuses them when it starts from a day.
std::optional<DayMove> DayMoveOf(long direction) {
  switch (direction) {
    case NAVDIR_NEXT: return DayMove::kNext;
    case NAVDIR_PREVIOUS: return DayMove::kPrevious;
    case NAVDIR_UP: return DayMove::kUp;
    case NAVDIR_DOWN: return DayMove::kDown;
    case NAVDIR_LEFT: return DayMove::kLeft;
    case NAVDIR_RIGHT: return DayMove::kRight;
    default: return std::nullopt;
  }
}

// As VariantInit does, without oleaut32 for it.
void VariantEmpty(VARIANT* variant) { *variant = VARIANT{}; }

// Overwrites the variant without releasing what it held, so it is fit only for an out parameter
// that owns nothing yet.
HRESULT Answer(VARIANT* variant, long number) {
  VariantEmpty(variant);
  variant->vt = VT_I4;
  variant->lVal = number;
  return S_OK;
}

// S_FALSE is a success code: the empty variant says that there is nothing there, not that the call
// failed.
HRESULT NoChild(VARIANT* variant) {
  VariantEmpty(variant);
  return S_FALSE;
}

}  // namespace

// The object itself. Days are simple children, numbered by the day of the month; what is the calendar's own and
// not the days' (its name, parent, place, keyboard) the system's standard object for the window answers.
class CalendarAccessible final : public AccessibleObject {
 public:
  // The standard object is fetched first, so standard_ is never null in a finished object. The
  // reference obtained here passes to the new object, whose destructor releases it.
  static CalendarAccessible* Create(HWND window, AccessibleDays& days, const ActiveAccessibility& calls) {
    IAccessible* standard = nullptr;
    if (FAILED(calls.createStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                               reinterpret_cast<void**>(&standard))))
      return nullptr;
    return new CalendarAccessible(window, days, calls, standard);
  }

  void Disconnect() { days_ = nullptr; }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!days_) return RPC_E_DISCONNECTED;
    *count = days_->Count();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    *object = nullptr;
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    // Child 0 is the calendar itself, which is not its own child.
    return day == 0 ? E_INVALIDARG : S_FALSE;  // a day is a simple element with no object of its own
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    return ByChild(
        child, [&] { return standard_->get_accName(child, name); },
        [&](int day) { return Text(name, days_->Name(day)); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return OwnOrNothing(child, value, &IAccessible::get_accValue);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    *description = nullptr;
    return ByChild(
        child, [&] { return standard_->get_accDescription(child, description); },
        [&](int day) { return Text(description, days_->Description(day)); });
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
    return ByChild(
        child, [&] { return standard_->get_accHelpTopic(file, child, topic); }, [](int) { return S_FALSE; });
  }
  // A list of days, not a table: the interface has no rows, columns or headers to give a cell, while a screen
  // reader says of a list item that it is selected and which of how many it is.
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // Emptied before the id is checked, so that a refused child still leaves a valid variant
    // behind.
    VariantEmpty(role);
    return ByChild(
        child, [&] { return Answer(role, ROLE_SYSTEM_LIST); }, [&](int) { return Answer(role, ROLE_SYSTEM_LISTITEM); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    VariantEmpty(state);
    return ByChild(
        child, [&] { return standard_->get_accState(child, state); },
        [&](int day) {
          const DayStates states = days_->States(day);
          // A selected day without the focus gives 0x300002, and with the focus 0x300006.
          return Answer(state, STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE |
                                   (states.selected ? STATE_SYSTEM_SELECTED : 0) |
                                   (states.focused ? STATE_SYSTEM_FOCUSED : 0));
        });
  }
  // The focused day is the selected one, while the calendar has the focus.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!days_) return RPC_E_DISCONNECTED;
    // Focused() is 0 when no day has the focus, which Reached turns into an empty answer.
    return Reached(focus, days_->Focused());
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!days_) return RPC_E_DISCONNECTED;
    // Selected() goes out unchecked and so must be a real day: 0 would name the calendar.
    return Answer(selection, days_->Selected());
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    *action = nullptr;
    return ByChild(
        child, [&] { return standard_->get_accDefaultAction(child, action); },
        [&](int) { return Text(action, u"Select"); });
  }
  // One day is selected at a time, and the focus is always on it: taking either takes the day.
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->accSelect(flags, child);
    // Refused before the focus or the selection is touched, so a bad request changes nothing.
    if (flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION | SELFLAG_EXTENDSELECTION)) return E_INVALIDARG;
    if (flags & SELFLAG_TAKEFOCUS) SetFocus(window_);
    // Taking the focus alone must select as well, because SetFocus reaches only the window and
    // does not choose a day. With neither flag nothing happens and the answer is S_OK.
    if (flags & (SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION)) days_->Select(day);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->accLocation(left, top, width, height, child);
    const CellBox cell = days_->Location(day);
    // The cell is in client coordinates with a size, while the mapping needs corners: left 10 and
    // width 20 become 10 and 30. The size is taken again from the mapped corners.
    RECT box{cell.left, cell.top, cell.left + cell.width, cell.top + cell.height};
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&box), 2);  // a mirrored window's box comes back whole
    *left = box.left;
    *top = box.top;
    *width = box.right - box.left;
    *height = box.bottom - box.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    VariantEmpty(end);
    int day = 0;
    if (const HRESULT valid = DayOf(start, &day); FAILED(valid)) return valid;
    // From the calendar only the moves into its days are answered here; moves to its neighbours
    // are left to the standard object. In a month of 30 days the last child is 30.
    if (day == 0) {
      if (direction == NAVDIR_FIRSTCHILD) return Reached(end, 1);
      if (direction == NAVDIR_LASTCHILD) return Reached(end, days_->Count());
      return standard_->accNavigate(direction, start, end);
    }
    const std::optional<DayMove> move = DayMoveOf(direction);
    // A known direction that leads to no day gives S_FALSE with an empty variant; an unknown one
    // is an error.
    return move ? Reached(end, days_->Reached(day, *move)) : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    VariantEmpty(hit);
    if (!days_) return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ScreenToClient(window_, &point);
    RECT client;
    GetClientRect(window_, &client);
    // Must come before DayAt, whose 0 means a point on the calendar but on no day; a point outside
    // would otherwise look the same.
    if (!PtInRect(&client, point)) return S_FALSE;
    return Answer(hit, days_->DayAt(point.x, point.y));  // 0 is the calendar
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    int day = 0;
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    if (day == 0) return standard_->accDoDefaultAction(child);
    // The same steps as accSelect with both the focus and the selection flag.
    SetFocus(window_);
    days_->Select(day);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  CalendarAccessible(HWND window, AccessibleDays& days, const ActiveAccessibility& calls, IAccessible* standard)
      : window_(window), days_(&days), calls_(calls), standard_(standard) {}
  ~CalendarAccessible() override { standard_->Release(); }

  // wchar_t is 16 bits on Windows, so the UTF-16 text can be passed as it stands, with its length.
  HRESULT Text(BSTR* answer, const std::u16string& text) const {
    return AccessibleText(calls_, answer, {reinterpret_cast<const wchar_t*>(text.data()), text.size()});
  }

  // The day a child id names, 0 for the calendar itself.
  HRESULT DayOf(const VARIANT& child, int* day) const {
    // Checked before days_ is used below. The day is written only on success, so callers must test
    // the result first.
    if (!days_) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4) return E_INVALIDARG;
    if (child.lVal != CHILDID_SELF && !days_->Holds(static_cast<int>(child.lVal))) return E_INVALIDARG;
    *day = static_cast<int>(child.lVal);
    return S_OK;
  }

  // What the standard object answers for the calendar itself, or what is answered for a day.
  template <typename Own, typename ForDay>
  HRESULT ByChild(const VARIANT& child, Own own, ForDay forDay) const {
    int day = 0;
    // Both callables run only after this check, so they may use days_ without testing it.
    if (const HRESULT valid = DayOf(child, &day); FAILED(valid)) return valid;
    return day == 0 ? own() : forDay(day);
  }

  // A text the calendar may have and a day has not.
  HRESULT OwnOrNothing(VARIANT child, BSTR* text, HRESULT (STDMETHODCALLTYPE IAccessible::*own)(VARIANT, BSTR*)) {
    *text = nullptr;
    // The member pointer is called on standard_, so virtual dispatch reaches the standard object's
    // method, not the override in this class. For a day the text stays null.
    return ByChild(
        child, [&] { return (standard_->*own)(child, text); }, [](int) { return S_FALSE; });
  }

  // Where a move ends: on a day, or nowhere (0).
  static HRESULT Reached(VARIANT* end, int day) { return day == 0 ? NoChild(end) : Answer(end, day); }

  // Used only after days_ is found set, since the window may be gone once the object is
  // disconnected.
  HWND window_;
  // Null after Disconnect; not owned.
  AccessibleDays* days_;
  // What this refers to must outlive the object, which a client can keep longer than the calendar.
  const ActiveAccessibility& calls_;
  // One reference is owned until destruction, so get_accParent can still be forwarded after
  // Disconnect.
  IAccessible* standard_;
};

CalendarAccessibility::~CalendarAccessibility() {
  if (!object_) return;
  // Comes before Release, which need not destroy the object: a client's reference keeps it alive,
  // and it must no longer reach the days.
  object_->Disconnect();
  object_->Release();
}

LRESULT CalendarAccessibility::Answer(WPARAM wParam, LPARAM lParam) {
  // Compared as 32 bits because OBJID_CLIENT is negative: on 64-bit Windows it may arrive as
  // 0xFFFFFFFC without sign extension, and the cast makes that -4 again.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT) return DefWindowProcW(window_, WM_GETOBJECT, wParam, lParam);
  const ActiveAccessibility* calls = LoadActiveAccessibility();
  if (!calls) return 0;
  // A failed creation leaves object_ null, so the next request tries again.
  if (!object_) object_ = CalendarAccessible::Create(window_, days_, *calls);
  if (!object_) return 0;
  // The client gets references of its own; the one in object_ stays here until the destructor.
  return calls->lresultFromObject(__uuidof(IAccessible), wParam, object_);
}

void CalendarAccessibility::SelectionChanged() const {
  // No focus event is sent while Focused() is 0, as that id would name the whole calendar.
  if (const int focused = days_.Focused()) NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, focused);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, days_.Selected());
}

void CalendarAccessibility::FocusTaken() const {
  // Reports the selected day as focused without asking Focused(), so call it only once the
  // calendar has the focus.
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, days_.Selected());
}

}  // namespace ostrel::win32
