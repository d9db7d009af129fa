/*
 * Checks how bytes become text and how typed text becomes path bytes. Each row of the data table
 * gives bytes, the expected text and, where it is not English, a language; the test sets LC_ALL
 * for that row and cleanup() sets it back to English afterwards. The value found at the start is
 * kept in savedLanguage_ and put back at the end.
 */
#include <QTest>

#include "controls/qt/TextCodec.h"

using ostrel::DecodeText;

class TextCodecTest : public QObject {
  Q_OBJECT

 private slots:
  // The code page follows the user's language; the rows but the last two are in English.
  void initTestCase() {
    savedLanguage_ = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
  }
  void cleanupTestCase() { qputenv("LC_ALL", savedLanguage_); }
  void cleanup() { qputenv("LC_ALL", "en_US.UTF-8"); }

  void DecodesUtf8WhereValidElseTheUsersCodePage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("ascii") << QByteArray("lunch 12:30") << QStringLiteral("lunch 12:30") << QByteArray();
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QStringLiteral(u"café €") << QByteArray();
    QTest::newRow("4-byte utf-8") << QByteArray("\xf0\x9f\x93\x85") << QStringLiteral(u"\U0001F4C5") << QByteArray();
    QTest::newRow("latin byte") << QByteArray("caf\xe9") << QStringLiteral(u"café") << QByteArray();
    QTest::newRow("1252 specials") << QByteArray("\x80\x85\x8a\x93\x94\x99\x9f") << QStringLiteral(u"€…Š“”™Ÿ")
                                   << QByteArray();
    QTest::newRow("1252 undefined bytes")
        << QByteArray("\x81\x8d\x8f\x90\x9d") << QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d") << QByteArray();
    // The literal is split because "d" and "a" are hex digits and would be taken into the \xbf
    // escape.
    QTest::newRow("byte-order marks kept") << QByteArray(
                                                  "\xef\xbb\xbf\xef\xbb\xbf"
                                                  "day")
                                           << QStringLiteral(u"\uFEFF\uFEFFday") << QByteArray();
    // C0 AF is "/" stretched to two bytes, a form UTF-8 forbids.
    QTest::newRow("overlong is not utf-8") << QByteArray("\xc0\xaf") << QStringLiteral(u"À¯") << QByteArray();
    QTest::newRow("surrogate is not utf-8")
        << QByteArray("\xed\xa0\x80") << QStringLiteral(u"í\u00a0€") << QByteArray();
    // These are the first two of the three bytes of €.
    QTest::newRow("truncated sequence") << QByteArray("ab\xe2\x82") << QStringLiteral(u"abâ‚") << QByteArray();
    // C3 A9 alone would be é, but the text is decoded as a whole, so the stray E9 turns it into
    // two characters as well.
    QTest::newRow("one bad byte makes all 1252")
        << QByteArray("\xc3\xa9\xe9") << QStringLiteral(u"Ã©é") << QByteArray();
    QTest::newRow("japanese") << QByteArray("\x89\xef\x8b\x63 10\x8e\x9e") << QStringLiteral(u"会議 10時")
                              << QByteArray("ja_JP.UTF-8");
    // Valid UTF-8 wins over the code page in another language too.
    QTest::newRow("utf-8 in russian") << QByteArray("\xd0\x92 \xe2\x82\xac") << QStringLiteral(u"В €")
                                      << QByteArray("ru_RU.UTF-8");
  }
  void DecodesUtf8WhereValidElseTheUsersCodePage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, language);
    if (!language.isEmpty()) qputenv("LC_ALL", language);
    QCOMPARE(DecodeText(std::string_view(bytes.constData(), bytes.size())), text);
  }

  void PathsTypedByTheUserComeBackAsFileSystemBytes() {
    const QString typed = QStringLiteral(u"/home/ann/Agenda été");
    QCOMPARE(ostrel::EncodePath(typed), std::string("/home/ann/Agenda \xc3\xa9t\xc3\xa9"));
  }

 private:
  QByteArray savedLanguage_;
};

// No widgets are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TextCodecTest)
#include "TextCodecTest.moc"
