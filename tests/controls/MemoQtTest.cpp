/*
 * Covers what the Qt pane does of its own: its limit on lines, the wrap mode it takes for a text,
 * and Tab leaving it. Each test sets text through the pane, then looks at the Qt editor behind it
 * or at the text read back.
 */
#include <QLineEdit>
#include <QTest>

#include <string>

#include "controls/Form.h"
#include "controls/Memo.h"
#include "controls/qt/Memo.h"

using namespace std::string_literals;

namespace {

// A form holding the pane, and the pane's Qt editor.
struct PaneFixture {
  ostrel::TForm form;
  ostrel::TMemo& pane = *new ostrel::TMemo(form);  // owned by the form
  ostrel::qt::MemoEdit& editor = ostrel::qt::WidgetOf<ostrel::qt::MemoEdit>(pane);
};

}  // namespace

class MemoQtTest : public QObject {
  Q_OBJECT

 private slots:
  void RefusesMoreLinesThanItsCapacity_data() {
    QTest::addColumn<QByteArray>("bytes");
    // As many breaks as the capacity, with an "x" after the last, make one line too many.
    QTest::newRow("lines") << QByteArray("x\n").repeated(ostrel::qt::MemoEdit::kLineCapacity) + "x";
    QTest::newRow("blank CR LF lines") << QByteArray("\r\n").repeated(ostrel::qt::MemoEdit::kLineCapacity + 1);
  }
  void RefusesMoreLinesThanItsCapacity() {
    QFETCH(QByteArray, bytes);
    PaneFixture f;
    f.pane.SetText("No appointment !!!!");
    try {
      f.pane.SetText(std::string_view(bytes.constData(), bytes.size()));
      // Reached only when SetText throws nothing.
      QFAIL("a text over capacity was taken");
    } catch (const ostrel::EMemoCapacityError& e) {
      QCOMPARE(e.what(), "Text exceeds memo capacity"s);
    }
    QCOMPARE(f.pane.Text(), "No appointment !!!!"s);
  }

  // A word too long for a line is cut anywhere either way; finding that out by word wrap costs seconds.
  void TextWithAVeryLongWordWrapsAnywhere() {
    PaneFixture f;
    f.pane.SetText("lunch with Ann at the corner cafe");
    QCOMPARE(f.editor.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    f.pane.SetText("lunch\r\n" + std::string(2000, 'x'));
    QCOMPARE(f.editor.wordWrapMode(), QTextOption::WrapAnywhere);
    // The mode follows each new text, so one long word does not leave later texts cut inside their
    // words.
    f.pane.SetText("gym");
    QCOMPARE(f.editor.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  void TabMovesToTheNextControl() {
    PaneFixture f;
    // Declared after the fixture, so it is destroyed before the window that is its parent.
    QLineEdit next(ostrel::qt::WindowOf(f.form).ClientArea());
    f.form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&ostrel::qt::WindowOf(f.form)));
    f.editor.setFocus();
    f.pane.SetText("lunch");
    QTest::keyClick(&f.editor, Qt::Key_Tab);
    QVERIFY(next.hasFocus());
    // Had the pane taken Tab as typing, the text would now hold a tab character.
    QCOMPARE(f.pane.Text(), "lunch"s);
  }
};

QTEST_MAIN(MemoQtTest)
#include "MemoQtTest.moc"
