#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "controls/qt/ListView.h"

using ostrel::qt::TListView;
using Lines = std::vector<std::string>;

namespace {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A shown window holding the list and a widget to take the focus from it.
struct ListFixture {
  ListFixture() {
    window.resize(400, 260);
    list.setGeometry(0, 0, 400, 200);
    other.setGeometry(0, 210, 100, 30);
    window.show();
  }
  QWidget window;
  TListView list{&window};
  QWidget other{&window};
};

void Rebuild(TListView& list, const std::vector<std::pair<std::string, Lines>>& rows) {
  list.BeginUpdate();
  list.Clear();
  for (const auto& [caption, subItems] : rows) list.AddRow(caption, subItems);
  list.EndUpdate();
}

}  // namespace

class ListViewQtTest : public QObject {
  Q_OBJECT

 private slots:
  void ARebuildRedrawsOnce() {
    ListFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Rebuild(f.list, {{"1-3-2026", {"old"}}});
    QCoreApplication::processEvents();
    PaintCounter counter(f.list.viewport());
    QSignalSpy resets(f.list.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(f.list.model(), &QAbstractItemModel::rowsInserted);

    f.list.BeginUpdate();
    f.list.Clear();
    for (const char* caption : {"3-3-2026", "21-3-2026", "30-3-2026"}) {
      f.list.AddRow(caption, {"lunch"});
      QCoreApplication::processEvents();
    }
    QVERIFY(f.list.isHidden());
    QCOMPARE(counter.paints, 0);
    f.list.EndUpdate();
    QCoreApplication::processEvents();

    QVERIFY(f.list.isVisible());
    QCOMPARE(counter.paints, 1);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(f.list.RowCount(), 3);
    QCOMPARE(f.list.model()->rowCount(), 3);
    QCOMPARE(f.list.CellText(1, 0), "21-3-2026");
  }

  void TabMovesOnToTheNextControl() {
    ListFixture f;
    f.other.setFocusPolicy(Qt::StrongFocus);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    Rebuild(f.list, {{"3-3-2026", {"lunch"}}, {"4-3-2026", {"gym"}}});
    f.list.setFocus();
    QTest::keyClick(&f.list, Qt::Key_Tab);
    QVERIFY(f.other.hasFocus());
  }

  void HeaderClicksAndEditKeysDoNothing() {
    ListFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    Rebuild(f.list, {{"21-3-2026", {"b"}}, {"3-3-2026", {"a"}}});
    QSignalSpy headerClicks(f.list.horizontalHeader(), &QHeaderView::sectionClicked);
    QHeaderView* header = f.list.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 10, 5));
    QCOMPARE(headerClicks.count(), 0);
    QCOMPARE(f.list.CellText(0, 0), "21-3-2026");
    QVERIFY(!f.list.selectionModel()->hasSelection());

    f.list.setFocus();
    f.list.setCurrentIndex(f.list.model()->index(0, 0));
    QTest::keyClick(&f.list, Qt::Key_F2);
    QTest::mouseDClick(f.list.viewport(), Qt::LeftButton, {}, f.list.visualRect(f.list.model()->index(0, 0)).center());
    QVERIFY(!f.list.findChild<QLineEdit*>());
    QCOMPARE(f.list.CellText(0, 0), "21-3-2026");
  }

  void TheSelectionShowsOnlyWhileFocused() {
    ListFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    Rebuild(f.list, {{"3-3-2026", {"lunch"}}, {"4-3-2026", {"gym"}}});
    f.list.setFocus();
    QTest::mouseClick(f.list.viewport(), Qt::LeftButton, {}, f.list.visualRect(f.list.model()->index(1, 0)).center());
    QCOMPARE(f.list.selectionModel()->selectedRows().size(), 1);
    const QPoint inSelectedRow = f.list.visualRect(f.list.model()->index(1, 1)).topLeft() + QPoint(3, 3);
    const QColor highlight = f.list.palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(f.list.viewport()->grab().toImage().pixelColor(inSelectedRow), highlight);

    f.other.setFocusPolicy(Qt::StrongFocus);
    f.other.setFocus();
    QVERIFY(!f.list.hasFocus());
    QVERIFY(f.list.viewport()->grab().toImage().pixelColor(inSelectedRow) != highlight);
    QCOMPARE(f.list.selectionModel()->selectedRows().size(), 1);
  }
};

QTEST_MAIN(ListViewQtTest)
#include "ListViewQtTest.moc"
