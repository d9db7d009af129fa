// The controls driven as a user drives them on Qt: mouse and keys through Qt Test, on the offscreen platform or X.

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "controls/MessageBoxes.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/Calendar.h"
#include "tests/controls/driver/ControlDriver.h"
#include "tests/support/qt/ScriptedModals.h"

namespace ostrel::test {
namespace {

QWidget& WidgetOfControl(TControl& control) { return control.GetNative().Widget(); }

Qt::Key QtKey(CalendarKey key) {
  switch (key) {
    case CalendarKey::kLeft: return Qt::Key_Left;
    case CalendarKey::kRight: return Qt::Key_Right;
    case CalendarKey::kUp: return Qt::Key_Up;
    case CalendarKey::kDown: return Qt::Key_Down;
    case CalendarKey::kHome: return Qt::Key_Home;
    case CalendarKey::kEnd: return Qt::Key_End;
    case CalendarKey::kPageUp: return Qt::Key_PageUp;
    case CalendarKey::kPageDown: return Qt::Key_PageDown;
  }
  // No default label above, so a compiler that checks switches over enums can point out a new
  // CalendarKey. This value serves numbers outside the enumeration.
  return Qt::Key_unknown;
}

WeekdayNames LocaleNames(QLocale::FormatType format) {
  WeekdayNames names;
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    // Qt numbers the days from Monday as 1 to Sunday as 7, while the grid starts with Sunday. So
    // column 0 asks for day 7, column 1 for day 1 (Monday) and column 6 for day 6 (Saturday).
    names[column] = QLocale::system().dayName(column == 0 ? 7 : column, format).toStdU16String();
  }
  return names;
}

}  // namespace

void ProcessEvents() { QCoreApplication::processEvents(); }

// qWaitFor handles events between its checks, for up to 5000 ms, so the condition is called many
// times and should have no side effects.
bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

void MirrorLayout(TControl& control) { WidgetOfControl(control).setLayoutDirection(Qt::RightToLeft); }

void PressMouse(TControl& control, int x, int y) {
  QTest::mousePress(&WidgetOfControl(control), Qt::LeftButton, {}, QPoint(x, y));
}
void ReleaseMouse(TControl& control, int x, int y) {
  QTest::mouseRelease(&WidgetOfControl(control), Qt::LeftButton, {}, QPoint(x, y));
}
void PressKey(TControl& control, CalendarKey key) { QTest::keyClick(&WidgetOfControl(control), QtKey(key)); }
void PressLetterKey(TControl& control) { QTest::keyClick(&WidgetOfControl(control), Qt::Key_A); }

std::uint32_t PixelAt(TControl& control, int x, int y) {
  // grab() renders the widget into a pixmap itself, so nothing has to be read back from the
  // screen. pixel() gives 0xAARRGGBB and the mask drops the alpha: 0xFF336699 becomes 0x336699.
  return WidgetOfControl(control).grab().toImage().pixel(x, y) & 0xFFFFFF;
}

std::uint32_t SystemColour(Colour colour) {
  const QPalette colours = QApplication::palette();
  switch (colour) {
    case Colour::kButtonFace: return colours.color(QPalette::Button).rgb() & 0xFFFFFF;
    case Colour::kWindow: return colours.color(QPalette::Base).rgb() & 0xFFFFFF;
    // The group is named because a palette can hold another highlight for inactive windows;
    // without it the palette's current group would decide.
    case Colour::kHighlight: return colours.color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFF;
  }
  return 0;
}

std::u16string ShownDayName(const TCalendar& calendar, int column) { return calendar.Core().DayName(column); }

DayNameForms LocaleDayNameForms() {
  return {LocaleNames(QLocale::LongFormat), LocaleNames(QLocale::ShortFormat), LocaleNames(QLocale::NarrowFormat)};
}

int TextWidthIn(const TCalendar& calendar, std::u16string_view text) {
  return qt::WidgetOf<qt::CalendarView>(calendar).fontMetrics().horizontalAdvance(
      QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void SetFontPixels(TCalendar& calendar, int pixels) {
  QWidget& widget = WidgetOfControl(calendar);
  QFont font = widget.font();
  // Changes a copy of the widget's present font, so family and weight stay as they were and just
  // the size differs.
  font.setPixelSize(pixels);
  widget.setFont(font);
}

bool ShowAndActivate(TForm& form) {
  form.Show();
  return QTest::qWaitForWindowActive(&qt::WindowOf(form));
}

void ActivateUnshown(TForm& form) {
  // Sets what Qt itself takes for the active window without asking the window system, which is why
  // the form need not be visible.
  QApplication::setActiveWindow(&qt::WindowOf(form));
  ProcessEvents();
}

bool ActivateAnotherAndBack(TForm& form) {
  QWidget other;
  other.show();
  other.activateWindow();
  // On a timeout the early return destroys the other window with its scope, and the form is not
  // asked to take the activation back.
  if (!QTest::qWaitForWindowActive(&other)) return false;
  other.close();
  qt::WindowOf(form).activateWindow();
  return QTest::qWaitForWindowActive(&qt::WindowOf(form));
}

// On a hidden window this just records the state, which takes effect at the next show. Minimize
// differs: showMinimized also makes the window visible.
void StartMinimized(TForm& form) { qt::WindowOf(form).setWindowState(Qt::WindowMinimized); }
void Minimize(TForm& form) { qt::WindowOf(form).showMinimized(); }
void Maximize(TForm& form) { qt::WindowOf(form).showMaximized(); }
void Restore(TForm& form) { qt::WindowOf(form).showNormal(); }
void Close(TForm& form) { qt::WindowOf(form).close(); }
bool Visible(const TForm& form) { return qt::WindowOf(form).isVisible(); }

void ChooseMenuBarItem(TForm& form, int index) { qt::WindowOf(form).menuBar()->actions().at(index)->trigger(); }

void WhileABoxIsOpen(const std::function<void()>& during) {
  // The script has to be in place before InformationBox is called, as that call opens the box and
  // the step runs inside it. Without reject() the box would stay open and the call would not come
  // back.
  testing::ScriptedModals modals{[&](QDialog& box) {
    during();
    box.reject();
  }};
  InformationBox("Ostrel", "A box");
}

void CloseWhenRunning(TForm& form) {
  qt::FormWindow& window = qt::WindowOf(form);
  // A zero timer fires once events are handled, so the close comes after the caller has entered
  // the loop. The window is the timer's context object: if it is destroyed first, the lambda with
  // its reference is not run.
  QTimer::singleShot(0, &window, [&window] { window.close(); });
}

bool ClientAreaReachesTheFrame(const TForm& form) {
  const qt::FormWindow& window = qt::WindowOf(form);
  // QRect::bottom() is the last row inside the rectangle, hence the 1. A client area from y 20
  // with height 280 has its bottom at 299, and 299 + 1 matches a window 300 high.
  return window.ClientArea()->geometry().bottom() + 1 == window.height();
}

}  // namespace ostrel::test
