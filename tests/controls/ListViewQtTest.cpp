/*
 * Drives the Qt back-end of the list through the widgets behind it: the repaints and model signals
 * of a rebuild, keys and clicks, and the pixels of its cells. Each test makes its own ListFixture,
 * fills the list with Rebuild through TListView, then works on the view, its model and its
 * selection model directly. Tests that check where the focus is, or how a focused list looks,
 * first wait for the window to be active.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "controls/Form.h"
#include "controls/ListView.h"
#include "controls/qt/ListView.h"

using ostrel::TListView;
using Lines = std::vector<std::string>;

namespace {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  // Returning false passes every event on, so the widget still paints as it would without the
  // counter.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A shown form holding the list and a widget to take the focus from it.
struct ListFixture {
  // The members below are made before this body runs. The list takes the upper 200 pixels and the
  // other widget 210 to 240, so neither covers the other.
  ListFixture() {
    form.SetClientSize(400, 260);
    list.SetBounds(0, 0, 400, 200);
    other.setGeometry(0, 210, 100, 30);
    form.Show();
  }
  ostrel::TForm form;
  TListView& list = *new TListView(form);  // owned by the form
  ostrel::qt::ListTable& view = ostrel::qt::WidgetOf<ostrel::qt::ListTable>(list);
  QWidget& window = ostrel::qt::WindowOf(form);
  // Declared last and so destroyed first: it leaves its parent before the form goes, and the
  // parent never deletes a member of this struct.
  QWidget other{ostrel::qt::WindowOf(form).ClientArea()};
};

// The view's cells as its own delegate draws them beside those the style's standard delegate draws.
std::pair<QImage, QImage> OwnAndStandardCells(ostrel::qt::ListTable& view) {
  const QImage own = view.viewport()->grab().toImage();
  QAbstractItemDelegate* cells = view.itemDelegate();
  QStyledItemDelegate standard;
  // The view does not take over a delegate it is given, so its own one lives on and can be put
  // back. That must happen before returning, as the standard one is a local and the next change is
  // to be drawn by the view's own again.
  view.setItemDelegate(&standard);
  const QImage drawn = view.viewport()->grab().toImage();
  view.setItemDelegate(cells);
  return {own, drawn};
}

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
    // Paints the first rows before the counter and the spies are attached, so that they see the
    // second rebuild alone.
    QCoreApplication::processEvents();
    PaintCounter counter(f.view.viewport());
    QSignalSpy resets(f.view.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(f.view.model(), &QAbstractItemModel::rowsInserted);

    f.list.BeginUpdate();
    f.list.Clear();
    for (const char* caption : {"3-3-2026", "21-3-2026", "30-3-2026"}) {
      f.list.AddRow(caption, {"lunch"});
      // Delivers any paint the new row has asked for; without this a repaint per row would still
      // be waiting when the count is compared with 0.
      QCoreApplication::processEvents();
    }
    QVERIFY(f.view.isHidden());
    QCOMPARE(counter.paints, 0);
    f.list.EndUpdate();
    QCoreApplication::processEvents();

    QVERIFY(f.view.isVisible());
    QCOMPARE(counter.paints, 1);
    // The three rows reach the view as one reset at the end, not as a reset for Clear and an
    // insert for each row.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(inserts.count(), 0);
    QCOMPARE(f.list.RowCount(), 3);
    QCOMPARE(f.view.model()->rowCount(), 3);
    QCOMPARE(f.view.CellText(1, 0), "21-3-2026");
  }

  void TabMovesOnToTheNextControl() {
    ListFixture f;
    // A plain QWidget takes no focus by default, and Tab would pass it by.
    f.other.setFocusPolicy(Qt::StrongFocus);
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    Rebuild(f.list, {{"3-3-2026", {"lunch"}}, {"4-3-2026", {"gym"}}});
    f.view.setFocus();
    QTest::keyClick(&f.view, Qt::Key_Tab);
    QVERIFY(f.other.hasFocus());
  }

  void HeaderClicksAndEditKeysDoNothing() {
    ListFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The later date stands first, so a sort by date on the header click would swap the rows.
    Rebuild(f.list, {{"21-3-2026", {"b"}}, {"3-3-2026", {"a"}}});
    QSignalSpy headerClicks(f.view.horizontalHeader(), &QHeaderView::sectionClicked);
    QHeaderView* header = f.view.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 10, 5));
    QCOMPARE(headerClicks.count(), 0);
    QCOMPARE(f.view.CellText(0, 0), "21-3-2026");
    QVERIFY(!f.view.selectionModel()->hasSelection());

    f.view.setFocus();
    // Gives F2 a current cell, the one an edit would start in.
    f.view.setCurrentIndex(f.view.model()->index(0, 0));
    QTest::keyClick(&f.view, Qt::Key_F2);
    QTest::mouseDClick(f.view.viewport(), Qt::LeftButton, {}, f.view.visualRect(f.view.model()->index(0, 0)).center());
    // Qt's standard editor for a text cell is a QLineEdit inside the view; findChild searches all
    // levels below it.
    QVERIFY(!f.view.findChild<QLineEdit*>());
    QCOMPARE(f.view.CellText(0, 0), "21-3-2026");
  }

  // The cells keep their cut text between repaints; each change that moves or cuts it anew must reach them.
  void CellsLookAsTheStyleDrawsThemAfterEachChange() {
    ListFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    // Far wider than the 400 pixel list, so this cell is cut at every width and font used below.
    const std::string longText(300, 'w');
    Rebuild(
        f.list,
        {{"3-3-2026", {"lunch with Ann"}}, {"4-3-2026", {longText}}, {"5-3-2026", {}}, {"8-3-2026", {"two\nlines"}}});
    f.view.setFocus();
    // Selects a row in the focused list, so the first comparison takes in the selected look and
    // the second the look without focus.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.view.visualRect(f.view.model()->index(1, 0)).center());
    // The changes add up: each starts from what the one before left, so the larger font is drawn
    // in the column already narrowed to 120. The first does nothing and compares the rows as first
    // shown.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"rows shown", [] {}},
        {"focus elsewhere",
         [&f] {
           f.other.setFocusPolicy(Qt::StrongFocus);
           f.other.setFocus();
         }},
        {"narrower column", [&f] { f.list.SetColumnWidth(1, 120); }},
        {"larger font",
         [&f] {
           QFont larger = f.view.font();
           larger.setPointSize(larger.pointSize() + 5);
           f.view.setFont(larger);
         }},
        {"other rows",
         [&f] {
           Rebuild(f.list, {{"6-3-2026", {"gym"}}, {"7-3-2026", {"dentist at ten"}}});
         }},
    };
    for (const auto& [name, change] : changes) {
      change();
      // The view's own drawing is grabbed after each change, so text kept from before it would
      // differ from the standard drawing, which is made afresh.
      const auto [own, standard] = OwnAndStandardCells(f.view);
      QVERIFY2(own == standard, name);
    }
  }

  void TheSelectionShowsOnlyWhileFocused() {
    ListFixture f;
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    Rebuild(f.list, {{"3-3-2026", {"lunch"}}, {"4-3-2026", {"gym"}}});
    f.view.setFocus();
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.view.visualRect(f.view.model()->index(1, 0)).center());
    QCOMPARE(f.view.selectionModel()->selectedRows().size(), 1);
    const QPoint inSelectedRow = f.view.visualRect(f.view.model()->index(1, 0)).topLeft() + QPoint(3, 3);
    // The style draws the current cell's highlight a shade apart from the palette's.
    const QColor highlight = f.view.palette().color(QPalette::Active, QPalette::Highlight);
    const auto highlighted = [&] {
      const QColor shown = f.view.viewport()->grab().toImage().pixelColor(inSelectedRow);
      // For a highlight of hue 210 and saturation 200, hues 201 to 219 pass with a saturation
      // above 100. A white or grey background has saturation 0 and never passes.
      return qAbs(shown.hue() - highlight.hue()) < 10 && shown.saturation() > highlight.saturation() / 2;
    };
    QVERIFY(highlighted());

    f.other.setFocusPolicy(Qt::StrongFocus);
    f.other.setFocus();
    QVERIFY(!f.view.hasFocus());
    QVERIFY(!highlighted());
    // Only the drawing changes: the row is still selected in the selection model.
    QCOMPARE(f.view.selectionModel()->selectedRows().size(), 1);
  }
};

QTEST_MAIN(ListViewQtTest)
#include "ListViewQtTest.moc"
