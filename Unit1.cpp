#include "Unit1.h"

#include <exception>
#include <functional>
#include <vector>

#include "appointments/MonthOverview.h"
#include "appointments/SettingsStore.h"
#include "controls/Application.h"
#include "controls/ErrorText.h"
#include "controls/ListRows.h"
#include "controls/MessageBoxes.h"
#include "controls/SelectDirDlg.h"
#include "platform/FolderCreation.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kPaneSize = 200;         // the calendar and the pane are square, the list sits below them
constexpr int kDateColumnSpace = 104;  // the "Date" column and the list's frame

// The list as the month overview fills it: one batch, redrawn once.
class ListViewRebuild : public ostrel::MonthListTarget {
 public:
  explicit ListViewRebuild(ostrel::TListView& list) : list_(list) {}
  void BeginRebuild() override {
    list_.BeginUpdate();
    list_.Clear();
  }
  void AppendRow(const std::string& caption, const std::vector<std::string>& subItems) override {
    list_.AddRow(caption, subItems);
  }
  void EndRebuild() override { list_.EndUpdate(); }
  std::size_t ShownBytes() const override { return ostrel::kShownCellBytes; }

 private:
  ostrel::TListView& list_;
};

std::exception_ptr ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

TForm1::TForm1() {
  Form1 = this;
  SetCaption("Ostrel 2.0");

  MainMenu1 = Menu();
  MenuItem1 = AddMenuBarItem("&Ostrel", [this] { MenuItem1Click(); });
  MenuItem2 = AddMenuBarItem("&Settings", [this] { MenuItem2Click(); });
  MenuItem3 = AddMenuBarItem("&Website", [this] { MenuItem3Click(); });

  Calendar1 = new ostrel::TCalendar(*this);
  Calendar1->SetBounds(0, 0, kPaneSize, kPaneSize);
  Calendar1->OnChange = [this] { Calendar1Change(); };
  Calendar1->SetAccessibleName("Calendar");
  Memo1 = new ostrel::TMemo(*this);
  Memo1->SetBounds(kPaneSize, 0, kPaneSize, kPaneSize);
  Memo1->SetAccessibleName("Appointments of the day");
  Calendar1->DescribeSelectedDayBy(*Memo1);
  ListView1 = new ostrel::TListView(*this);
  ListView1->SetBounds(0, kPaneSize, 2 * kPaneSize, kPaneSize);
  ListView1->SetAccessibleName("Appointments of the month");

  OnActivate = [this] { FormActivate(); };
  OnClose = [this] { FormClose(); };
  OnResize = [this] { FormResize(); };
  SetClientSize(2 * kPaneSize, 2 * kPaneSize);
  Calendar1->SetFocus();
}

void TForm1::ReadDay(int Day, int Month, int Year) { ostrel::ReadDay(*this, Day, Month, Year); }

void TForm1::ReadMonth(int Month, int Year) {
  ListViewRebuild list(*ListView1);
  ostrel::ReadMonth(list, Month, Year);
}

// The month overview does not depend on today's file, so a failed day view does not keep it empty; both
// errors are shown once the window is filled, each as the guard shows what escapes a handler. One cause (a damaged
// settings file, today's file held open) fails both alike, and is told once.
void TForm1::FormActivate() {
  const std::exception_ptr dayError =
      ErrorOf([this] { ReadDay(Calendar1->Day(), Calendar1->Month(), Calendar1->Year()); });
  const std::exception_ptr monthError = ErrorOf([this] { ReadMonth(Calendar1->Month(), Calendar1->Year()); });
  const auto show = [](const std::exception_ptr& error) { ostrel::Guard([&error] { std::rethrow_exception(error); }); };
  if (dayError) show(dayError);
  if (monthError && (!dayError || ostrel::MessageOf(monthError) != ostrel::MessageOf(dayError))) {
    show(monthError);
  }
}

void TForm1::FormClose() { ostrel::WriteWindowState(Form1->WindowState()); }

void TForm1::FormResize() {
  const int width = Form1->ClientWidth();
  const int height = Form1->ClientHeight();
  Memo1->SetSize(width - kPaneSize, Memo1->Height());
  ListView1->SetSize(width, height - kPaneSize);
  ListView1->SetColumnWidth(1, width - kDateColumnSpace);
}

void TForm1::MenuItem1Click() {}

void TForm1::MenuItem2Click() {
  std::string folder = ostrel::ReadDataFolder().folder;
  if (!ostrel::SelectDirectory(folder)) return;
  ostrel::ForceDirectories(folder);
  ostrel::WriteDataFolder(folder);
}

void TForm1::MenuItem3Click() {
  ostrel::InformationBox("Information", "Created By Quillmoor.\r\n\r\n" OSTREL_MAKER_WEBSITE);
}

void TForm1::Calendar1Change() { ReadDay(Calendar1->Day(), Calendar1->Month(), Calendar1->Year()); }

void TForm1::SetCaption(const std::string& caption) { TForm::SetCaption(caption); }

void TForm1::SetPaneText(const std::string& text) { Memo1->SetText(text); }

std::size_t TForm1::PaneCapacity() const { return ostrel::TMemo::kCapacity; }
