#include <QTest>
class ListViewTest : public QObject {
  Q_OBJECT
};
QTEST_MAIN(ListViewTest)
#include "ListViewTest.moc"
