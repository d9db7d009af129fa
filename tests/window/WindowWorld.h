#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Unit1.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/Calendar.h"
#include "controls/qt/ListView.h"
#include "controls/qt/Memo.h"
#include "tests/support/TestFiles.h"
#include "tests/support/qt/ErrorRecorder.h"

// One run of Ostrel on a world of its own: a settings hive under a fresh XDG_CONFIG_HOME, a data folder
// beside it, the error display replaced by a recorder, and the main window, created but not yet shown.
// The process's current folder and environment are put back afterwards.
class WindowWorld {
 public:
  WindowWorld();
  ~WindowWorld();
  WindowWorld(const WindowWorld&) = delete;
  WindowWorld& operator=(const WindowWorld&) = delete;

  TForm1& Form() { return *form_; }
  const QStringList& Errors() const { return app_.recorder.texts; }
  void ForgetErrors() {
    app_.recorder.texts.clear();
    app_.recorder.captions.clear();
  }

  const std::filesystem::path& Root() const { return root_; }
  const std::filesystem::path& DataFolder() const { return data_; }
  std::filesystem::path HivePath() const;
  // The hive's bytes; empty when there is no hive.
  QByteArray HiveText() const;
  void WriteHive(std::string_view text) const;
  // A hive whose settings key holds "Datapath" = the data folder, then the given value lines.
  void WriteSettings(std::string_view moreValues = {}) const;

  // Day files of the calendar's month and year.
  std::filesystem::path DayFile(int day, const std::filesystem::path& folder) const;
  std::filesystem::path DayFile(int day) const { return DayFile(day, data_); }
  void WriteDayFile(int day, std::string_view bytes) const { WriteDayFile(day, bytes, data_); }
  void WriteDayFile(int day, std::string_view bytes, const std::filesystem::path& folder) const;
  // "d-m-y" for a day of the calendar's month.
  QString DateLabel(int day) const;

  // Shows the window and waits until it is active, which is what fills it.
  [[nodiscard]] bool ShowAndActivate();
  // Clicks the day's cell of Calendar1, as a user would.
  void ClickDay(int day);

 private:
  RecordingApplication app_;
  QTemporaryDir temp_;
  std::filesystem::path root_;
  std::filesystem::path data_;
  // Without a settings key day files are looked up in the current folder: make that one of the world's.
  ostrel::test::CurrentFolderScope current_;
  QByteArray savedConfigHome_;
  bool hadConfigHome_;
  std::unique_ptr<TForm1> form_;
};

inline const std::string kSettingsSection = "[HKEY_CURRENT_USER\\Software\\Quillmoor\\Ostrel]\r\n";
inline const std::string kPlaceholder = "No appointment !!!!";

// Bytes read straight from a file; empty when it cannot be read.
QByteArray FileBytes(const std::filesystem::path& file);

// The Qt widgets behind the window, where the tests look and type as a user would.
inline ostrel::qt::FormWindow& Widget(TForm1& form) { return ostrel::qt::WindowOf(form); }
inline ostrel::qt::CalendarView& Widget(ostrel::TCalendar* control) {
  return ostrel::qt::WidgetOf<ostrel::qt::CalendarView>(*control);
}
inline ostrel::qt::MemoEdit& Widget(ostrel::TMemo* control) {
  return ostrel::qt::WidgetOf<ostrel::qt::MemoEdit>(*control);
}
inline ostrel::qt::ListTable& Widget(ostrel::TListView* control) {
  return ostrel::qt::WidgetOf<ostrel::qt::ListTable>(*control);
}
// Chooses the command on the window's menu bar, as a click on it does.
void Trigger(TForm1& form, const ostrel::TMenuItem* item);
