#include "controls/Calendar.h"

#include <algorithm>
#include <array>
#include <string>

#include "controls/MonthGrid.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

constexpr wchar_t kCalendarClass[] = L"OstrelCalendar";
constexpr int kGridRows = MonthGrid::kWeekRows + 1;  // the header and the week rows
constexpr COLORREF kSilver = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The user locale's abbreviated day names, from Sunday.
std::array<std::wstring, MonthGrid::kColumns> ShortDayNamesFromSunday() {
  constexpr std::array<LCTYPE, MonthGrid::kColumns> kNames = {
      LOCALE_SABBREVDAYNAME7, LOCALE_SABBREVDAYNAME1, LOCALE_SABBREVDAYNAME2, LOCALE_SABBREVDAYNAME3,
      LOCALE_SABBREVDAYNAME4, LOCALE_SABBREVDAYNAME5, LOCALE_SABBREVDAYNAME6};
  std::array<std::wstring, MonthGrid::kColumns> names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    wchar_t name[80] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, kNames[i], name, static_cast<int>(std::size(name)));
    names[i] = name;
  }
  return names;
}

SYSTEMTIME Today() {
  SYSTEMTIME today;
  GetLocalTime(&today);
  return today;
}

}  // namespace

// The calendar's window: the date, the grid and the painting.
class CalendarWindow : public TControl::Native {
 public:
  CalendarWindow(HWND window, TCalendar& owner, const SYSTEMTIME& today)
      : Native(window),
        owner_(owner),
        year_(today.wYear),
        month_(today.wMonth),
        day_(today.wDay),
        grid_(year_, month_),
        dayNames_(ShortDayNamesFromSunday()) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  // The window outlives this part of the control by the base's destructor: what it is sent then is not ours.
  ~CalendarWindow() override { SetWindowLongPtrW(Window(), GWLP_USERDATA, 0); }

  int Day() const { return day_; }
  int Month() const { return month_; }
  int Year() const { return year_; }
  POINT CentreOfDay(int day) const {
    const RECT cell = CellRect(grid_.WeekRowOf(day) + 1, grid_.ColumnOf(day));
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  int Pitch() const;
  RECT CellRect(int row, int column) const;
  int DayAtPoint(int x, int y) const;
  int DayForKey(WPARAM key) const;
  void Paint(HDC dc) const;
  void Select(int day);

  TCalendar& owner_;
  int year_;
  int month_;
  int day_;
  MonthGrid grid_;
  std::array<std::wstring, MonthGrid::kColumns> dayNames_;
  HFONT font_ = nullptr;
};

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

// Cells and their 1-pixel lines repeat every Pitch() pixels: 27-pixel cells at the design size of 200 x 200.
int CalendarWindow::Pitch() const {
  RECT client;
  GetClientRect(Window(), &client);
  return std::max(2, (static_cast<int>(std::min(client.right, client.bottom)) - 1) / MonthGrid::kColumns);
}

RECT CalendarWindow::CellRect(int row, int column) const {
  const int pitch = Pitch();
  return {column * pitch + 1, row * pitch + 1, (column + 1) * pitch, (row + 1) * pitch};
}

int CalendarWindow::DayAtPoint(int x, int y) const {
  const int pitch = Pitch();
  if (x < 0 || y < 0) return 0;
  return grid_.DayAt(y / pitch - 1, x / pitch);
}

int CalendarWindow::DayForKey(WPARAM key) const {
  switch (key) {
    case VK_LEFT: return grid_.Step(day_, 0, -1);
    case VK_RIGHT: return grid_.Step(day_, 0, 1);
    case VK_UP: return grid_.Step(day_, -1, 0);
    case VK_DOWN: return grid_.Step(day_, 1, 0);
    case VK_HOME: return grid_.FirstInWeekRow(day_);
    case VK_END: return grid_.LastInWeekRow(day_);
    case VK_PRIOR: return grid_.TopInColumn(day_);
    case VK_NEXT: return grid_.BottomInColumn(day_);
    default: return 0;
  }
}

void CalendarWindow::Paint(HDC dc) const {
  RECT client;
  GetClientRect(Window(), &client);
  const int pitch = Pitch();
  const int gridSize = MonthGrid::kColumns * pitch;
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  const RECT header{0, 0, gridSize + 1, pitch + 1};
  FillRect(dc, &header, GetSysColorBrush(COLOR_BTNFACE));

  const auto line = [dc](int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
  };
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  SetDCPenColor(dc, kSilver);
  for (int i = 0; i <= MonthGrid::kColumns; ++i) line(i * pitch, pitch, i * pitch, gridSize + 1);
  for (int row = 2; row <= kGridRows; ++row) line(0, row * pitch, gridSize + 1, row * pitch);
  SetDCPenColor(dc, kBlack);
  for (int i = 0; i <= MonthGrid::kColumns; ++i) line(i * pitch, 0, i * pitch, pitch + 1);
  line(0, 0, gridSize + 1, 0);
  line(0, pitch, gridSize + 1, pitch);
  SelectObject(dc, oldPen);

  HGDIOBJ oldFont = font_ ? SelectObject(dc, font_) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    RECT cell = CellRect(0, column);
    DrawTextW(dc, dayNames_[column].c_str(), -1, &cell, kCentred);
  }
  const bool focused = GetFocus() == Window();
  for (int day = 1; day <= grid_.DaysInMonth(); ++day) {
    RECT cell = CellRect(grid_.WeekRowOf(day) + 1, grid_.ColumnOf(day));
    const bool selected = day == day_;
    if (selected) FillRect(dc, &cell, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring number = std::to_wstring(day);
    DrawTextW(dc, number.c_str(), -1, &cell, kCentred);
    if (selected && focused) DrawFocusRect(dc, &cell);
  }
  if (oldFont) SelectObject(dc, oldFont);
}

void CalendarWindow::Select(int day) {
  if (day == day_) return;
  day_ = day;
  InvalidateRect(Window(), nullptr, FALSE);
  Guard(owner_.OnChange);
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
      if (const int day = DayAtPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) {
        Select(day);
      }
      return 0;
    case WM_KEYDOWN:
      if (const int day = DayForKey(wParam)) {
        Select(day);
        return 0;
      }
      break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(Window(), nullptr, FALSE); return 0;
    case WM_SETFONT:
      font_ = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(Window(), nullptr, FALSE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
  }
  return DefWindowProcW(Window(), message, wParam, lParam);
}

TCalendar::TCalendar(TForm& owner)
    : TControl(owner, std::make_unique<CalendarWindow>(CreateCalendarWindow(owner), *this, Today())) {}

int TCalendar::Day() const { return WindowOf(*this).Day(); }
int TCalendar::Month() const { return WindowOf(*this).Month(); }
int TCalendar::Year() const { return WindowOf(*this).Year(); }

POINT win32::CentreOfDay(const TCalendar& calendar, int day) { return WindowOf(calendar).CentreOfDay(day); }

}  // namespace ostrel
