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

qt::ListTable& Widget(const TListView& list) { return qt::WidgetOf<qt::ListTable>(list); }
qt::MemoEdit& Widget(const TMemo& memo) { return qt::WidgetOf<qt::MemoEdit>(memo); }

}  // namespace

const bool kListDrawsFromA260CharacterBuffer = false;

void HandlePendingEvents() { QCoreApplication::processEvents(); }

int ShownColumnWidth(const TListView& list, int column) { return Widget(list).columnWidth(column); }

std::u16string ShownCellText(const TListView& list, int row, int column) {
  return Widget(list).CellText(row, column).toStdU16String();
}

bool ShowsEveryCaptionWhole(const TListView& list) {
  const qt::ListTable& view = Widget(list);
  for (int row = 0; row < view.model()->rowCount(); ++row) {
    if (!ShowsWhole(view, view.model()->index(row, 0))) return false;
  }
  return true;
}

bool ShowsScrollBar(const TListView& list, bool vertical) {
  const qt::ListTable& view = Widget(list);
  const QScrollBar* bar = vertical ? view.verticalScrollBar() : view.horizontalScrollBar();
  return bar->isVisibleTo(&view);
}

bool ShowsList(const TListView& list) { return Widget(list).isVisible(); }

void SetFontPixels(TListView& list, int pixels) {
  QFont font = Widget(list).font();
  font.setPixelSize(pixels);
  Widget(list).setFont(font);
}

int ShownLines(const TMemo& memo) { return Widget(memo).document()->blockCount(); }

void MoveCaretToTheEnd(TMemo& memo) { Widget(memo).moveCursor(QTextCursor::End); }

int CaretPosition(const TMemo& memo) { return Widget(memo).textCursor().position(); }

void Type(TMemo& memo, const std::string& text) { QTest::keyClicks(&Widget(memo), QString::fromStdString(text)); }

}  // namespace ostrel::test
