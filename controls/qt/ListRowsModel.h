#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "controls/ListRows.h"

namespace ostrel {

// The list's rows as the view reads them: what each cell shows, taken from the rows at each Refresh, which tells
// the view once.
class ListRowsModel : public QAbstractTableModel {
 public:
  explicit ListRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

  void Refresh(const ListRows& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::vector<std::array<QString, ListRows::kColumns>> shown_;
};

}  // namespace ostrel
