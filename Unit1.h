#pragma once

#include <string>

#include "appointments/DayView.h"
#include "controls/Calendar.h"
#include "controls/Form.h"
#include "controls/ListView.h"
#include "controls/Memo.h"
#include "controls/Menus.h"

// Ostrel's one window: the calendar, the day's text pane and the month's list.
class TForm1 : public ostrel::TForm, private ostrel::DayViewTarget {
 public:
  ostrel::TMainMenu* MainMenu1;
  ostrel::TMenuItem* MenuItem1;
  ostrel::TMenuItem* MenuItem2;
  ostrel::TMenuItem* MenuItem3;
  ostrel::TCalendar* Calendar1;
  ostrel::TMemo* Memo1;
  ostrel::TListView* ListView1;

  void ReadDay(int Day, int Month, int Year);
  void ReadMonth(int Month, int Year);
  void FormActivate();
  void FormClose();
  void FormResize();
  void MenuItem1Click();
  void MenuItem2Click();
  void MenuItem3Click();
  void Calendar1Change();

  TForm1();

 private:
  void SetCaption(const std::string& caption) override;
  void SetPaneText(const std::string& text) override;
  std::size_t PaneCapacity() const override;
};

// The one main window of the run; set before its controls exist, so every handler can reach it.
extern TForm1* Form1;
