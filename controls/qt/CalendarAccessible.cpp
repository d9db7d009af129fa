#include "controls/qt/CalendarAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLocale>
#include <QPointer>

#include <map>

#include "controls/qt/Calendar.h"

namespace ostrel::qt {
namespace {

// One day of the month. Children of the table are the days in order, so a day's index is the day less one. The
// selected day is described by the pane that shows its appointments, so a screen reader says them with the day.
class DayCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  DayCell(CalendarView* calendar, int day) : calendar_(calendar), day_(day) {}

  bool isValid() const override { return calendar_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table()->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return table(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const CellBox cell = calendar_->Days().Location(day_);
    return {calendar_->mapToGlobal(QPoint(cell.left, cell.top)), QSize(cell.width, cell.height)};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    const DayStates states = calendar_->Days().States(day_);
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = states.selected;
    state.focused = states.focused;
    state.invisible = !calendar_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return calendar_->Days().States(day_).selected; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return calendar_->Grid().ColumnOf(day_); }
  int rowIndex() const override { return calendar_->Grid().WeekRowOf(day_); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return QAccessible::queryAccessibleInterface(calendar_); }

 private:
  QPointer<CalendarView> calendar_;
  int day_;
};

// The calendar: a panel whose days are laid out as a table of six week rows and seven weekday columns from Sunday.
// Not a table by role: a screen reader reads a whole table row when the focus moves to another row, as it does
// for the records of a list, and here a row is a week, not one record.
class CalendarTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit CalendarTable(CalendarView* calendar) : QAccessibleWidget(calendar, QAccessible::Pane) {}
  ~CalendarTable() override {
    for (const auto& [day, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return Calendar().Days().Count(); }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? Day(index + 1) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [day, id] : cells_) {
      if (QAccessible::accessibleInterface(id) == child) return day - 1;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint point = Calendar().mapFromGlobal(QPoint(x, y));
    const int day = Calendar().Days().DayAt(point.x(), point.y());
    return day ? Day(day) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const int day = Calendar().Days().Focused();
    return day ? Day(day) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const int day = Calendar().Grid().DayAt(row, column);
    return day ? Day(day) : nullptr;
  }
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override { return {Day(Calendar().Day())}; }
  QString columnDescription(int column) const override {
    return QLocale::system().dayName(column == 0 ? 7 : column, QLocale::LongFormat);
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return MonthGrid::kColumns; }
  int rowCount() const override { return MonthGrid::kWeekRows; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  CalendarView& Calendar() const { return *static_cast<CalendarView*>(widget()); }

  // Each day keeps one interface, registered so that assistive technology can hold on to it.
  QAccessibleInterface* Day(int day) const {
    auto found = cells_.find(day);
    if (found == cells_.end()) {
      found = cells_.emplace(day, QAccessible::registerAccessibleInterface(new DayCell(&Calendar(), day))).first;
    }
    return QAccessible::accessibleInterface(found->second);
  }

  mutable std::map<int, QAccessible::Id> cells_;
};

QString DayCell::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return QString::fromStdU16String(calendar_->Days().Name(day_));
    case QAccessible::Description: return QString::fromStdU16String(calendar_->Days().Description(day_));
    default: return {};
  }
}

QAccessibleInterface* CalendarTableFactory(const QString&, QObject* object) {
  auto* calendar = qobject_cast<CalendarView*>(object);
  return calendar != nullptr ? new CalendarTable(calendar) : nullptr;
}

void Announce(CalendarView& calendar, QAccessible::Event type) {
  QAccessibleEvent event(&calendar, type);
  event.setChild(calendar.Day() - 1);
  QAccessible::updateAccessibility(&event);
}

// Told once control returns to the event loop: after Qt has told that the calendar itself has the focus, so the
// reader lands on the day, and after the change handler has filled the pane, so the day's description is its own.
void AnnounceLater(CalendarView& calendar, bool selectionChanged) {
  if (!QAccessible::isActive()) return;
  QMetaObject::invokeMethod(
      &calendar,
      [&calendar, selectionChanged] {
        if (calendar.hasFocus()) Announce(calendar, QAccessible::Focus);
        if (selectionChanged) Announce(calendar, QAccessible::Selection);
      },
      Qt::QueuedConnection);
}

}  // namespace

void InstallCalendarAccessibility() {
  static const bool installed = (QAccessible::installFactory(CalendarTableFactory), true);
  (void)installed;
}

void AnnounceSelectedDay(CalendarView& calendar) { AnnounceLater(calendar, true); }

void AnnounceFocusedDay(CalendarView& calendar) { AnnounceLater(calendar, false); }

}  // namespace ostrel::qt
