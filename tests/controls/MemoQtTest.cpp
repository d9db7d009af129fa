#include <QLineEdit>
#include <QTest>

#include <string>

#include "controls/qt/Memo.h"

using namespace std::string_literals;
using ostrel::qt::TMemo;

class MemoQtTest : public QObject {
  Q_OBJECT

 private slots:
  void RefusesMoreLinesThanItsCapacity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lines") << QByteArray("x\n").repeated(TMemo::kLineCapacity) + "x";
    QTest::newRow("blank CR LF lines") << QByteArray("\r\n").repeated(TMemo::kLineCapacity + 1);
  }
  void RefusesMoreLinesThanItsCapacity() {
    QFETCH(QByteArray, bytes);
    TMemo memo;
    memo.SetText("No appointment !!!!");
    try {
      memo.SetText(std::string_view(bytes.constData(), bytes.size()));
      QFAIL("a text over capacity was taken");
    } catch (const ostrel::EMemoCapacityError& e) {
      QCOMPARE(e.what(), "Text exceeds memo capacity"s);
    }
    QCOMPARE(memo.Text(), "No appointment !!!!"s);
  }

  // A word too long for a line is cut anywhere either way; finding that out by word wrap costs seconds.
  void TextWithAVeryLongWordWrapsAnywhere() {
    TMemo memo;
    memo.SetText("lunch with Ann at the corner cafe");
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo.SetText("lunch\r\n" + std::string(2000, 'x'));
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
    memo.SetText("gym");
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  }

  void TabMovesToTheNextControl() {
    QWidget window;
    TMemo memo(&window);
    QLineEdit next(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    memo.setFocus();
    memo.SetText("lunch");
    QTest::keyClick(&memo, Qt::Key_Tab);
    QVERIFY(next.hasFocus());
    QCOMPARE(memo.Text(), "lunch"s);
  }
};

QTEST_MAIN(MemoQtTest)
#include "MemoQtTest.moc"
