/*
 * Declares one object with three parts: the widget Qt sends events to, the peer a neutral control
 * owns, and the port its core calls back for size, direction, focus and texts. The date lives only
 * in core_; the accessors and days_ read it from there. The port is inherited privately, so its
 * calls are reached through the reference the constructor hands to the core.
 */
#pragma once

#include <QDate>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <string>
#include <string_view>

#include "controls/AccessibleDays.h"
#include "controls/Calendar.h"
#include "controls/CalendarCore.h"
#include "controls/qt/Bridge.h"

namespace ostrel::qt {

// The Qt calendar behind CalendarView: paints the neutral core's picture with QPainter and hands it mouse, keys, size
// and font.
class CalendarView : public QWidget, public CalendarPeer, private CalendarPort {
  Q_OBJECT

 public:
  explicit CalendarView(QDate date, QWidget* parent = nullptr);

  int Day() const { return core_.Selection().Day(); }
  int Month() const { return core_.Selection().Month(); }
  int Year() const { return core_.Selection().Year(); }
  const MonthGrid& Grid() const { return core_.Selection().Grid(); }
  CalendarCore& Core() override { return core_; }
  const CalendarCore& Core() const override { return core_; }
  AccessibleDays& Days() { return days_; }

  ostrel::TControl::Native& GetNative() override { return native_; }
  void Place(int left, int top, int width, int height) override;
  void DescribeBy(const ostrel::TMemo& pane) override;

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
  // Read from the widget at each call, so the core gets the current size and direction without
  // being told of a change.
  CalendarLayout Layout() const override { return {width(), height(), Direction()}; }
  ReadingDirection Direction() const override {
    return layoutDirection() == Qt::RightToLeft ? ReadingDirection::kRightToLeft : ReadingDirection::kLeftToRight;
  }
  bool Focused() const override { return hasFocus(); }
  void Repaint() override { update(); }
  void AnnounceSelection() override;
  std::u16string LongDate(int year, int month, int day, int weekday) const override;
  std::u16string SelectedDayDescription() const override;
  void FitTexts();

  CalendarCore core_;
  // Must stay declared after core_: members are built in this order, and days_ is constructed from
  // the core.
  AccessibleDays days_;
  // Becomes null by itself when the pane is destroyed; the description is then empty.
  QPointer<const QPlainTextEdit> describer_;
  ostrel::TControl::Native native_{this};
};

}  // namespace ostrel::qt
