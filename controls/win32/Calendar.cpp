/*
 * Hosts the calendar core in a window of its own. Messages reach the core as keys, mouse releases
 * and text measurements; the core answers with a list of paint steps, drawn here with GDI, and
 * calls back through CalendarPort for layout, focus, repaints and dates. The window is created
 * first, then its CalendarWindow is tied to it through the user data, and a peer owns that object
 * for the control. A change of size or font must refit the texts before the next paint.
 */
#include "controls/Calendar.h"

#include <array>
#include <optional>
#include <string>

#include "controls/AccessibleDays.h"
#include "controls/CalendarCore.h"
#include "controls/Memo.h"
#include "controls/win32/CalendarAccessible.h"
#include "controls/win32/Native.h"

namespace ostrel {
namespace {

constexpr wchar_t kCalendarClass[] = L"OstrelCalendar";

DayNameForms LocaleDayNames() {
  return DayNameFormsOf([](DayNameForm form, int fromMonday) {
    // Indexed by DayNameForm, so the order must match its values. The locale constants of a form
    // run on from Monday: LOCALE_SDAYNAME1 with fromMonday 2 gives LOCALE_SDAYNAME3, Wednesday.
    static constexpr LCTYPE kMondays[] = {LOCALE_SDAYNAME1, LOCALE_SABBREVDAYNAME1, LOCALE_SSHORTESTDAYNAME1};
    // Zeroed, so a failed look-up yields an empty name.
    wchar_t name[80] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, kMondays[static_cast<int>(form)] + fromMonday, name,
                    static_cast<int>(std::size(name)));
    return std::u16string(name, name + wcslen(name));
  });
}

// On Windows wchar_t has 16 bits like char16_t. The pointer is good only while the text lives.
const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// Measures with the font selected at the time of the call, so the function must not be used after
// the DC is released.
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
  // A negative height asks for the character height, without internal leading, which is how
  // FitTexts measures too. Width 0 lets the system pick the one that suits the height.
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

// Right and bottom lie just outside the cell: left 10 and width 20 give right 30, where a
// neighbour can begin without overlap.
RECT ToRect(const CellBox& cell) { return {cell.left, cell.top, cell.left + cell.width, cell.top + cell.height}; }

// Asked of the system at each paint, so a changed colour scheme shows at the next one.
COLORREF ColourOf(CalendarColour colour) {
  switch (colour) {
    case CalendarColour::kWindow: return GetSysColor(COLOR_WINDOW);
    case CalendarColour::kButtonFace: return GetSysColor(COLOR_BTNFACE);
    case CalendarColour::kButtonText: return GetSysColor(COLOR_BTNTEXT);
    case CalendarColour::kWindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case CalendarColour::kHighlight: return GetSysColor(COLOR_HIGHLIGHT);
    case CalendarColour::kHighlightText: return GetSysColor(COLOR_HIGHLIGHTTEXT);
  }
  return {};
}

CalendarSelection Today() {
  SYSTEMTIME today;
  GetLocalTime(&today);
  return {today.wYear, today.wMonth, today.wDay};
}

}  // namespace

// The calendar's window: paints the neutral core's picture with GDI and hands it mouse, keys, size and font.
class CalendarWindow : public TControl::Native, private CalendarPort {
 public:
  CalendarWindow(HWND window, const CalendarSelection& selection)
      : Native(window), core_(selection, LocaleDayNames(), *this), days_(core_), accessibility_(window, days_) {
    // Last, so messages find the object only once its members are built.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  // The window outlives this part of the control by the base's destructor: what it is sent then is not ours.
  ~CalendarWindow() override {
    SetWindowLongPtrW(Window(), GWLP_USERDATA, 0);
    // Only the number font is made here; font_ belongs to whoever sent WM_SETFONT.
    if (numberFont_) DeleteObject(numberFont_);
  }

  CalendarCore& Core() { return core_; }
  void DescribeBy(HWND pane) { describer_ = pane; }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  CalendarLayout Layout() const override;
  ReadingDirection Direction() const override {
    return win32::Mirrored(Window()) ? ReadingDirection::kRightToLeft : ReadingDirection::kLeftToRight;
  }
  bool Focused() const override { return GetFocus() == Window(); }
  void Repaint() override { InvalidateRect(Window(), nullptr, FALSE); }
  void AnnounceSelection() override { accessibility_.SelectionChanged(); }
  std::u16string LongDate(int year, int month, int day, int weekday) const override;
  std::u16string SelectedDayDescription() const override;
  void FitTexts();
  void Paint(HDC dc) const;
  HFONT FontOf(CalendarFont font) const { return font == CalendarFont::kNumbers && numberFont_ ? numberFont_ : font_; }

  // The order of these members matters: days_ is built on core_, and accessibility_ on days_.
  CalendarCore core_;
  AccessibleDays days_;
  HFONT font_ = nullptr;
  // Null until a font has been set and fitted; numbers are drawn in font_ until then.
  HFONT numberFont_ = nullptr;
  HWND describer_ = nullptr;  // the pane whose text is the selected day's description
  win32::CalendarAccessibility accessibility_;
};

std::u16string CalendarWindow::LongDate(int year, int month, int day, int weekday) const {
  SYSTEMTIME date{};
  date.wYear = static_cast<WORD>(year);
  date.wMonth = static_cast<WORD>(month);
  date.wDay = static_cast<WORD>(day);
  date.wDayOfWeek = static_cast<WORD>(weekday);
  wchar_t text[128] = {};
  GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &date, nullptr, text, static_cast<int>(std::size(text)),
                  nullptr);
  return {text, text + wcslen(text)};
}

std::u16string CalendarWindow::SelectedDayDescription() const {
  // Read from the pane at each request, so the description follows its current text; empty until
  // DescribeBy has named a pane.
  if (!describer_) return {};
  const std::wstring text = win32::WideWindowText(describer_);
  return {text.begin(), text.end()};
}

namespace {

LRESULT CalendarProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* calendar = reinterpret_cast<CalendarWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // No object is tied yet while the window is being created, and none any more once its destructor
  // has begun.
  if (!calendar) return DefWindowProcW(window, message, wParam, lParam);
  return calendar->Handle(message, wParam, lParam);
}

LRESULT CALLBACK CalendarWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return win32::Guarded(window, message, wParam, lParam, CalendarProcedure);
}

HWND CreateCalendarWindow(const TForm& owner) {
  win32::RegisterWindowClass(
      {.name = kCalendarClass, .procedure = CalendarWindowProcedure, .style = CS_HREDRAW | CS_VREDRAW});
  // Of no size until the control is placed. WS_TABSTOP lets the Tab key reach it.
  return CreateWindowExW(0, kCalendarClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0,
                         win32::FormWindow(owner), nullptr, win32::Instance(), nullptr);
}

// The calendar's peer: its window, placed as any control's, and the window's core.
class CalendarWindowPeer : public win32::PeerWindow<CalendarPeer> {
 public:
  // Takes the window.
  explicit CalendarWindowPeer(CalendarWindow* window)
      : PeerWindow(std::unique_ptr<TControl::Native>(window)), window_(*window) {}

  CalendarCore& Core() override { return window_.Core(); }
  const CalendarCore& Core() const override { return window_.Core(); }
  void DescribeBy(const TMemo& pane) override { window_.DescribeBy(pane.GetNative().Window()); }

 private:
  // Stays valid as long as the base holds the window it was given.
  CalendarWindow& window_;
};

std::unique_ptr<CalendarWindowPeer> CalendarOn(const TForm& owner, const CalendarSelection& selection) {
  return std::make_unique<CalendarWindowPeer>(new CalendarWindow(CreateCalendarWindow(owner), selection));
}

}  // namespace

// Left to right in the window's own pixels: in a mirrored window the system mirrors them, what is drawn and where
// the mouse is, as a right-to-left layout does.
CalendarLayout CalendarWindow::Layout() const {
  RECT client;
  GetClientRect(Window(), &client);
  return {static_cast<int>(client.right), static_cast<int>(client.bottom)};
}

void CalendarWindow::FitTexts() {
  // A WM_SIZE can come before the first WM_SETFONT; there is nothing to measure with then.
  if (!font_) return;
  HDC dc = GetDC(Window());
  HGDIOBJ old = SelectObject(dc, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The height passed is that of the characters: a tmHeight of 16 with 3 of internal leading gives
  // 13.
  core_.FitTexts(metrics.tmHeight - metrics.tmInternalLeading, WidthOn(dc));
  SelectObject(dc, old);
  ReleaseDC(Window(), dc);
  if (numberFont_) DeleteObject(numberFont_);
  // Only after the core has fitted the texts, since NumberPixels is read from it.
  numberFont_ = ResizedFont(font_, core_.NumberPixels());
}

void CalendarWindow::Paint(HDC dc) const {
  // The stock pen and brush are recoloured for each step, so no GDI object has to be made or
  // deleted while painting.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(DC_PEN));
  HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
  SetBkMode(dc, TRANSPARENT);
  // Drawn in the order given, so a later step covers an earlier one.
  for (const PaintStep& step : core_.Picture()) {
    RECT box = ToRect(step.box);
    const COLORREF colour = ColourOf(step.colour);
    switch (step.kind) {
      case PaintStep::Kind::kFill:
        SetDCBrushColor(dc, colour);
        FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        break;
      case PaintStep::Kind::kLine: {
        const GridLine& line = step.line;
        SetDCPenColor(dc, RGB(step.lineColour.red, step.lineColour.green, step.lineColour.blue));
        MoveToEx(dc, line.x1, line.y1, nullptr);
        // A horizontal line from x 0 to 10 is drawn to 11, and so includes pixel 10; a vertical
        // one gets the extra pixel in y.
        LineTo(dc, line.x2 + (line.y1 == line.y2), line.y2 + (line.x1 == line.x2));  // LineTo stops short of its end
        break;
      }
      case PaintStep::Kind::kText:
        if (HFONT font = FontOf(step.font)) SelectObject(dc, font);
        SetTextColor(dc, colour);
        DrawTextW(dc, Wide(step.text), -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        break;
      case PaintStep::Kind::kFocusFrame: DrawFocusRect(dc, &box); break;
    }
  }
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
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
    // The words are read as signed, so 0xFFFB is -5, a point left of or above the window, and not
    // 65531.
    case WM_LBUTTONUP: core_.Release(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return 0;
    case WM_KEYDOWN:
      if (const std::optional<CalendarKey> key = CalendarKeyOf(wParam)) {
        core_.Press(*key);
        return 0;
      }
      // Keys the calendar has no use for go on to the system's default handling.
      break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_SETFOCUS:
      // The picture depends on the focus, which the core asks for through Focused.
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

// Without a date given, the calendar opens on the computer's local day.
TCalendar::TCalendar(TForm& owner) : TControl(owner, CalendarOn(owner, Today())) { Listen(); }
TCalendar::TCalendar(TForm& owner, int year, int month, int day)
    : TControl(owner, CalendarOn(owner, CalendarSelection(year, month, day))) {
  Listen();
}

}  // namespace ostrel
