/*
 * Keeps a copy of each row's two texts and serves the view from it, so changes in the rows show
 * only after the next Refresh.
 */
#include "controls/qt/ListRowsModel.h"

namespace ostrel {

void ListRowsModel::Refresh(const ListRows& rows) {
  // The copy changes only between the begin and end of the reset, so that views drop their old
  // indexes, and with them the current item and selection.
  beginResetModel();
  shown_.clear();
  shown_.reserve(static_cast<std::size_t>(rows.Count()));
  for (int row = 0; row < rows.Count(); ++row) {
    shown_.push_back({QString::fromStdU16String(rows.Shown(row, 0)), QString::fromStdU16String(rows.Shown(row, 1))});
  }
  endResetModel();
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells in a table have no children.
  return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ListRows::kColumns; }

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return shown_.at(static_cast<std::size_t>(index.row())).at(static_cast<std::size_t>(index.column()));
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return QString::fromUtf8(ListRows::kTitles.at(static_cast<std::size_t>(section)));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Cells in the other columns stay enabled, so they draw as normal text but cannot be selected.
  return ListRows::SelectsTheRow(index.column()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

}  // namespace ostrel
