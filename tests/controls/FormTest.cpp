#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "controls/qt/Form.h"
#include "tests/support/qt/ErrorRecorder.h"

using ostrel::qt::TForm;

class FormTest : public QObject {
  Q_OBJECT

 private slots:
  void ActivatesOncePerRun() {
    RecordingApplication app;
    TForm form;
    int activations = 0;
    form.OnActivate = [&] { ++activations; };
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations, 1);

    QWidget other;  // a dialog or another program taking the focus, then giving it back
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.showMinimized();
    form.showNormal();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(activations, 1);
  }

  void ReportsTheClientSizeWhenSetAndWhenChanged() {
    RecordingApplication app;
    TForm form;
    QList<QSize> seen;
    form.OnResize = [&] { seen << QSize(form.ClientWidth(), form.ClientHeight()); };
    form.AddMenuBarItem("&Ostrel", [] {});
    form.SetClientSize(400, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last(), QSize(400, 400));

    form.SetClientSize(600, 500);
    QTRY_COMPARE(seen.last(), QSize(600, 500));
    QCOMPARE(form.ClientArea()->geometry().bottom() + 1, form.height());
  }

  void HandlerFailuresReachTheErrorDisplay() {
    RecordingApplication app;
    TForm form;
    form.OnActivate = [] { throw std::runtime_error("activate failed"); };
    form.OnResize = [] { throw std::runtime_error("resize failed"); };
    QAction* item = form.AddMenuBarItem("&Settings", [] { throw std::runtime_error("settings failed"); });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    item->trigger();

    QVERIFY(app.recorder.texts.contains("activate failed."));
    QVERIFY(app.recorder.texts.contains("resize failed."));
    QCOMPARE(app.recorder.texts.last(), "settings failed.");
  }

  void ClosingEndsTheProgramEvenWhenTheCloseHandlerFails() {
    RecordingApplication app;
    TForm form;
    form.OnClose = [] { throw std::runtime_error("Failed to create key \\Software\\Quillmoor\\Ostrel"); };
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTimer hangGuard;  // only ends a hang; never fires when the close works
    hangGuard.setSingleShot(true);
    connect(&hangGuard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hangGuard.start(10000);
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QCOMPARE(app.application.Run(), 0);
    QVERIFY(!form.isVisible());
    QCOMPARE(app.recorder.texts, QStringList("Failed to create key \\Software\\Quillmoor\\Ostrel."));
  }

  void RecordsTheStateTheWindowWillBeRestoredTo() {
    RecordingApplication app;
    TForm form;
    int recorded = -1;
    form.OnClose = [&] { recorded = form.WindowState(); };

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.WindowState(), 0);
    form.showMaximized();
    QCOMPARE(form.WindowState(), 2);
    form.showMinimized();
    QCOMPARE(form.WindowState(), 2);
    form.showNormal();
    form.showMinimized();
    QCOMPARE(form.WindowState(), 0);
    form.close();
    QCOMPARE(recorded, 0);
  }

  void RecordsMinimizedWhenNeverRestored() {
    RecordingApplication app;
    TForm form;
    int activations = 0;
    form.OnActivate = [&] { ++activations; };
    form.setWindowState(Qt::WindowMinimized);
    QCOMPARE(form.WindowState(), 1);
    QCOMPARE(activations, 0);
  }
};

QTEST_MAIN(FormTest)
#include "FormTest.moc"
