/*
 * Sets up a private folder tree with a settings hive and day files, creates the main window on top
 * of it and works that window through its Qt widgets. Hive and data paths derive from one
 * temporary root, so what a test writes and what the window is pointed at stay together. Files
 * that the first fill should pick up have to be written after construction and before
 * ShowAndActivate. Day file names and labels follow the calendar's month and year at the moment of
 * the call.
 */
#include "tests/window/WindowWorld.h"

#include <QMenuBar>
#include <QTest>

#include <fstream>
#include <iterator>

#include "controls/MonthGrid.h"
#include "tests/support/CalendarCells.h"

namespace fs = std::filesystem;

namespace {

// A set-up write that fails ends the test: what it checks would otherwise be checked on the wrong files.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  ostrel::test::WriteBytes(file.string(), std::string(bytes));
}

}  // namespace

QByteArray FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Members are initialized in declaration order: temp_ must exist before canonical can resolve its
// path, and the old variable is saved before the body overwrites it.
WindowWorld::WindowWorld()
    : root_(fs::canonical(temp_.path().toStdString())),
      data_(root_ / "data"),
      current_(root_),
      savedConfigHome_(qgetenv("XDG_CONFIG_HOME")),
      hadConfigHome_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
  // Set before the form is created, so that settings looked up during its construction already
  // come from the temporary folder.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((root_ / "config").string()));
  fs::create_directories(data_);
  form_ = std::make_unique<TForm1>();
}

WindowWorld::~WindowWorld() {
  // The form goes first, while the environment still points into the temporary folder. After the
  // body current_ is undone before temp_, so the process has left the folder when it is removed.
  form_.reset();
  // qgetenv gives an empty array for an unset variable and for an empty one alike, so the flag
  // decides between restoring and unsetting.
  if (hadConfigHome_) {
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
  } else {
    qunsetenv("XDG_CONFIG_HOME");
  }
}

fs::path WindowWorld::HivePath() const { return root_ / "config" / "ostrel" / "HKEY_CURRENT_USER.reg"; }

QByteArray WindowWorld::HiveText() const { return FileBytes(HivePath()); }

void WindowWorld::WriteHive(std::string_view text) const { WriteBytes(HivePath(), text); }

void WindowWorld::WriteSettings(std::string_view moreValues) const {
  WriteHive("REGEDIT4\r\n\r\n" + kSettingsSection + "\"Datapath\"=\"" + data_.string() + "\"\r\n" +
            std::string(moreValues));
}

fs::path WindowWorld::DayFile(int day, const fs::path& folder) const {
  const ostrel::TCalendar& calendar = *form_->Calendar1;
  // Day and month are padded to two digits: day 5 of March 2024 gives "05032024.osl", while
  // DateLabel gives "5-3-2024" for the same day.
  return folder / QString::asprintf("%02d%02d%d.osl", day, calendar.Month(), calendar.Year()).toStdString();
}

void WindowWorld::WriteDayFile(int day, std::string_view bytes, const fs::path& folder) const {
  WriteBytes(DayFile(day, folder), bytes);
}

QString WindowWorld::DateLabel(int day) const {
  return QStringLiteral("%1-%2-%3").arg(day).arg(form_->Calendar1->Month()).arg(form_->Calendar1->Year());
}

bool WindowWorld::ShowAndActivate() {
  form_->Show();
  return QTest::qWaitForWindowActive(&Widget(*form_));
}

void WindowWorld::ClickDay(int day) {
  const ostrel::CellBox cell = ostrel::test::CellOfDay(*form_->Calendar1, day);
  QTest::mouseClick(&Widget(form_->Calendar1), Qt::LeftButton, {}, QPoint(cell.CentreX(), cell.CentreY()));
}

void Trigger(TForm1& form, const ostrel::TMenuItem* item) {
  for (int index = 0; index < form.MainMenu1->Count(); ++index) {
    // The item is matched by address, and its index then picks the action, so the menu bar must
    // keep its actions in the order of the menu's items.
    if (&form.MainMenu1->Items(index) == item) Widget(form).menuBar()->actions().at(index)->trigger();
  }
}
