#pragma once

#include <QAbstractTableModel>

#include <cstddef>
#include <string>
#include <vector>

namespace ostrel {

// One row of the list: its caption and its sub-items, as bytes.
struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
};

// The rows behind TListView: the caption in the first column, the first sub-item in the second; further
// sub-items are held, not shown. Changes are made between BeginReset and EndReset, which tell the view once.
class ListRowsModel : public QAbstractTableModel {
 public:
  // A cell shows this many characters (UTF-16 units) at most, as a native list fills its cells from a buffer of
  // its own: the view shortens the text again at every repaint, and a day file of megabytes would freeze the window.
  static constexpr qsizetype kShownCellLength = 1024;
  // The bytes that can fill a cell: a unit takes at most three bytes of UTF-8, a line break shows as three, and a
  // character cut at the end takes up to three more.
  static constexpr std::size_t kShownCellBytes = 3 * kShownCellLength + 3;

  using QAbstractTableModel::QAbstractTableModel;

  void BeginReset();
  void EndReset();
  void Clear() { rows_.clear(); }
  void Append(ListRow row);
  const std::vector<ListRow>& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::vector<ListRow> rows_;
  std::vector<QString> shownCaptions_;
  std::vector<QString> shownFirstSubItems_;
  int resetDepth_ = 0;
};

}  // namespace ostrel
