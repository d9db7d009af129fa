// The window driven as a user drives it on Qt: mouse and keys through Qt Test, on the offscreen platform.

#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "WindowDriver.h"
#include "controls/MonthGrid.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/Calendar.h"
#include "controls/qt/ListView.h"
#include "controls/qt/SelectDirDlg.h"
#include "tests/support/CalendarCells.h"
#include "tests/support/qt/ScriptedModals.h"

namespace ostrel::test {
namespace {

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::kLeft: return Qt::Key_Left;
    case Key::kRight: return Qt::Key_Right;
    case Key::kUp: return Qt::Key_Up;
    case Key::kDown: return Qt::Key_Down;
    case Key::kHome: return Qt::Key_Home;
    case Key::kEnd: return Qt::Key_End;
    case Key::kPageUp: return Qt::Key_PageUp;
    case Key::kPageDown: return Qt::Key_PageDown;
  }
  // The switch has no default, so a compiler can warn when a new Key is left out; this line only
  // serves values outside the enumeration.
  return Qt::Key_unknown;
}

// Builds the step that answers one dialog. The step keeps its own copy of the answer but only a
// reference to seen, so seen must outlive every run of it.
testing::ScriptedModals::Step Answering(const ModalAnswer& answer, std::vector<ModalSeen>& seen) {
  return [answer, &seen](QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      // The texts are recorded before the button is pressed, while the box is still open.
      seen.push_back({dialog.windowTitle().toStdString(), box->text().toStdString()});
      testing::Press(QString::fromStdString(answer.button))(dialog);
      return;
    }
    seen.push_back({dialog.windowTitle().toStdString(), {}});
    // Any dialog that is not a message box is taken for the folder dialog without a check, so a
    // further kind of dialog needs its own branch above. Here "OK" presses OK and every other
    // caption presses Cancel.
    auto& folderDialog = static_cast<TSelectDirDlg&>(dialog);
    // The test is on the optional, not on the string: an empty folder clears the path box, while
    // no folder leaves what the dialog put there.
    if (answer.folder) folderDialog.DirEdit->setText(QString::fromStdString(*answer.folder));
    (answer.button == "OK" ? folderDialog.OKButton : folderDialog.CancelButton)->click();
  };
}

// Keeps references to the form and its window, both taken at construction, so the form must
// outlive the driver.
class QtWindowDriver : public WindowDriver {
 public:
  explicit QtWindowDriver(TForm1& form) : form_(form), window_(qt::WindowOf(form)) {}

  bool ShowAndActivate() override {
    form_.Show();
    return QTest::qWaitForWindowActive(&window_);
  }

  void ClickDay(int day) override {
    const CellBox cell = test::CellOfDay(*form_.Calendar1, day);
    // The point is relative to the calendar widget, the same origin the cell box is measured from.
    QTest::mouseClick(&qt::WidgetOf<qt::CalendarView>(*form_.Calendar1), Qt::LeftButton, {},
                      QPoint(cell.CentreX(), cell.CentreY()));
  }

  // The key is sent to the calendar widget itself, wherever the focus is; CalendarHasFocus is the
  // separate check for that.
  void PressKey(Key key) override { QTest::keyClick(&qt::WidgetOf<qt::CalendarView>(*form_.Calendar1), QtKey(key)); }

  std::string Caption() override { return window_.windowTitle().toStdString(); }
  std::string Pane() override { return form_.Memo1->Text(); }

  std::vector<std::string> Rows() override {
    const auto& list = qt::WidgetOf<qt::ListTable>(*form_.ListView1);
    std::vector<std::string> rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
      rows.push_back((list.CellText(row, 0) + " | " + list.CellText(row, 1)).toStdString());
    }
    return rows;
  }

  bool ListVisible() override { return qt::WidgetOf<qt::ListTable>(*form_.ListView1).isVisible(); }

  bool Resize(int width, int height) override {
    form_.SetClientSize(width, height);
    // The window system may apply a size later, so events are processed until the form reports
    // both figures; the result is false when the wait times out.
    return QTest::qWaitFor([&] { return form_.ClientWidth() == width && form_.ClientHeight() == height; });
  }

  bool Maximize() override {
    window_.showMaximized();
    return QTest::qWaitFor([&] { return window_.isMaximized(); });
  }

  bool ActivateAnotherWindowAndBack() override {
    // Without a parent this is a top-level window of its own, able to take the activation. It
    // lives until the function returns, so it is still there while the first window is activated
    // again.
    QWidget other;
    other.show();
    other.activateWindow();
    if (!QTest::qWaitForWindowActive(&other)) return false;
    window_.activateWindow();
    return QTest::qWaitForWindowActive(&window_);
  }

  std::vector<ModalSeen> Choose(const TMenuItem* item, const std::vector<ModalAnswer>& answers) override {
    // Declared before modals, whose steps write into it, so it is destroyed after them.
    std::vector<ModalSeen> seen;
    testing::ScriptedModals modals{};
    // The answers are queued before the command is triggered, because the dialogs open and are
    // answered while trigger is still running.
    for (const ModalAnswer& answer : answers) modals.Add(Answering(answer, seen));
    for (int index = 0; index < form_.MainMenu1->Count(); ++index) {
      if (&form_.MainMenu1->Items(index) == item) window_.menuBar()->actions().at(index)->trigger();
    }
    // Answered modals come first in both lists, so the rest start at seen.size(). With one answer
    // and two modals, seen holds one entry and the loop adds Captions()[1] with an empty text.
    for (auto index = static_cast<qsizetype>(seen.size()); index < modals.Captions().size(); ++index) {
      seen.push_back({modals.Captions()[index].toStdString(), {}});
    }
    return seen;
  }

  // Which window is active after a dialog is the window system's to say (the offscreen platform activates none):
  // what Qt keeps is the window's own focus, which the keyboard meets once the window is active.
  bool CalendarHasFocus() override {
    auto* calendar = &qt::WidgetOf<qt::CalendarView>(*form_.Calendar1);
    return QTest::qWaitFor([&] { return window_.focusWidget() == calendar; });
  }

  // QWidget::close returns false when the close event is refused, which is how a window that stays
  // open shows up here.
  bool Close() override { return window_.close(); }

 private:
  TForm1& form_;
  qt::FormWindow& window_;
};

}  // namespace

std::unique_ptr<WindowDriver> DriverFor(TForm1& form) { return std::make_unique<QtWindowDriver>(form); }

}  // namespace ostrel::test
