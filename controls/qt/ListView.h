#pragma once

#include <QTableView>

#include <string>
#include <string_view>
#include <vector>

#include "controls/qt/ListRowsModel.h"

namespace ostrel::qt {

// The report-style list: columns "Date" (100) and "Appointment" (296), grid lines, one selected row that shows
// only while the list has the focus (the list sets its own palette for that), captions not editable, headers
// that do nothing when clicked. Rows are rebuilt in a batch that redraws the list once.
class TListView : public QTableView {
  Q_OBJECT

 public:
  explicit TListView(QWidget* parent = nullptr);

  // A rebuild: BeginUpdate, Clear, AddRow..., EndUpdate, nesting as ListRows says; the view hears of it once.
  void BeginUpdate();
  void Clear();
  void AddRow(std::string caption, std::vector<std::string> subItems);
  void EndUpdate();

  // Widths read back as given and show by ListRows::ShownWidths.
  void SetColumnWidth(int column, int width);
  int ColumnWidth(int column) const { return rows_.ColumnWidth(column); }

  int RowCount() const { return rows_.Count(); }
  const std::string& Caption(int row) const { return rows_.At(row).caption; }
  const std::vector<std::string>& SubItems(int row) const { return rows_.At(row).subItems; }
  // The text a cell shows.
  QString CellText(int row, int column) const;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void updateGeometries() override;

 private:
  void Refresh();
  void FitRowHeightToFont();
  void ShowColumnWidths();
  int WidestCaption() const;
  int VerticalBarWidth() const;
  void ShowSelection(bool shown);

  ListRows rows_;
  ListRowsModel model_{rows_, this};
  int widestCaption_ = 0;
  bool wasVisible_ = false;
};

}  // namespace ostrel::qt
