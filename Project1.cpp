#include <QApplication>

#include "Unit1.h"
#include "controls/qt/Application.h"

int main(int argc, char* argv[]) {
  QApplication qtApplication(argc, argv);
  ostrel::TApplication application;
  TForm1 form;
  form.show();
  // Without a window manager nothing else would give the new window the focus.
  form.activateWindow();
  return application.Run();
}
