#include <QApplication>
#include <QStyle>
#include <QTest>

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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

  // Qt 6.4 on Wayland can wait for ever in the application's teardown, for its event thread; a teardown that waits
  // stands in for it. Once its loop is over, the program's process ends with the loop's exit code without it.
  void TheProcessEndsOnceItsLoopIsOverWithoutWaitingForTheToolkitsTeardown() {
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      char program[] = "ostrel";
      char* argv[] = {program, nullptr};
      int argc = 1;
      {
        ostrel::TApplication app(argc, argv);
        qAddPostRoutine([] {
          for (;;) pause();
        });
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(3); }, Qt::QueuedConnection);
        app.Run();
      }
      _exit(0);
    }
    int status = 0;
    pid_t ended = 0;
    for (int wait = 0; wait < 500 && ended == 0; ++wait) {
      ended = waitpid(child, &status, WNOHANG);
      if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ended == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
    }
    QVERIFY2(ended == child, "the process still waited 5 s after its loop was over");
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);
  }
};

QTEST_APPLESS_MAIN(ApplicationStartTest)
#include "ApplicationStartTest.moc"
