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

  // A rebuild: BeginUpdate, Clear, AddRow..., EndUpdate. The list is hidden and tells its view nothing until
  // the matching EndUpdate, which shows it again. Calls nest.
  void BeginUpdate();
  void Clear();
  void AddRow(std::string caption, std::vector<std::string> subItems);
  void EndUpdate();

  // Widths are taken as given; a negative width shows the column with no width and reads back as given. Only
  // where the font is too large for a caption does the "Date" column show wider, and the next one narrower by as
  // much, so captions stay whole and the list keeps its width.
  void SetColumnWidth(int column, int width);
  int ColumnWidth(int column) const { return columnWidths_.at(static_cast<std::size_t>(column)); }

  int RowCount() const { return static_cast<int>(model_.Rows().size()); }
  const std::string& Caption(int row) const { return model_.Rows().at(static_cast<std::size_t>(row)).caption; }
  const std::vector<std::string>& SubItems(int row) const {
    return model_.Rows().at(static_cast<std::size_t>(row)).subItems;
  }
  // The text a cell shows.
  QString CellText(int row, int column) const;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FitRowHeightToFont();
  void ShowColumnWidths();
  int WidestCaption() const;
  void ShowSelection(bool shown);

  ListRowsModel model_;
  std::vector<int> columnWidths_{100, 296};
  int updateDepth_ = 0;
  bool wasVisible_ = false;
};

}  // namespace ostrel::qt
