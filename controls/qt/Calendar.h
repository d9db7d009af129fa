#pragma once

#include <QDate>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string_view>

#include "controls/CalendarLayout.h"
#include "controls/CalendarSelection.h"
#include "controls/DayNames.h"

namespace ostrel::qt {

// The Qt calendar behind TCalendar: draws the grid and hands mouse, keys and size to the neutral rules.
class TCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit TCalendar(QDate date, QWidget* parent = nullptr);

  int Day() const { return selection_.Day(); }
  int Month() const { return selection_.Month(); }
  int Year() const { return selection_.Year(); }
  const MonthGrid& Grid() const { return selection_.Grid(); }

  // Raised, under the guard, exactly when the selected day changes to another day.
  std::function<void()> OnChange;

  // A cell of the 7 x 7 grid; row 0 is the header.
  QRect CellRect(int row, int column) const;
  // The header's name of a column as shown.
  QString DayName(int column) const { return QString::fromStdU16String(dayNames_.at(column)); }

  QSize sizeHint() const override;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);
  // The pane whose text describes the selected day to a screen reader: the day's appointments.
  void DescribeBy(const QPlainTextEdit& pane) { describer_ = &pane; }
  QString SelectedDayDescription() const { return describer_ ? describer_->toPlainText() : QString(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  CalendarLayout Layout() const { return {width(), height(), Direction()}; }
  ReadingDirection Direction() const {
    return layoutDirection() == Qt::RightToLeft ? ReadingDirection::kRightToLeft : ReadingDirection::kLeftToRight;
  }
  void Changed(bool changed);
  void FitTexts();

  CalendarSelection selection_;
  DayNameForms dayNameForms_;
  WeekdayNames dayNames_;
  QFont numberFont_;
  QPointer<const QPlainTextEdit> describer_;
};

}  // namespace ostrel::qt
