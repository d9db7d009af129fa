// The list and the pane read and worked through their Qt widgets.

#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/ListRows.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/ListView.h"
#include "controls/qt/Memo.h"
#include "tests/controls/driver/ListDriver.h"
#include "tests/support/qt/WholeText.h"

namespace ostrel::test {
namespace {

// The control is const but its widget is not, so the same helper serves the functions that read
// and those that send input.
qt::ListTable& Widget(const TListView& list) { return qt::WidgetOf<qt::ListTable>(list); }
qt::MemoEdit& Widget(const TMemo& memo) { return qt::WidgetOf<qt::MemoEdit>(memo); }

Qt::Key QtKey(ListKey key) {
  switch (key) {
    case ListKey::kUp: return Qt::Key_Up;
    case ListKey::kDown: return Qt::Key_Down;
    case ListKey::kHome: return Qt::Key_Home;
    case ListKey::kEnd: return Qt::Key_End;
    case ListKey::kPageUp: return Qt::Key_PageUp;
    case ListKey::kPageDown: return Qt::Key_PageDown;
  }
  return Qt::Key_unknown;
}

// The rectangle is in the viewport's coordinates and moves with scrolling, so it can lie outside
// what is visible.
QRect CellRect(const qt::ListTable& view, int row, int column) {
  return view.visualRect(view.model()->index(row, column));
}

}  // namespace

// A const at namespace scope is private to its source file unless declared extern before. The
// declaration in ListDriver.h gives this one external linkage, so that include must stay.
const bool kListDrawsFromA260CharacterBuffer = false;

void HandlePendingEvents() { QCoreApplication::processEvents(); }

int ShownColumnWidth(const TListView& list, int column) { return Widget(list).columnWidth(column); }

std::u16string ShownCellText(const TListView& list, int row, int column) {
  return Widget(list).CellText(row, column).toStdU16String();
}

bool ShowsEveryCaptionWhole(const TListView& list) {
  const qt::ListTable& view = Widget(list);
  // A list without rows passes, as no caption is cut short in it.
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    if (!ShowsWhole(view, view.model()->index(row, 0))) return false;
  }
  return true;
}

// The view lays out its scroll bars on a timer after a column's width changes.
bool ShowsScrollBar(const TListView& list, bool vertical) {
  // qWait runs the event loop meanwhile, which lets that timer fire; a plain sleep would not.
  QTest::qWait(20);
  const qt::ListTable& view = Widget(list);
  const QScrollBar* bar = vertical ? view.verticalScrollBar() : view.horizontalScrollBar();
  // Asks whether the bar would show if the view did, so the answer does not depend on the window
  // being on screen.
  return bar->isVisibleTo(&view);
}

bool ShowsList(const TListView& list) { return Widget(list).isVisible(); }

void SetFontPixels(TListView& list, int pixels) {
  QFont font = Widget(list).font();
  font.setPixelSize(pixels);
  Widget(list).setFont(font);
}

void FocusByKeyboard(TListView& list) {
  qt::ListTable& view = Widget(list);
  view.activateWindow();
  // On failure ASSERT_TRUE records it and returns from this function alone; the calling test goes
  // on. It also needs the function to return void.
  ASSERT_TRUE(QTest::qWaitForWindowActive(view.window()));
  view.clearFocus();  // from elsewhere, as Tab comes
  // The reason travels with the focus event, so the view can tell Tab from a click or a call in
  // the program.
  view.setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
}

void PressKey(TListView& list, ListKey key) { QTest::keyClick(&Widget(list), QtKey(key)); }

int CurrentRow(const TListView& list) {
  const QModelIndex current = Widget(list).currentIndex();
  return current.isValid() ? current.row() : -1;
}

int RowsInView(const TListView& list) {
  const qt::ListTable& view = Widget(list);
  int whole = 0;
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    // A row cut by the edge does not count: with rows 30 high in a viewport of 100, rows 0 to 2
    // count and row 3, from 90 to 119, does not. The cell of column 0 must fit in width as well,
    // so scrolling sideways can bring the count to 0.
    if (view.viewport()->rect().contains(CellRect(view, row, 0))) ++whole;
  }
  return whole;
}

void ClickCell(TListView& list, int row, int column) {
  qt::ListTable& view = Widget(list);
  // Nothing scrolls here, so the cell has to be in view already for the click to land on it.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CellRect(view, row, column).center());
}

bool ShowsSelected(const TListView& list, int row, int column) {
  const qt::ListTable& view = Widget(list);
  return view.selectionModel()->isSelected(view.model()->index(row, column));
}

// A QTextDocument has a block even when empty, so an empty pane gives 1; two paragraphs give 2,
// however they wrap.
int ShownLines(const TMemo& memo) { return Widget(memo).document()->blockCount(); }

void MoveCaretToTheEnd(TMemo& memo) { Widget(memo).moveCursor(QTextCursor::End); }

// The offset counts from the start of the whole document, with each paragraph break as one
// character.
int CaretPosition(const TMemo& memo) { return Widget(memo).textCursor().position(); }

void Type(TMemo& memo, const std::string& text) { QTest::keyClicks(&Widget(memo), QString::fromStdString(text)); }

}  // namespace ostrel::test
