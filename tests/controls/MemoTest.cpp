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

  void RefusesTextOverItsCapacityAndKeepsItsText_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray tooLarge(TMemo::kCapacity + 1, 'x');
    QTest::newRow("bytes") << tooLarge;
    QTest::newRow("bytes before a NUL") << tooLarge + QByteArray(1, '\0');
    // Every break counts as CR LF, as the Windows memo holds it: this text fits only with its LFs as one byte.
    QByteArray lf(TMemo::kCapacity - 10, 'x');
    for (int i = 0; i < 11; ++i) lf[i * 100] = '\n';
    QTest::newRow("LF counted as CR LF") << lf;
    QTest::newRow("CR counted as CR LF") << QByteArray(lf).replace('\n', '\r');
    QTest::newRow("lines") << QByteArray("x\n").repeated(TMemo::kLineCapacity) + "x";
    QTest::newRow("blank CR LF lines") << QByteArray("\r\n").repeated(TMemo::kLineCapacity + 1);
  }
  void RefusesTextOverItsCapacityAndKeepsItsText() {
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

  void TakesTextUpToItsCapacity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray full(TMemo::kCapacity, 'x');
    for (int i = 98; i + 1 < full.size(); i += 100) full.replace(i, 2, "\r\n");
    QTest::newRow("bytes, CR LF") << full;
    QTest::newRow("lines") << QByteArray("x\r\n").repeated(TMemo::kLineCapacity);
    QTest::newRow("lines, the last without a break") << QByteArray("x\n").repeated(TMemo::kLineCapacity - 1) + "x";
    QTest::newRow("bytes after a NUL") << QByteArray("short\0", 6) + QByteArray(TMemo::kCapacity, 'x');
  }
  void TakesTextUpToItsCapacity() {
    QFETCH(QByteArray, bytes);
    TMemo memo;
    memo.SetText(std::string_view(bytes.constData(), bytes.size()));
    const QByteArray held = bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    QCOMPARE(memo.Text(), QByteArray(held).replace("\r\n", "\n").replace('\n', "\r\n").toStdString());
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
