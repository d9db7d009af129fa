#pragma once

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionViewItem>

// Whether an item view shows a cell's text whole rather than cut short with "...": the style's room for the
// text, less the margins it keeps on each side, holds the text in the view's font.
inline bool ShowsWhole(const QAbstractItemView& view, const QModelIndex& index) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.rect = view.visualRect(index);
  option.font = view.font();
  option.fontMetrics = view.fontMetrics();
  option.text = index.data(Qt::DisplayRole).toString();
  option.features |= QStyleOptionViewItem::HasDisplay;
  const QRect room = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return option.fontMetrics.horizontalAdvance(option.text) <= room.width() - 2 * margin;
}
