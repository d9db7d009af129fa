// Ostrel's start-up up to the end of the first activation, then exit: the program entry with one hook.
#include <QApplication>

#include "Unit1.h"
#include "controls/Application.h"

int main(int argc, char* argv[]) {
  ostrel::TApplication application(argc, argv);
  TForm1 form;
  form.OnActivate = [&form] {
    form.FormActivate();
    // exit, not quit: quit would close the window, and recording the window state is no part of start-up.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  };
  form.Show();
  return application.Run();
}
