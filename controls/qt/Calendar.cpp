#include "controls/qt/Calendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <optional>
#include <utility>

#include "controls/Application.h"
#include "controls/qt/CalendarAccessible.h"
#include "controls/qt/TextCodec.h"

namespace ostrel::qt {
namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

WeekdayNames DayNamesFromSunday(QLocale::FormatType format) {
  const QLocale locale = QLocale::system();
  WeekdayNames names;
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    names[column] = locale.dayName(column == 0 ? Qt::Sunday : column, format).toStdU16String();
  }
  return names;
}

DayNameForms LocaleDayNames() {
  return {DayNamesFromSunday(QLocale::LongFormat), DayNamesFromSunday(QLocale::ShortFormat),
          DayNamesFromSunday(QLocale::NarrowFormat)};
}

TextWidth WidthIn(const QFont& font) {
  return [metrics = QFontMetrics(font)](std::u16string_view text) {
    return metrics.horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
  };
}

QRect ToRect(const CellBox& cell) { return {cell.left, cell.top, cell.width, cell.height}; }

std::optional<CalendarKey> CalendarKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left: return CalendarKey::kLeft;
    case Qt::Key_Right: return CalendarKey::kRight;
    case Qt::Key_Up: return CalendarKey::kUp;
    case Qt::Key_Down: return CalendarKey::kDown;
    case Qt::Key_Home: return CalendarKey::kHome;
    case Qt::Key_End: return CalendarKey::kEnd;
    case Qt::Key_PageUp: return CalendarKey::kPageUp;
    case Qt::Key_PageDown: return CalendarKey::kPageDown;
    default: return std::nullopt;
  }
}

}  // namespace

TCalendar::TCalendar(QDate date, QWidget* parent)
    : QWidget(parent),
      selection_(date.year(), date.month(), date.day()),
      dayNameForms_(LocaleDayNames()),
      dayNames_(dayNameForms_.abbreviated),
      numberFont_(font()) {
  InstallCalendarAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TCalendar::sizeHint() const { return {200, 200}; }

QRect TCalendar::CellRect(int row, int column) const { return ToRect(Layout().Cell(row, column)); }

void TCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const CalendarLayout layout = Layout();
  painter.fillRect(rect(), colours.color(QPalette::Base));
  painter.fillRect(ToRect(layout.Header()), colours.color(QPalette::Button));

  for (const GridLine& line : layout.Lines()) {
    painter.setPen(line.header ? QColor(Qt::black) : kSilver);
    painter.drawLine(line.x1, line.y1, line.x2, line.y2);
  }

  painter.setPen(colours.color(QPalette::ButtonText));
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    painter.drawText(CellRect(0, column), Qt::AlignCenter, DayName(column));
  }
  painter.setFont(numberFont_);
  for (int day = 1; day <= Grid().DaysInMonth(); ++day) {
    const QRect cell = ToRect(layout.CellOfDay(Grid(), day));
    const bool selected = day == Day();
    if (selected) painter.fillRect(cell, colours.color(QPalette::Active, QPalette::Highlight));
    painter.setPen(colours.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(cell, Qt::AlignCenter, QString::number(day));
    if (selected && hasFocus()) {
      painter.setPen(QPen(colours.color(QPalette::Active, QPalette::HighlightedText), 1, Qt::DotLine));
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
  }
}

void TCalendar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const QPoint point = event->position().toPoint();
    Changed(selection_.Release(Layout(), point.x(), point.y()));
  }
  QWidget::mouseReleaseEvent(event);
}

void TCalendar::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<CalendarKey> key = CalendarKeyOf(event->key())) {
    Changed(selection_.Press(*key, Direction()));
    return;
  }
  QWidget::keyPressEvent(event);
}

void TCalendar::focusInEvent(QFocusEvent* event) {
  update();
  AnnounceFocusedDay(*this);
  QWidget::focusInEvent(event);
}

void TCalendar::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

void TCalendar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitTexts();
}

void TCalendar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitTexts();
  if (event->type() == QEvent::LayoutDirectionChange) update();
}

void TCalendar::FitTexts() {
  CalendarTexts texts =
      FitCalendarTexts(dayNameForms_, Layout(), Grid(), QFontInfo(font()).pixelSize(), WidthIn(font()));
  dayNames_ = std::move(texts.dayNames);
  numberFont_ = font();
  numberFont_.setPixelSize(texts.numberPixels);
  update();
}

void TCalendar::Changed(bool changed) {
  if (!changed) return;
  update();
  AnnounceSelectedDay(*this);
  Guard(OnChange);
}

void TCalendar::SetAccessibleName(std::string_view name) { setAccessibleName(DecodeText(name)); }

}  // namespace ostrel::qt
