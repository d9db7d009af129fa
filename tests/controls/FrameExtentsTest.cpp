#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

#include "controls/qt/ScreenCentring.h"
#include "tests/support/qt/FrameCentred.h"

namespace {

class CentredWindow : public QWidget {
 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    ostrel::CentreOnScreen(*this);
  }
};

// Sets the window's frame extents as a window manager does, from a connection of its own.
bool SetFrameExtents(xcb_window_t window, std::uint32_t left, std::uint32_t right, std::uint32_t top,
                     std::uint32_t bottom) {
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  static constexpr char kName[] = "_NET_FRAME_EXTENTS";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, sizeof kName - 1, kName), nullptr);
  const std::uint32_t extents[] = {left, right, top, bottom};
  xcb_generic_error_t* error = nullptr;
  if (atom != nullptr) {
    error = xcb_request_check(other, xcb_change_property_checked(other, XCB_PROP_MODE_REPLACE, window, atom->atom,
                                                                 XCB_ATOM_CARDINAL, 32, 4, extents));
  }
  const bool set = atom != nullptr && error == nullptr && xcb_connection_has_error(other) == 0;
  free(atom);
  free(error);
  xcb_disconnect(other);
  return set;
}

}  // namespace

// Runs on an X display with a window manager only: the frame is the window manager's.
class FrameExtentsTest : public QObject {
  Q_OBJECT

 private slots:
  // Under load a window manager can announce its frame after the window was shown and placed, by its extents
  // alone, with no move: the window is centred again with the frame as it now is.
  void AFrameAnnouncedAfterShowingIsCentredWith() {
    CentredWindow window;
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QWindow& handle = *window.windowHandle();
    QVERIFY(QTest::qWaitFor([&] { return FrameCentredOnScreen(handle); }, 5000));
    const QMargins before = handle.frameMargins();

    QVERIFY(SetFrameExtents(static_cast<xcb_window_t>(window.winId()), before.left(), before.right(), before.top() + 40,
                            before.bottom()));

    QVERIFY(QTest::qWaitFor([&] { return handle.frameMargins().top() == before.top() + 40; }, 5000));
    QVERIFY(QTest::qWaitFor([&] { return FrameCentredOnScreen(handle); }, 5000));
  }

  // Centring again is for a frame that changed, not for a window the user has moved.
  void AWindowMovedAfterCentringStaysWhereItWasMoved() {
    CentredWindow window;
    window.resize(300, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWindow& handle = *window.windowHandle();
    QVERIFY(QTest::qWaitFor([&] { return FrameCentredOnScreen(handle); }, 5000));

    const QPoint moved = handle.position() + QPoint(60, 40);
    handle.setPosition(moved);

    QVERIFY(QTest::qWaitFor([&] { return handle.position() == moved; }, 5000));
    QTest::qWait(300);
    QCOMPARE(handle.position(), moved);
  }
};

QTEST_MAIN(FrameExtentsTest)
#include "FrameExtentsTest.moc"
