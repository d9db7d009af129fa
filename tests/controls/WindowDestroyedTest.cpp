#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <xcb/xcb.h>

#include "controls/Form.h"
#include "controls/qt/Bridge.h"
#include "tests/support/qt/ErrorRecorder.h"

// Runs on an X display only: another X client destroys the form's window.
class WindowDestroyedTest : public QObject {
  Q_OBJECT

 private slots:
  // Another X client destroying the window (xdotool windowclose) closes it as the window manager's close does: the
  // close handler runs and the program ends.
  void AWindowDestroyedByAnotherClientClosesTheForm() {
    RecordingApplication app;
    ostrel::TForm form;
    ostrel::qt::FormWindow& window = ostrel::qt::WindowOf(form);
    int recorded = -1;
    form.OnClose = [&] { recorded = form.WindowState(); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTimer hangGuard;  // only ends a hang; never fires when the close works
    hangGuard.setSingleShot(true);
    connect(&hangGuard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hangGuard.start(10000);
    const auto id = static_cast<xcb_window_t>(window.winId());
    bool destroyed = false;
    QTimer::singleShot(0, &window, [id, &destroyed] {
      xcb_connection_t* other = xcb_connect(nullptr, nullptr);
      // The server drops what a client that has hung up sent and it has not read yet: wait for the destroy's
      // answer before disconnecting, as Xlib's XCloseDisplay (xdotool) does.
      xcb_generic_error_t* error = xcb_request_check(other, xcb_destroy_window_checked(other, id));
      destroyed = xcb_connection_has_error(other) == 0 && error == nullptr;
      free(error);
      xcb_disconnect(other);
    });
    const int exitCode = app.application.Run();
    QVERIFY2(destroyed, "the other X client could not destroy the window");
    QCOMPARE(exitCode, 0);
    QVERIFY(!window.isVisible());
    QCOMPARE(recorded, 0);
  }
};

QTEST_MAIN(WindowDestroyedTest)
#include "WindowDestroyedTest.moc"
