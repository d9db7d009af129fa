#pragma once

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

#include "controls/MonthGrid.h"

namespace ostrel::qt {

// The month calendar: a header row of the locale's abbreviated day names and six week rows from Sunday. It
// holds the date it was created on and offers no way to another month; the user moves the selected day with
// the mouse (taken on release) and the arrow keys, Home, End, Page Up and Page Down.
class TCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit TCalendar(QWidget* parent = nullptr);  // today's local date
  explicit TCalendar(QDate date, QWidget* parent = nullptr);

  int Day() const { return day_; }
  int Month() const { return month_; }
  int Year() const { return year_; }
  const MonthGrid& Grid() const { return grid_; }

  // Raised, under the guard, exactly when the selected day changes to another day.
  std::function<void()> OnChange;

  // A cell of the 7 x 7 grid; row 0 is the header.
  QRect CellRect(int row, int column) const;
  // The header's name of a column as shown: the locale's abbreviated name, or a shorter form of it where the
  // font is too large for the cells.
  QString DayName(int column) const { return dayNames_.at(column); }

  QSize sizeHint() const override;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int Pitch() const;
  int DayAtPoint(QPoint point) const;
  int DayForKey(int key) const;
  void Select(int day);
  void FitDayNames();

  int year_;
  int month_;
  int day_;
  MonthGrid grid_;
  std::vector<QStringList> dayNameForms_;  // longest first
  QStringList dayNames_;
};

}  // namespace ostrel::qt
