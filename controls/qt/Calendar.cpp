#include "controls/qt/Calendar.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "controls/Application.h"
#include "controls/qt/CalendarAccessible.h"
#include "controls/qt/TextCodec.h"

namespace ostrel::qt {
namespace {

constexpr int kGridRows = MonthGrid::kWeekRows + 1;  // the header and the week rows
const QColor kSilver(0xC0, 0xC0, 0xC0);

QStringList DayNamesFromSunday(QLocale::FormatType format) {
  const QLocale locale = QLocale::system();
  QStringList names;
  for (int weekday : {7, 1, 2, 3, 4, 5, 6}) names << locale.dayName(weekday, format);
  return names;
}

// The forms a header can take, longest first: the locale's abbreviated names, those cut to two letters, and the
// locale's narrow names.
std::vector<QStringList> DayNameFormsFromSunday() {
  const QStringList abbreviated = DayNamesFromSunday(QLocale::ShortFormat);
  QStringList twoLetters;
  for (const QString& name : abbreviated) twoLetters << name.left(2);
  return {abbreviated, twoLetters, DayNamesFromSunday(QLocale::NarrowFormat)};
}

bool AllFit(const QStringList& names, const QFontMetrics& metrics, int width) {
  return std::all_of(names.begin(), names.end(),
                     [&](const QString& name) { return metrics.horizontalAdvance(name) <= width; });
}

}  // namespace

TCalendar::TCalendar(QWidget* parent) : TCalendar(QDate::currentDate(), parent) {}

TCalendar::TCalendar(QDate date, QWidget* parent)
    : QWidget(parent),
      year_(date.year()),
      month_(date.month()),
      day_(date.day()),
      grid_(date.year(), date.month()),
      dayNameForms_(DayNameFormsFromSunday()),
      dayNames_(dayNameForms_.front()) {
  InstallCalendarAccessibility();
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TCalendar::sizeHint() const { return {200, 200}; }

// Cells and their 1-pixel lines repeat every Pitch() pixels: 27-pixel cells at the design size of 200 x 200.
int TCalendar::Pitch() const { return std::max(2, (std::min(width(), height()) - 1) / MonthGrid::kColumns); }

QRect TCalendar::CellRect(int row, int column) const {
  const int pitch = Pitch();
  return {column * pitch + 1, row * pitch + 1, pitch - 1, pitch - 1};
}

int TCalendar::DayAtPoint(QPoint point) const {
  const int pitch = Pitch();
  if (point.x() < 0 || point.y() < 0) return 0;
  return grid_.DayAt(point.y() / pitch - 1, point.x() / pitch);
}

void TCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const int pitch = Pitch();
  const int gridSize = MonthGrid::kColumns * pitch;
  painter.fillRect(rect(), colours.color(QPalette::Base));
  painter.fillRect(0, 0, gridSize + 1, pitch + 1, colours.color(QPalette::Button));

  painter.setPen(kSilver);
  for (int i = 0; i <= MonthGrid::kColumns; ++i) painter.drawLine(i * pitch, pitch, i * pitch, gridSize);
  for (int row = 2; row <= kGridRows; ++row) painter.drawLine(0, row * pitch, gridSize, row * pitch);
  painter.setPen(Qt::black);
  for (int i = 0; i <= MonthGrid::kColumns; ++i) painter.drawLine(i * pitch, 0, i * pitch, pitch);
  painter.drawLine(0, 0, gridSize, 0);
  painter.drawLine(0, pitch, gridSize, pitch);

  painter.setPen(colours.color(QPalette::ButtonText));
  for (int column = 0; column < MonthGrid::kColumns; ++column) {
    painter.drawText(CellRect(0, column), Qt::AlignCenter, dayNames_.at(column));
  }
  for (int day = 1; day <= grid_.DaysInMonth(); ++day) {
    const QRect cell = CellRect(grid_.WeekRowOf(day) + 1, grid_.ColumnOf(day));
    const bool selected = day == day_;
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
    if (const int day = DayAtPoint(event->position().toPoint())) Select(day);
  }
  QWidget::mouseReleaseEvent(event);
}

int TCalendar::DayForKey(int key) const {
  switch (key) {
    case Qt::Key_Left: return grid_.Step(day_, 0, -1);
    case Qt::Key_Right: return grid_.Step(day_, 0, 1);
    case Qt::Key_Up: return grid_.Step(day_, -1, 0);
    case Qt::Key_Down: return grid_.Step(day_, 1, 0);
    case Qt::Key_Home: return grid_.FirstInWeekRow(day_);
    case Qt::Key_End: return grid_.LastInWeekRow(day_);
    case Qt::Key_PageUp: return grid_.TopInColumn(day_);
    case Qt::Key_PageDown: return grid_.BottomInColumn(day_);
    default: return 0;
  }
}

void TCalendar::keyPressEvent(QKeyEvent* event) {
  if (const int day = DayForKey(event->key())) {
    Select(day);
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
  FitDayNames();
}

void TCalendar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitDayNames();
}

// Large desktop fonts would cut the names; a shorter form of all seven keeps them whole and alike.
void TCalendar::FitDayNames() {
  const QFontMetrics metrics = fontMetrics();
  const int width = CellRect(0, 0).width();
  const auto fitting = std::find_if(dayNameForms_.begin(), dayNameForms_.end(),
                                    [&](const QStringList& names) { return AllFit(names, metrics, width); });
  dayNames_ = fitting != dayNameForms_.end() ? *fitting : dayNameForms_.back();
  update();
}

void TCalendar::Select(int day) {
  if (day == day_) return;
  day_ = day;
  update();
  AnnounceSelectedDay(*this);
  Guard(OnChange);
}

void TCalendar::SetAccessibleName(std::string_view name) { setAccessibleName(DecodeText(name)); }

}  // namespace ostrel::qt
