#pragma once

#include <QPointF>
#include <QString>
#include <QStyledItemDelegate>

#include <array>
#include <vector>

#include "controls/ListRows.h"

namespace ostrel::qt {

// Draws a list cell as the style does, but its text from a cut kept per cell: the style lays out, measures and
// elides every cell's text again at each repaint, which was most of the second frame of every start. The cut is
// made again when the cell's width changes; Forget drops them all, for new rows or another font.
class ListCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void Forget() { cuts_.clear(); }

 private:
  // The text a cell shows, elided to its width, and where its baseline starts from the cell's top left corner.
  struct Cut {
    int width = -1;
    QString shown;
    QPointF baseline;
  };

  const Cut& CutOf(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  mutable std::vector<std::array<Cut, ListRows::kColumns>> cuts_;
};

}  // namespace ostrel::qt
