#include <QTest>
class MemoTest : public QObject {
  Q_OBJECT
};
QTEST_MAIN(MemoTest)
#include "MemoTest.moc"
