#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <string>

#include "controls/qt/Memo.h"

using namespace std::string_literals;
using ostrel::qt::TMemo;

class MemoTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsLinesUpToTheFirstNul_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("two lines") << QByteArray("lunch\r\nmeeting") << QStringList{"lunch", "meeting"};
    QTest::newRow("trailing break") << QByteArray("lunch\r\nmeeting\r\n") << QStringList{"lunch", "meeting", ""};
    QTest::newRow("empty line kept") << QByteArray("lunch\r\n\r\ngym") << QStringList{"lunch", "", "gym"};
    QTest::newRow("empty text") << QByteArray("") << QStringList{""};
    QTest::newRow("cut at NUL") << QByteArray("lunch\r\nmee\0ting\r\ngym", 20) << QStringList{"lunch", "mee"};
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9") << QStringList{QStringLiteral(u"café")};
  }
  void ShowsLinesUpToTheFirstNul() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TMemo memo;
    memo.SetText("No appointment !!!!");
    memo.SetText(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(memo.document()->blockCount(), lines.size());
    QCOMPARE(memo.toPlainText().split(u'\n'), lines);
  }

  void ReadsBackWhatItWasGiven() {
    TMemo memo;
    const std::string text = "lunch\r\n\r\ncaf\xc3\xa9\r\n";
    memo.SetText(text);
    QCOMPARE(memo.Text(), text);
  }

  void RefusesTextOverItsCapacityAndKeepsItsText() {
    TMemo memo;
    memo.SetText("No appointment !!!!");
    const std::string tooLarge(TMemo::kCapacity + 1, 'x');
    try {
      memo.SetText(tooLarge);
      QFAIL("a text over capacity was taken");
    } catch (const ostrel::EMemoCapacityError& e) {
      QCOMPARE(e.what(), "Text exceeds memo capacity"s);
    }
    QCOMPARE(memo.Text(), "No appointment !!!!"s);

    std::string fits(TMemo::kCapacity, 'x');
    for (std::size_t i = 99; i < fits.size(); i += 100) fits[i] = '\n';
    memo.SetText(fits);
    QCOMPARE(memo.toPlainText().size(), qsizetype(TMemo::kCapacity));
    memo.SetText(std::string("short\0", 6) + tooLarge);  // what follows a NUL is not held
    QCOMPARE(memo.Text(), "short"s);
  }

  void TheSameTextChangesNothing() {
    TMemo memo;
    memo.SetText("lunch\r\nmeeting");
    memo.moveCursor(QTextCursor::End);
    const int cursor = memo.textCursor().position();
    QSignalSpy changes(&memo, &QPlainTextEdit::textChanged);
    memo.SetText("lunch\r\nmeeting");
    QCOMPARE(changes.count(), 0);
    QCOMPARE(memo.textCursor().position(), cursor);
  }

  void TypedTextIsReplacedByTheNextText() {
    TMemo memo;
    memo.SetText("No appointment !!!!");
    QTest::keyClicks(&memo, "note");
    QVERIFY(memo.Text() != "No appointment !!!!");
    memo.SetText("No appointment !!!!");
    QCOMPARE(memo.Text(), "No appointment !!!!"s);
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

QTEST_MAIN(MemoTest)
#include "MemoTest.moc"
