// Ostrel's start-up on Win32 up to its first complete frame after the first activation, then exit: the program
// entry with one hook.
#include <windows.h>

#include <cstdlib>

#include "Unit1.h"
#include "controls/Application.h"
#include "controls/win32/Native.h"

int main(int argc, char* argv[]) {
  ostrel::TApplication application(argc, argv);
  TForm1 form;
  form.OnActivate = [&form] {
    form.FormActivate();
    RedrawWindow(ostrel::win32::FormWindow(form), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Not a close: recording the window state is no part of start-up, nor is taking the windows down one by one
    // (some 10 ms under Wine). The process leaves with them up, as the floors' processes do.
    std::exit(0);
  };
  form.Show();
  return application.Run();
}
