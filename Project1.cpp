/*
 * Shows the one main window and returns what Run gives as the exit code.
 */
#include "Unit1.h"
#include "controls/Application.h"

int main(int argc, char* argv[]) {
  ostrel::TApplication application(argc, argv);
  TForm1 form;
  form.Show();
  return application.Run();
}
