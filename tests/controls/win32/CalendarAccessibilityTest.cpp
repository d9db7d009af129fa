// What a screen reader gets of the window through Active Accessibility: asked as a client asks, through the
// window's accessible object and a WinEvent hook, in-process.

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <oleacc.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controls/Application.h"
#include "controls/Calendar.h"
#include "controls/Form.h"
#include "controls/ListView.h"
#include "controls/Memo.h"
#include "controls/win32/Native.h"
#include "controls/win32/SystemButtonCaptions.h"
#include "tests/support/win32/ModalAnswerer.h"

namespace ostrel {
namespace {

VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// An IAccessible a client holds, released at the end.
struct Accessible {
  IAccessible* object = nullptr;
  ~Accessible() {
    if (object) object->Release();
  }
  IAccessible* operator->() const { return object; }
};

void Open(HWND window, Accessible& accessible, LONG object = OBJID_CLIENT) {
  EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&accessible.object)),
            S_OK);
}

// A text the object gives of a child, or "<none>".
std::wstring Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible* object, long child) {
  BSTR got = nullptr;
  if ((object->*get)(Child(child), &got) != S_OK || !got) return L"<none>";
  std::wstring text(got);
  SysFreeString(got);
  return text;
}

std::wstring Name(IAccessible* object, long child) { return Text(&IAccessible::get_accName, object, child); }
std::wstring Description(IAccessible* object, long child) {
  return Text(&IAccessible::get_accDescription, object, child);
}

long Number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible* object, long child) {
  VARIANT value;
  VariantInit(&value);
  if ((object->*get)(Child(child), &value) != S_OK || value.vt != VT_I4) return -1;
  return value.lVal;
}

long State(IAccessible* object, long day) { return Number(&IAccessible::get_accState, object, day); }
long Role(IAccessible* object, long day) { return Number(&IAccessible::get_accRole, object, day); }

// The child a result names: a day, 0 for the object itself, -1 for none.
long ChildIn(const VARIANT& result) { return result.vt == VT_I4 ? result.lVal : -1; }

std::wstring LongDate(int year, int month, int day) {
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &date, nullptr, text, static_cast<int>(std::size(text)),
                  nullptr);
  return text;
}

struct WinEvent {
  DWORD event;
  long child;
  bool operator==(const WinEvent&) const = default;
};

std::vector<WinEvent>* recorded = nullptr;
HWND recordedWindow = nullptr;

void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (recorded && window == recordedWindow && object == OBJID_CLIENT) recorded->push_back({event, child});
}

std::vector<HWND>* focusedWindows = nullptr;

void CALLBACK RecordFocus(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  if (focusedWindows) focusedWindows->push_back(window);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  return name;
}

// The focus and selection events the calendar raises while it lives, as an out-of-context client gets them.
class EventRecorder {
 public:
  explicit EventRecorder(HWND window)
      : hook_(SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, Record, GetCurrentProcessId(), 0,
                              WINEVENT_OUTOFCONTEXT)) {
    recorded = &events_;
    recordedWindow = window;
  }
  ~EventRecorder() {
    UnhookWinEvent(hook_);
    recorded = nullptr;
  }
  bool Hooked() const { return hook_ != nullptr; }
  // What came until the events stop.
  std::vector<WinEvent> Take() {
    for (int round = 0; round < 20; ++round) {
      test::ProcessMessages();
      Sleep(10);
    }
    return std::exchange(events_, {});
  }

 private:
  HWINEVENTHOOK hook_;
  std::vector<WinEvent> events_;
};

// The main window's three named controls, shown; the calendar on 15 December 2026, a Tuesday, whose month starts
// on a Tuesday and has 31 days.
class WindowAccessibilityTest : public ::testing::Test {
 protected:
  WindowAccessibilityTest()
      : form_(std::make_unique<TForm>()),
        calendar_(*new TCalendar(*form_, 2026, 12, 15)),
        memo_(*new TMemo(*form_)),
        list_(*new TListView(*form_)) {
    calendar_.SetBounds(0, 0, 200, 200);
    memo_.SetBounds(200, 0, 200, 200);
    list_.SetBounds(0, 200, 400, 200);
    calendar_.SetAccessibleName("Calendar");
    memo_.SetAccessibleName("Appointments of the day");
    list_.SetAccessibleName("Appointments of the month");
    calendar_.OnChange = [this] { ++changes_; };
    ShowWindow(win32::FormWindow(*form_), SW_SHOW);
    test::ProcessMessages();
  }

  HWND CalendarWindow() const { return calendar_.GetNative().Window(); }
  void FocusCalendar() {
    SetForegroundWindow(win32::FormWindow(*form_));
    SetFocus(CalendarWindow());
    test::ProcessMessages();
  }
  void PressRight() {
    SendMessageW(CalendarWindow(), WM_KEYDOWN, VK_RIGHT, 1);
    SendMessageW(CalendarWindow(), WM_KEYUP, VK_RIGHT, 0xC0000001);
  }

  TApplication application_;  // starts COM for the thread
  std::unique_ptr<TForm> form_;
  TCalendar& calendar_;  // the form's, as are the others
  TMemo& memo_;
  TListView& list_;
  int changes_ = 0;
};

TEST_F(WindowAccessibilityTest, EveryDayIsAListItemNamedWithItsFullDate) {
  Accessible calendar;
  ASSERT_NO_FATAL_FAILURE(Open(CalendarWindow(), calendar));
  ASSERT_TRUE(calendar.object);
  long count = 0;
  ASSERT_EQ(calendar->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 31);
  EXPECT_EQ(Name(calendar.object, CHILDID_SELF), L"Calendar");
  EXPECT_EQ(Role(calendar.object, CHILDID_SELF), ROLE_SYSTEM_LIST);
  std::set<std::wstring> names;
  for (long day = 1; day <= 31; ++day) {
    const std::wstring name = Name(calendar.object, day);
    EXPECT_EQ(name, LongDate(2026, 12, static_cast<int>(day))) << day;
    EXPECT_NE(name.find(std::to_wstring(day)), std::wstring::npos) << day;
    EXPECT_NE(name.find(L"2026"), std::wstring::npos) << day;
    EXPECT_EQ(Role(calendar.object, day), ROLE_SYSTEM_LISTITEM) << day;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 31u);
  if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH) {
    EXPECT_EQ(Name(calendar.object, 15).find(L"Tuesday"), 0u);
  }
  EXPECT_EQ(Name(calendar.object, 32), L"<none>");
}

TEST_F(WindowAccessibilityTest, TheSelectedDayIsSelectedAndFocusedWhileTheCalendarHasTheFocus) {
  Accessible calendar;
  ASSERT_NO_FATAL_FAILURE(Open(CalendarWindow(), calendar));
  ASSERT_TRUE(calendar.object);
  constexpr long kChoosable = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  SetFocus(memo_.GetNative().Window());
  EXPECT_EQ(State(calendar.object, 15), kChoosable | STATE_SYSTEM_SELECTED);
  EXPECT_EQ(State(calendar.object, 14), kChoosable);
  VARIANT focus;
  EXPECT_EQ(calendar->get_accFocus(&focus), S_FALSE);

  FocusCalendar();
  EXPECT_EQ(State(calendar.object, 15), kChoosable | STATE_SYSTEM_SELECTED | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(State(calendar.object, 16), kChoosable);
  ASSERT_EQ(calendar->get_accFocus(&focus), S_OK);
  EXPECT_EQ(ChildIn(focus), 15);
  VARIANT selection;
  ASSERT_EQ(calendar->get_accSelection(&selection), S_OK);
  EXPECT_EQ(ChildIn(selection), 15);
}

TEST_F(WindowAccessibilityTest, AKeyRaisesFocusAndSelectionOnTheNewDayOnce) {
  FocusCalendar();
  EventRecorder events(CalendarWindow());
  ASSERT_TRUE(events.Hooked());
  PressRight();
  EXPECT_EQ(events.Take(), (std::vector<WinEvent>{{EVENT_OBJECT_FOCUS, 16}, {EVENT_OBJECT_SELECTION, 16}}));
  EXPECT_EQ(changes_, 1);

  SetFocus(memo_.GetNative().Window());
  events.Take();
  FocusCalendar();
  const std::vector<WinEvent> focusing = events.Take();
  ASSERT_FALSE(focusing.empty());
  EXPECT_EQ(focusing.back(), (WinEvent{EVENT_OBJECT_FOCUS, 16}));  // after the system's for the window itself
}

TEST_F(WindowAccessibilityTest, SelectAndTheDefaultActionTakeTheDayAsAClickDoes) {
  Accessible calendar;
  ASSERT_NO_FATAL_FAILURE(Open(CalendarWindow(), calendar));
  ASSERT_TRUE(calendar.object);
  SetFocus(memo_.GetNative().Window());
  EventRecorder events(CalendarWindow());
  EXPECT_EQ(calendar->accSelect(SELFLAG_TAKESELECTION, Child(20)), S_OK);
  EXPECT_EQ(calendar_.Day(), 20);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(events.Take(), (std::vector<WinEvent>{{EVENT_OBJECT_SELECTION, 20}}));
  EXPECT_EQ(calendar->accSelect(SELFLAG_TAKESELECTION, Child(20)), S_OK);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(calendar->accSelect(SELFLAG_ADDSELECTION, Child(3)), E_INVALIDARG);
  EXPECT_EQ(calendar->accSelect(SELFLAG_TAKESELECTION, Child(32)), E_INVALIDARG);
  EXPECT_EQ(calendar_.Day(), 20);

  EXPECT_EQ(calendar->accDoDefaultAction(Child(3)), S_OK);
  EXPECT_EQ(calendar_.Day(), 3);
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(GetFocus(), CalendarWindow());
  EXPECT_EQ(State(calendar.object, 3) & STATE_SYSTEM_FOCUSED, STATE_SYSTEM_FOCUSED);
}

TEST_F(WindowAccessibilityTest, EachDaysPlaceHitsThatDayAndMovesFollowTheGrid) {
  Accessible calendar;
  ASSERT_NO_FATAL_FAILURE(Open(CalendarWindow(), calendar));
  ASSERT_TRUE(calendar.object);
  RECT window;
  GetWindowRect(CalendarWindow(), &window);
  for (long day = 1; day <= 31; ++day) {
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(calendar->accLocation(&left, &top, &width, &height, Child(day)), S_OK);
    EXPECT_GT(width, 0);
    EXPECT_GE(left, window.left);
    EXPECT_LE(left + width, window.right);
    VARIANT hit;
    ASSERT_EQ(calendar->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
    EXPECT_EQ(ChildIn(hit), day);
  }
  VARIANT hit;
  ASSERT_EQ(calendar->accHitTest(window.left + 10, window.top + 10, &hit), S_OK);  // the header
  EXPECT_EQ(ChildIn(hit), CHILDID_SELF);
  EXPECT_EQ(calendar->accHitTest(window.left - 10, window.top + 10, &hit), S_FALSE);

  struct Move {
    long from;
    long direction;
    long to;  // -1: nowhere
  };
  for (const Move& move :
       {Move{15, NAVDIR_NEXT, 16}, Move{1, NAVDIR_PREVIOUS, -1}, Move{31, NAVDIR_NEXT, -1}, Move{15, NAVDIR_DOWN, 22},
        Move{15, NAVDIR_UP, 8}, Move{3, NAVDIR_UP, -1}, Move{13, NAVDIR_LEFT, -1}, Move{13, NAVDIR_RIGHT, 14},
        Move{CHILDID_SELF, NAVDIR_FIRSTCHILD, 1}, Move{CHILDID_SELF, NAVDIR_LASTCHILD, 31}}) {
    VARIANT end;
    calendar->accNavigate(move.direction, Child(move.from), &end);
    EXPECT_EQ(ChildIn(end), move.to) << move.from << " " << move.direction;
  }
}

// A screen reader says the selected day's appointments with it, without the user leaving the calendar.
TEST_F(WindowAccessibilityTest, TheSelectedDayIsDescribedByThePanesText) {
  calendar_.DescribeSelectedDayBy(memo_);
  memo_.SetText("Dentist 10:00\r\nCall Ann");
  Accessible calendar;
  Open(CalendarWindow(), calendar);
  EXPECT_EQ(Description(calendar.object, 15), L"Dentist 10:00\r\nCall Ann");
  EXPECT_EQ(Description(calendar.object, 16), L"<none>");
  FocusCalendar();
  PressRight();
  memo_.SetText("No appointment !!!!");
  EXPECT_EQ(Description(calendar.object, 16), L"No appointment !!!!");
  EXPECT_EQ(Description(calendar.object, 15), L"<none>");
}

TEST_F(WindowAccessibilityTest, APaneAndListAreNamedForAScreenReader) {
  Accessible memo;
  Open(memo_.GetNative().Window(), memo);
  EXPECT_EQ(Name(memo.object, CHILDID_SELF), L"Appointments of the day");
  // Windows' own proxy names an edit by the static text just before it in the window order, which Wine's lacks.
  const HWND label = GetWindow(memo_.GetNative().Window(), GW_HWNDPREV);
  wchar_t text[64] = {};
  GetWindowTextW(label, text, static_cast<int>(std::size(text)));
  EXPECT_EQ(ClassOf(label), L"Static");
  EXPECT_EQ(std::wstring(text), L"Appointments of the day");
  Accessible list;
  Open(list_.GetNative().Window(), list);
  EXPECT_EQ(Name(list.object, CHILDID_SELF), L"Appointments of the month");
}

// Wine's oleacc has no proxies of the standard controls, and Wine's list raises no event for its focused row: what
// Windows' own proxy reads of the list (its columns' titles, the focused row as the focused child, which the list
// announces as it takes the focus) is checked through the list's window.
TEST_F(WindowAccessibilityTest, TabIntoTheListFocusesItsFirstRowForAScreenReader) {
  list_.AddRow("3-12-2026", {"lunch"});
  list_.AddRow("4-12-2026", {"gym"});
  const HWND list = list_.GetNative().Window();
  for (const auto& [column, title] : {std::pair{0, L"Date"}, std::pair{1, L"Appointment"}}) {
    wchar_t text[32] = {};
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT;
    header.pszText = text;
    header.cchTextMax = static_cast<int>(std::size(text));
    ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&header)));
    EXPECT_EQ(std::wstring(text), title);
  }
  FocusCalendar();
  SetFocus(list);
  test::ProcessMessages();
  EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 0);
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_SELECTED), LVIS_SELECTED);
}

// The system's own OK and Cancel are read from a message box that is never active and never takes the focus: a
// screen reader heard its button, then the hidden application window taking the activation it left, before the
// first folder dialog of a run.
TEST_F(WindowAccessibilityTest, TheSystemsCaptionsAreReadWithoutAFocusAScreenReaderHears) {
  FocusCalendar();
  std::vector<HWND> focused;
  focusedWindows = &focused;
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, RecordFocus,
                                             GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  EXPECT_FALSE(win32::ReadSystemOkCancelCaptions().ok.empty());
  for (int round = 0; round < 20; ++round) {
    test::ProcessMessages();
    Sleep(10);
  }
  UnhookWinEvent(hook);
  focusedWindows = nullptr;
  std::vector<std::wstring> classes;
  for (HWND window : focused) classes.push_back(ClassOf(window));
  EXPECT_EQ(classes, std::vector<std::wstring>{});
  EXPECT_EQ(GetActiveWindow(), win32::FormWindow(*form_));
  EXPECT_EQ(GetFocus(), CalendarWindow());
}

// The application's window is shown for its taskbar button alone, of no size; the form is what a user sees.
TEST_F(WindowAccessibilityTest, TheApplicationsOwnWindowIsNoObjectAScreenReaderOffers) {
  win32::ShowApplication(false);
  test::ProcessMessages();
  const HWND application = win32::ApplicationWindow();
  ASSERT_TRUE(IsWindowVisible(application));
  for (const LONG object : {OBJID_CLIENT, OBJID_WINDOW}) {
    Accessible unseen;
    ASSERT_NO_FATAL_FAILURE(Open(application, unseen, object));
    EXPECT_EQ(State(unseen.object, CHILDID_SELF) & STATE_SYSTEM_INVISIBLE, STATE_SYSTEM_INVISIBLE) << object;
  }
  // Wine's object for a whole window calls every window invisible: only the client is told apart there.
  Accessible form;
  ASSERT_NO_FATAL_FAILURE(Open(win32::FormWindow(*form_), form));
  EXPECT_EQ(State(form.object, CHILDID_SELF) & STATE_SYSTEM_INVISIBLE, 0);
}

TEST_F(WindowAccessibilityTest, AClientHoldingTheCalendarAfterTheWindowIsGoneGetsAnErrorNotACrash) {
  Accessible calendar;
  ASSERT_NO_FATAL_FAILURE(Open(CalendarWindow(), calendar));
  ASSERT_TRUE(calendar.object);
  form_.reset();
  BSTR name = nullptr;
  EXPECT_TRUE(FAILED(calendar->get_accName(Child(15), &name)));
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(calendar->accSelect(SELFLAG_TAKESELECTION, Child(20)), RPC_E_DISCONNECTED);
}

}  // namespace
}  // namespace ostrel
