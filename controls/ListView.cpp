#include "controls/ListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ostrel {
namespace {

// Draws the selected row as selected only while the list has the focus.
class FocusOnlySelectionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* view = qobject_cast<const QWidget*>(parent());
    if (view && !view->hasFocus()) option->state &= ~QStyle::State_Selected;
  }
};

}  // namespace

TListView::TListView(QWidget* parent) : QTableView(parent), model_(this) {
  setModel(&model_);
  setItemDelegate(new FocusOnlySelectionDelegate(this));
  setShowGrid(true);
  setWordWrap(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int column = 0; column < 2; ++column) SetColumnWidth(column, columnWidths_[column]);
  FitRowHeightToFont();
}

void TListView::BeginUpdate() {
  if (updateDepth_++ == 0) {
    wasVisible_ = !isHidden();
    hide();
    setUpdatesEnabled(false);
  }
  model_.BeginReset();
}

void TListView::Clear() {
  model_.BeginReset();
  model_.Clear();
  model_.EndReset();
}

void TListView::AddRow(std::string caption, std::vector<std::string> subItems) {
  model_.Append({std::move(caption), std::move(subItems)});
}

void TListView::EndUpdate() {
  if (updateDepth_ == 0) return;
  model_.EndReset();
  if (--updateDepth_ == 0) {
    setUpdatesEnabled(true);
    if (wasVisible_) show();
  }
}

void TListView::SetColumnWidth(int column, int width) {
  columnWidths_.at(static_cast<std::size_t>(column)) = width;
  setColumnWidth(column, std::max(0, width));
}

QString TListView::CellText(int row, int column) const {
  return model_.data(model_.index(row, column), Qt::DisplayRole).toString();
}

void TListView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitRowHeightToFont();
}

void TListView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  viewport()->update();
}

void TListView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

// Rows as tight as a native report list instead of the style's roomier default.
void TListView::FitRowHeightToFont() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

}  // namespace ostrel
