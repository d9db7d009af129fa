#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "controls/qt/ListView.h"
#include "tests/support/qt/WholeText.h"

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

class ListViewTest : public QObject {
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

  void ShowsTheFirstSubItemAndHoldsTheRest() {
    ListFixture f;
    Rebuild(f.list, {{"3-3-2026", {"lunch - meeting - gym", "meeting", "gym"}}, {"4-3-2026", {}}});
    QCOMPARE(f.list.model()->columnCount(), 2);
    QCOMPARE(f.list.CellText(0, 0), "3-3-2026");
    QCOMPARE(f.list.CellText(0, 1), "lunch - meeting - gym");
    QCOMPARE(f.list.SubItems(0), (Lines{"lunch - meeting - gym", "meeting", "gym"}));
    QCOMPARE(f.list.CellText(1, 1), "");
    QCOMPARE(f.list.Caption(1), "4-3-2026");
    QCOMPARE(f.list.model()->headerData(0, Qt::Horizontal), "Date");
    QCOMPARE(f.list.model()->headerData(1, Qt::Horizontal), "Appointment");
  }

  void ALongCellIsCutForShowingAndHeldWhole() {
    ListFixture f;
    const std::string day(1 << 20, 'x');
    Rebuild(f.list, {{"3-3-2026", {day, "gym"}}});
    QCOMPARE(f.list.CellText(0, 1), QString(1024, u'x'));
    QCOMPARE(f.list.SubItems(0), (Lines{day, "gym"}));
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

  void ColumnWidthsAreKeptAsGivenAcrossRebuilds() {
    ListFixture f;
    QCOMPARE(f.list.columnWidth(0), 100);
    QCOMPARE(f.list.columnWidth(1), 296);
    f.list.SetColumnWidth(1, 496);
    Rebuild(f.list, {{"3-3-2026", {"lunch"}}});
    QCOMPARE(f.list.columnWidth(0), 100);
    QCOMPARE(f.list.columnWidth(1), 496);

    f.list.SetColumnWidth(1, -20);  // a window narrower than 104
    QCOMPARE(f.list.ColumnWidth(1), -20);
    QCOMPARE(f.list.columnWidth(1), 0);
    QCoreApplication::processEvents();
  }

  // A large font would cut the dates: the "Date" column shows wider and the next one narrower by as much, while
  // both read back as given. At the design size nothing moves.
  void DatesStayWholeAtLargeFonts_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("design size") << 11;
    QTest::newRow("13 points") << 17;
    QTest::newRow("very large") << 30;
  }
  void DatesStayWholeAtLargeFonts() {
    QFETCH(int, pixelSize);
    ListFixture f;
    QFont font = f.list.font();
    font.setPixelSize(pixelSize);
    f.list.setFont(font);
    Rebuild(f.list, {{"1-12-2026", {"lunch"}}, {"28-12-2026", {"dentist"}}, {"30-12-2026", {"gym"}}});

    for (int row = 0; row < 3; ++row) {
      QVERIFY2(ShowsWhole(f.list, f.list.model()->index(row, 0)), qPrintable(f.list.CellText(row, 0)));
    }
    QCOMPARE(f.list.ColumnWidth(0), 100);
    QCOMPARE(f.list.ColumnWidth(1), 296);
    QCOMPARE(f.list.columnWidth(0) + f.list.columnWidth(1), 396);
    if (pixelSize == 11) QCOMPARE(f.list.columnWidth(0), 100);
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

QTEST_MAIN(ListViewTest)
#include "ListViewTest.moc"
