#include "controls/Calendar.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "controls/CalendarLayout.h"
#include "controls/CalendarSelection.h"
#include "controls/DayNames.h"
#include "controls/Memo.h"
#include "controls/win32/CalendarAccessible.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

constexpr wchar_t kCalendarClass[] = L"OstrelCalendar";
constexpr COLORREF kSilver = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The locale's names of one form; the system numbers them from Monday.
WeekdayNames LocaleNames(LCTYPE monday) {
  WeekdayNames names;
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    wchar_t name[80] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, monday + (column + 6) % 7, name, static_cast<int>(std::size(name)));
    names[column].assign(name, name + wcslen(name));
  }
  return names;
}

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

TextWidth WidthOn(HDC dc) {
  return [dc](std::u16string_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
}

HFONT ResizedFont(HFONT font, int pixels) {
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  description.lfHeight = -pixels;
  description.lfWidth = 0;
  return CreateFontIndirectW(&description);
}

std::optional<CalendarKey> CalendarKeyOf(WPARAM key) {
  switch (key) {
    case VK_LEFT: return CalendarKey::kLeft;
    case VK_RIGHT: return CalendarKey::kRight;
    case VK_UP: return CalendarKey::kUp;
    case VK_DOWN: return CalendarKey::kDown;
    case VK_HOME: return CalendarKey::kHome;
    case VK_END: return CalendarKey::kEnd;
    case VK_PRIOR: return CalendarKey::kPageUp;
    case VK_NEXT: return CalendarKey::kPageDown;
    default: return std::nullopt;
  }
}

RECT ToRect(const CellBox& cell) { return {cell.left, cell.top, cell.left + cell.width, cell.top + cell.height}; }

CalendarSelection Today() {
  SYSTEMTIME today;
  GetLocalTime(&today);
  return {today.wYear, today.wMonth, today.wDay};
}

}  // namespace

// The calendar's window: the date, the texts fitted to the cells, and the painting.
class CalendarWindow : public TControl::Native, private win32::CalendarAccess {
 public:
  CalendarWindow(HWND window, TCalendar& owner, const CalendarSelection& selection)
      : Native(window),
        owner_(owner),
        selection_(selection),
        dayNameForms_{LocaleNames(LOCALE_SDAYNAME1), LocaleNames(LOCALE_SABBREVDAYNAME1),
                      LocaleNames(LOCALE_SSHORTESTDAYNAME1)},
        dayNames_(dayNameForms_.abbreviated),
        accessibility_(window, *this) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  // The window outlives this part of the control by the base's destructor: what it is sent then is not ours.
  ~CalendarWindow() override {
    SetWindowLongPtrW(Window(), GWLP_USERDATA, 0);
    if (numberFont_) DeleteObject(numberFont_);
  }

  const CalendarSelection& Selection() const override { return selection_; }
  void DescribeBy(HWND pane) { describer_ = pane; }
  const std::u16string& DayName(int column) const { return dayNames_.at(column); }
  POINT CentreOfDay(int day) const {
    const CellBox cell = Layout().CellOfDay(selection_.Grid(), day);
    return {cell.CentreX(), cell.CentreY()};
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  CalendarLayout Layout() const override;
  void SelectDay(int day) override { Changed(selection_.Select(day)); }
  std::wstring SelectedDayDescription() const override;
  void FitTexts();
  void Paint(HDC dc) const;
  void Changed(bool changed);

  TCalendar& owner_;
  CalendarSelection selection_;
  DayNameForms dayNameForms_;
  WeekdayNames dayNames_;
  HFONT font_ = nullptr;
  HFONT numberFont_ = nullptr;
  HWND describer_ = nullptr;  // the pane whose text is the selected day's description
  win32::CalendarAccessibility accessibility_;
};

std::wstring CalendarWindow::SelectedDayDescription() const {
  return describer_ ? win32::WideWindowText(describer_) : std::wstring();
}

namespace {

LRESULT CalendarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* calendar = reinterpret_cast<CalendarWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!calendar) return DefWindowProcW(window, message, wParam, lParam);
  return calendar->Handle(message, wParam, lParam);
}

LRESULT CALLBACK CalendarWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return win32::Guarded(window, message, wParam, lParam, CalendarProcedure);
}

HWND CreateCalendarWindow(const TForm& owner) {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = CalendarWindowProcedure;
    windowClass.hInstance = win32::Instance();
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kCalendarClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
  return CreateWindowExW(0, kCalendarClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                         win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
}

CalendarWindow& WindowOf(const TCalendar& calendar) { return static_cast<CalendarWindow&>(calendar.GetNative()); }

}  // namespace

// Left to right in the window's own pixels: in a mirrored window the system mirrors them, what is drawn and where
// the mouse is, as a right-to-left layout does.
CalendarLayout CalendarWindow::Layout() const {
  RECT client;
  GetClientRect(Window(), &client);
  return {static_cast<int>(client.right), static_cast<int>(client.bottom)};
}

void CalendarWindow::FitTexts() {
  if (!font_) return;
  HDC dc = GetDC(Window());
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  CalendarTexts texts = FitCalendarTexts(dayNameForms_, Layout(), selection_.Grid(),
                                         metrics.tmHeight - metrics.tmInternalLeading, WidthOn(dc));
  dayNames_ = std::move(texts.dayNames);
  SelectObject(dc, old);
  ReleaseDC(Window(), dc);
  if (numberFont_) DeleteObject(numberFont_);
  numberFont_ = ResizedFont(font_, texts.numberPixels);
  InvalidateRect(Window(), nullptr, FALSE);
}

void CalendarWindow::Paint(HDC dc) const {
  RECT client;
  GetClientRect(Window(), &client);
  const CalendarLayout layout = Layout();
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  const RECT header = ToRect(layout.Header());
  FillRect(dc, &header, GetSysColorBrush(COLOR_BTNFACE));

  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  for (const GridLine& line : layout.Lines()) {
    SetDCPenColor(dc, line.header ? kBlack : kSilver);
    MoveToEx(dc, line.x1, line.y1, nullptr);
    LineTo(dc, line.x2 + (line.y1 == line.y2), line.y2 + (line.x1 == line.x2));  // LineTo stops short of its end
  }
  SelectObject(dc, oldPen);

  HGDIOBJ oldFont = font_ ? SelectObject(dc, font_) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    RECT cell = ToRect(layout.Cell(0, column));
    DrawTextW(dc, Wide(dayNames_[column]), -1, &cell, kCentred);
  }
  if (numberFont_) SelectObject(dc, numberFont_);
  const bool focused = GetFocus() == Window();
  for (int day = 1; day <= selection_.Grid().DaysInMonth(); ++day) {
    RECT cell = ToRect(layout.CellOfDay(selection_.Grid(), day));
    const bool selected = day == selection_.Day();
    if (selected) FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring number = std::to_wstring(day);
    DrawTextW(dc, number.c_str(), -1, &cell, kCentred);
    if (selected && focused) DrawFocusRect(dc, &cell);
  }
  if (oldFont) SelectObject(dc, oldFont);
}

void CalendarWindow::Changed(bool changed) {
  if (!changed) return;
  InvalidateRect(Window(), nullptr, FALSE);
  // Told after the change is handled, so that a screen reader finds the new day's appointments in the pane.
  Guard(owner_.OnChange);
  accessibility_.SelectionChanged();
}

LRESULT CalendarWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Window(), &paint);
      Paint(dc);
      EndPaint(Window(), &paint);
      return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_LBUTTONDOWN: SetFocus(Window()); return 0;
    case WM_LBUTTONUP:
      Changed(selection_.Release(Layout(), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
      return 0;
    case WM_KEYDOWN:
      if (const std::optional<CalendarKey> key = CalendarKeyOf(wParam)) {
        Changed(selection_.Press(
            *key, win32::Mirrored(Window()) ? ReadingDirection::kRightToLeft : ReadingDirection::kLeftToRight));
        return 0;
      }
      break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
      InvalidateRect(Window(), nullptr, FALSE);
      accessibility_.FocusTaken();
      return 0;
    case WM_KILLFOCUS: InvalidateRect(Window(), nullptr, FALSE); return 0;
    case WM_GETOBJECT: return accessibility_.Answer(wParam, lParam);
    case WM_SIZE: FitTexts(); return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      FitTexts();
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
  }
  return DefWindowProcW(Window(), message, wParam, lParam);
}

TCalendar::TCalendar(TForm& owner)
    : TControl(owner, std::make_unique<CalendarWindow>(CreateCalendarWindow(owner), *this, Today())) {}
TCalendar::TCalendar(TForm& owner, int year, int month, int day)
    : TControl(owner, std::make_unique<CalendarWindow>(CreateCalendarWindow(owner), *this,
                                                       CalendarSelection(year, month, day))) {}

int TCalendar::Day() const { return WindowOf(*this).Selection().Day(); }
int TCalendar::Month() const { return WindowOf(*this).Selection().Month(); }
int TCalendar::Year() const { return WindowOf(*this).Selection().Year(); }

void TCalendar::DescribeSelectedDayBy(const TMemo& pane) { WindowOf(*this).DescribeBy(pane.GetNative().Window()); }

POINT win32::CentreOfDay(const TCalendar& calendar, int day) { return WindowOf(calendar).CentreOfDay(day); }
std::u16string win32::DayName(const TCalendar& calendar, int column) { return WindowOf(calendar).DayName(column); }

}  // namespace ostrel
