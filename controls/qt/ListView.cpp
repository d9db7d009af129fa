#include "controls/qt/ListView.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyleOptionHeader>

#include <algorithm>
#include <optional>

#include "controls/qt/CurrentItemAnnouncement.h"
#include "controls/qt/MirroredPlacement.h"

namespace ostrel {

TListView::TListView(TForm& owner)
    : TControl(owner, std::make_unique<qt::ListTable>(qt::WindowOf(owner).ClientArea())) {
  Listen();
}

void TListView::SetAccessibleName(std::string_view name) { qt::SetAccessibleName(*this, name); }

}  // namespace ostrel

namespace ostrel::qt {
namespace {

// Qt sizes a header section for its title in bold, the face of a highlighted section. This header never highlights,
// and measuring in bold cost a second font face loaded at every start only to be measured.
class PlainHeader : public QHeaderView {
 public:
  explicit PlainHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  QSize sectionSizeFromContents(int logicalIndex) const override {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
  }
};

}  // namespace

ListTable::ListTable(QWidget* parent) : QTableView(parent) {
  setHorizontalHeader(new PlainHeader(this));
  setModel(&model_);
  setItemDelegate(&cells_);
  setShowGrid(true);
  setWordWrap(false);
  setTextElideMode(Qt::ElideRight);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSortingEnabled(false);
  setTabKeyNavigation(false);  // Tab moves on to the next control, as it does from the calendar and the memo
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FitRowHeightToFont();
  ShowSelection(false);
}

void ListTable::Place(int left, int top, int width, int height) { qt::Place(*this, left, top, width, height); }

void ListTable::ShowColumnWidths(const std::array<int, ListRows::kColumns>& widths) {
  for (int column = 0; column < ListRows::kColumns; ++column) {
    if (columnWidth(column) != widths[static_cast<std::size_t>(column)]) {
      setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }
  }
}

// As the view lays a caption out: the delegate's room for the text and its margins, and the grid line.
int ListTable::WidestCaption() const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int widest = 0;
  for (int row = 0; row < model_.rowCount(); ++row) {
    widest = std::max(widest, itemDelegate()->sizeHint(option, model_.index(row, 0)).width());
  }
  return widest == 0 ? 0 : widest + (showGrid() ? 1 : 0);
}

QString ListTable::CellText(int row, int column) const {
  return model_.data(model_.index(row, column), Qt::DisplayRole).toString();
}

void ListTable::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitRowHeightToFont();
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    cells_.Forget();
    StyleChanged();
  }
}

void ListTable::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  ShowSelection(true);
  if (event->reason() != Qt::MouseFocusReason) TakeCurrentRow();
}

// Reached by the keyboard, the list has a current row, and a screen reader hears it after the list itself, which
// Qt tells it of once this event is handled.
void ListTable::TakeCurrentRow() {
  const int row = CurrentOnFocus(currentIndex().row());
  if (row < 0) return;
  if (currentIndex() != model_.index(row, 0) || !selectionModel()->isSelected(currentIndex())) {
    setCurrentIndex(model_.index(row, 0));
  }
  AnnounceCurrentItemLater(*this);
}

// A click elsewhere than in a row's "Date" cell takes the focus and leaves no row selected.
void ListTable::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  if (cell.isValid() && ListRows::SelectsTheRow(cell.column())) {
    QTableView::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  clearSelection();
  event->accept();
}

std::optional<ListKey> ListTable::ListKeyOf(CursorAction action) {
  switch (action) {
    case MoveUp: return ListKey::kUp;
    case MoveDown: return ListKey::kDown;
    case MoveHome: return ListKey::kHome;
    case MoveEnd: return ListKey::kEnd;
    case MovePageUp: return ListKey::kPageUp;
    case MovePageDown: return ListKey::kPageDown;
    default: return std::nullopt;
  }
}

// The keys move the current row by the list's rule and keep it on the "Date" cell; Left and Right stay.
QModelIndex ListTable::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
  const std::optional<ListKey> key = ListKeyOf(action);
  if (!key) return currentIndex();
  return model_.index(RowAfter(*key, currentIndex().row(), RowsInView()), 0);
}

int ListTable::RowsInView() const {
  const int rowHeight = verticalHeader()->defaultSectionSize();
  return rowHeight > 0 ? viewport()->height() / rowHeight : 1;
}

void ListTable::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  ShowSelection(false);
}

// The style draws selected rows from the palette on several paths (row panel, cell panel, text), so the
// selection is hidden where they all look: the highlight colours, which take the plain colours while unfocused.
void ListTable::ShowSelection(bool shown) {
  if (shown) {
    setPalette(QPalette());
    return;
  }
  QPalette colours = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
    colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
  }
  setPalette(colours);
}

// Rows as tight as a native report list instead of the style's roomier default.
void ListTable::FitRowHeightToFont() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

}  // namespace ostrel::qt
