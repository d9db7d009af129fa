#include <QApplication>
#include <QStyle>
#include <QTest>

#include "controls/Application.h"

// The program's start, with no Qt application made before it.
class ApplicationStartTest : public QObject {
  Q_OBJECT

 private slots:
  // The command line is the program's, and it takes no options: Qt's own (-reverse, -platform, -style) change
  // nothing.
  void QtTakesNoOptionsFromTheCommandLine() {
    char program[] = "ostrel";
    char reverse[] = "-reverse";
    char platform[] = "-platform";
    char minimal[] = "minimal";
    char style[] = "-style";
    char windows[] = "windows";
    char* argv[] = {program, reverse, platform, minimal, style, windows, nullptr};
    int argc = 6;
    ostrel::TApplication app(argc, argv);
    QVERIFY(QGuiApplication::isLeftToRight());
    QVERIFY(QGuiApplication::platformName() != "minimal");
    QVERIFY(QApplication::style()->name() != "windows");
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QCOMPARE(argc, 6);
  }
};

QTEST_APPLESS_MAIN(ApplicationStartTest)
#include "ApplicationStartTest.moc"
