// The floor: a bare Qt Widgets window of Ostrel's size, shown until it first becomes active, then exit.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

namespace {

class BareWindow : public QMainWindow {
 protected:
  void changeEvent(QEvent* event) override {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
      QMetaObject::invokeMethod(
          qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  int exitCode = 0;
  {
    BareWindow window;
    window.setCentralWidget(new QWidget(&window));
    window.menuBar()->addAction(QStringLiteral("&File"));
    window.resize(400, 400 + window.menuBar()->sizeHint().height());
    window.show();
    window.activateWindow();
    exitCode = QApplication::exec();
  }
  // Ends as Ostrel ends: its window freed, the toolkit not torn down.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}
