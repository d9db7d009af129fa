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
