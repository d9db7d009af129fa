#include "controls/qt/ListCellDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace ostrel::qt {
namespace {

const QStyle& StyleOf(const QStyleOptionViewItem& option) {
  return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option) {
  if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

// Laid out where the style lays a one-line item's text with neither check box nor icon: the text's own size, or the
// whole cell where the style highlights the whole cell, less the focus frame's margin on each side; centred in
// height as the line is high, elided at the right when wider.
const ListCellDelegate::Cut& ListCellDelegate::CutOf(const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const {
  if (cuts_.size() <= static_cast<std::size_t>(index.row())) cuts_.resize(static_cast<std::size_t>(index.row()) + 1);
  Cut& cut = cuts_[static_cast<std::size_t>(index.row())].at(static_cast<std::size_t>(index.column()));
  if (cut.width == option.rect.width()) return cut;
  const QStyle& style = StyleOf(option);
  const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(option.direction);
  textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
  QTextLayout layout(option.text, option.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  const QSize textSize(qCeil(line.naturalTextWidth()) + 2 * margin, qCeil(line.height()));
  const QRect textRect =
      (option.showDecorationSelected ? option.rect
                                     : QStyle::alignedRect(option.direction, option.displayAlignment,
                                                           textSize.boundedTo(option.rect.size()), option.rect))
          .adjusted(margin, 0, -margin, 0);
  const QRect lineRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                             QSizeF(textRect.width(), line.height()).toSize(), textRect);
  cut.width = option.rect.width();
  cut.shown = line.naturalTextWidth() > textRect.width()
                  ? QFontMetrics(option.font).elidedText(option.text, option.textElideMode, textRect.width())
                  : option.text;
  cut.baseline = QPointF(textRect.x(), lineRect.top() + line.ascent()) - option.rect.topLeft();
  return cut;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  // Only one line of text alone, left to right, in a cell without the focus frame, is laid out here; the style draws
  // the rest (a line break in a cell's text reaches it as a line separator).
  const auto others =
      QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
  const bool plain = !(item.state & QStyle::State_HasFocus) && item.direction == Qt::LeftToRight &&
                     !(item.features & others) && !item.text.contains(QChar::LineSeparator);
  if (!plain || item.text.isEmpty()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const Cut& cut = CutOf(item, index);
  painter->save();
  painter->setClipRect(item.rect);
  StyleOf(item).drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
  painter->setPen(item.palette.color(GroupOf(item),
                                     item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(item.font);
  painter->drawText(item.rect.topLeft() + cut.baseline, cut.shown);
  painter->restore();
}

}  // namespace ostrel::qt
