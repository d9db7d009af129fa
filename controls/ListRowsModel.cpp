/*
 * Feeds a Qt view from two caches of decoded text instead of the rows' bytes. Changes go to rows_,
 * and the outermost EndReset rebuilds the caches from it; until then rowCount and data answer from
 * the old ones.
 */
#include "controls/ListRowsModel.h"

#include "controls/TextCodec.h"

namespace ostrel {
namespace {

QString CellText(const std::string& bytes) { return DecodeText(bytes).left(ListRowsModel::kShownCellLength); }

}  // namespace

void ListRowsModel::BeginReset() {
  // Qt wants one begin and one end for a reset, so nested calls only count.
  if (resetDepth_++ == 0) beginResetModel();
}

void ListRowsModel::EndReset() {
  if (resetDepth_ > 0 && --resetDepth_ == 0) {
    // Decoding happens here once, because the view asks for data at every repaint. Both caches get
    // an entry for each row, empty where there is no sub-item, so one row number fits both.
    shownCaptions_.clear();
    shownFirstSubItems_.clear();
    shownCaptions_.reserve(rows_.size());
    shownFirstSubItems_.reserve(rows_.size());
    for (const ListRow& row : rows_) {
      shownCaptions_.push_back(CellText(row.caption));
      shownFirstSubItems_.push_back(row.subItems.empty() ? QString() : CellText(row.subItems.front()));
    }
    endResetModel();
  }
}

void ListRowsModel::Append(ListRow row) {
  // A lone Append makes its own reset and decodes all rows again: from empty, 100 single calls
  // decode 5050 rows, one batch only 100.
  const bool outsideReset = resetDepth_ == 0;
  if (outsideReset) BeginReset();
  rows_.push_back(std::move(row));
  if (outsideReset) EndReset();
}

int ListRowsModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and a table's cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(shownCaptions_.size());
}

int ListRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant ListRowsModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  return index.column() == 0 ? shownCaptions_.at(row) : shownFirstSubItems_.at(row);
}

QVariant ListRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return section == 0 ? QStringLiteral("Date") : QStringLiteral("Appointment");
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags ListRowsModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace ostrel
