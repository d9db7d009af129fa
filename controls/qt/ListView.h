#pragma once

#include <QTableView>

#include <optional>

#include "controls/ListView.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/ListCellDelegate.h"
#include "controls/qt/ListRowsModel.h"

namespace ostrel::qt {

// The list's Qt view: grid lines, rows as tight as a native report list, a selection that shows only while the
// view has the focus (it sets its own palette for that), captions not editable, headers that do nothing when
// clicked.
class ListTable : public QTableView, public ListPeer {
  Q_OBJECT

 public:
  explicit ListTable(QWidget* parent);

  // The text a cell shows.
  QString CellText(int row, int column) const;

  ostrel::TControl::Native& GetNative() override { return native_; }
  void Place(int left, int top, int width, int height) override;
  void ShowRows(const ListRows& rows) override {
    cells_.Forget();
    model_.Refresh(rows);
  }
  void ShowColumnWidths(const std::array<int, ListRows::kColumns>& widths) override;
  int WidestCaption() const override;
  bool Visible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  void SetDrawing(bool drawing) override { setUpdatesEnabled(drawing); }

 protected:
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  static std::optional<ListKey> ListKeyOf(CursorAction action);
  void FitRowHeightToFont();
  int RowsInView() const;
  void TakeCurrentRow();
  void ShowSelection(bool shown);

  ostrel::TControl::Native native_{this};
  ListRowsModel model_{this};
  ListCellDelegate cells_{this};
};

}  // namespace ostrel::qt
