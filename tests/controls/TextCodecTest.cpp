#include <QTest>

#include "controls/qt/TextCodec.h"

using ostrel::DecodeText;

class TextCodecTest : public QObject {
  Q_OBJECT

 private slots:
  void DecodesUtf8WhereValidElseWindows1252_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("lunch 12:30") << QStringLiteral("lunch 12:30");
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral(u"café €");
    QTest::newRow("4-byte utf-8") << QByteArray("\xf0\x9f\x93\x85") << QStringLiteral(u"\U0001F4C5");
    QTest::newRow("latin byte") << QByteArray("caf\xe9") << QStringLiteral(u"café");
    QTest::newRow("1252 specials") << QByteArray("\x80\x85\x8a\x93\x94\x99\x9f") << QStringLiteral(u"€…Š“”™Ÿ");
    QTest::newRow("1252 undefined bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d");
    QTest::newRow("byte-order marks kept") << QByteArray(
                                                  "\xef\xbb\xbf\xef\xbb\xbf"
                                                  "day")
                                           << QStringLiteral(u"\uFEFF\uFEFFday");
    QTest::newRow("overlong is not utf-8") << QByteArray("\xc0\xaf") << QStringLiteral(u"À¯");
    QTest::newRow("surrogate is not utf-8") << QByteArray("\xed\xa0\x80") << QStringLiteral(u"í\u00a0€");
    QTest::newRow("truncated sequence") << QByteArray("ab\xe2\x82") << QStringLiteral(u"abâ‚");
    QTest::newRow("one bad byte makes all 1252") << QByteArray("\xc3\xa9\xe9") << QStringLiteral(u"Ã©é");
  }
  void DecodesUtf8WhereValidElseWindows1252() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(DecodeText(std::string_view(bytes.constData(), bytes.size())), text);
  }

  void PathsTypedByTheUserComeBackAsFileSystemBytes() {
    const QString typed = QStringLiteral(u"/home/ann/Agenda été");
    QCOMPARE(ostrel::EncodePath(typed), std::string("/home/ann/Agenda \xc3\xa9t\xc3\xa9"));
  }
};

QTEST_GUILESS_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
