// The menu bar's commands on Qt: the Website box's kind, and the folder dialog as the user walks it. What a user
// meets on every toolkit is in WindowAcceptanceTest.

#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "appointments/SettingsStore.h"
#include "controls/qt/Bridge.h"
#include "controls/qt/Calendar.h"
#include "controls/qt/Form.h"
#include "controls/qt/SelectDirDlg.h"
#include "tests/support/qt/FolderDialogTyping.h"
#include "tests/support/qt/ScriptedModals.h"
#include "tests/window/WindowWorld.h"

namespace fs = std::filesystem;
using ostrel::TSelectDirDlg;
using ostrel::testing::AsFolderDialog;
using ostrel::testing::Press;
using ostrel::testing::ScriptedModals;
using ostrel::testing::Type;

namespace {

// A step that types into the path box and presses OK.
ScriptedModals::Step TypeThenOk(const QString& text) {
  return [text](QDialog& dialog) {
    Type(AsFolderDialog(dialog), text);
    AsFolderDialog(dialog).OKButton->click();
  };
}

QString Pane(TForm1& form) { return QString::fromStdString(form.Memo1->Text()); }

}  // namespace

class MenuCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Alt or F10, Right twice and Enter choose Website; once its box is closed the calendar has the keyboard again and
  // the menu bar none: it left it with nothing highlighted, saying nothing, where Left, Right and Esc did nothing.
  void AKeyboardCommandGivesTheKeyboardBackToTheControlThatHadIt_data() {
    QTest::addColumn<int>("opening");
    QTest::newRow("Alt") << int(Qt::Key_Alt);
    QTest::newRow("F10") << int(Qt::Key_F10);
  }
  void AKeyboardCommandGivesTheKeyboardBackToTheControlThatHadIt() {
    QFETCH(int, opening);
    WindowWorld world;
    TForm1& form = world.Form();
    QVERIFY(world.ShowAndActivate());
    auto& window = ostrel::qt::WindowOf(form);
    QWidget* calendar = &ostrel::qt::WidgetOf<ostrel::qt::CalendarView>(*form.Calendar1);
    QTRY_COMPARE(window.focusWidget(), calendar);
    if (opening == Qt::Key_Alt) {
      QTest::keyPress(calendar, Qt::Key_Alt);
      QTest::keyRelease(calendar, Qt::Key_Alt);
    } else {
      QTest::keyClick(calendar, Qt::Key_F10);
    }
    if (opening == Qt::Key_Alt && !window.menuBar()->hasFocus())
      QSKIP("this platform's menu bar takes no keyboard on Alt");
    QVERIFY(window.menuBar()->hasFocus());
    QCOMPARE(window.menuBar()->activeAction(), window.menuBar()->actions().at(0));
    ScriptedModals modals{Press("OK")};
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    QTest::keyClick(window.menuBar(), Qt::Key_Return);
    QVERIFY(modals.AllStepsTaken());
    // The window's own focus, which the keyboard meets once the window is active again.
    QTRY_COMPARE(window.focusWidget(), calendar);
    QCOMPARE(window.menuBar()->activeAction(), nullptr);
  }

  // Its text and caption are shared cases; the box's kind and buttons are the toolkit's.
  void WebsiteIsAnInformationBoxWithOneButton() {
    WindowWorld world;
    TForm1& form = world.Form();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    ScriptedModals modals{[&](QDialog& dialog) {
      auto& box = static_cast<QMessageBox&>(dialog);
      icon = box.icon();
      for (const QAbstractButton* button : box.buttons()) buttons << button->text();
      Press("OK")(dialog);
    }};

    Trigger(form, form.MenuItem3);

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QStringList("OK"));
  }

  // Cancel stores nothing, wherever the user went in the dialog and whatever was typed.
  void CancelWritesNothing_data() {
    QTest::addColumn<bool>("hiveExists");
    QTest::newRow("a stored folder") << true;
    QTest::newRow("no hive") << false;
  }
  void CancelWritesNothing() {
    QFETCH(bool, hiveExists);
    WindowWorld world;
    TForm1& form = world.Form();
    if (hiveExists) world.WriteSettings();
    fs::create_directory(world.DataFolder() / "sub");  // somewhere to go before cancelling
    const QByteArray hive = world.HiveText();
    const fs::path expectedStart = hiveExists ? world.DataFolder() : fs::current_path();
    std::string started;
    ScriptedModals modals{[&](QDialog& dialog) {
      TSelectDirDlg& folders = AsFolderDialog(dialog);
      started = folders.ShownFolder();
      const QList<QListWidgetItem*> sub = folders.DirList->findItems("sub", Qt::MatchExactly);
      if (!sub.isEmpty()) {
        folders.DirList->setCurrentItem(sub.first());
        QTest::keyClick(folders.DirList, Qt::Key_Return);
      }
      Type(folders, QString::fromStdString(world.Root().string()));
      QTest::keyClick(folders.DirEdit, Qt::Key_Escape);
    }};

    Trigger(form, form.MenuItem2);

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(started, expectedStart.string());
    QCOMPARE(fs::current_path(), hiveExists ? world.DataFolder() / "sub" : world.Root());
    QCOMPARE(world.Errors(), QStringList());
    QCOMPARE(world.HiveText(), hive);
    QCOMPARE(fs::exists(world.HivePath()), hiveExists);
  }

  void ADatapathOfTheWrongTypeFailsBeforeTheDialogOpens() {
    WindowWorld world;
    TForm1& form = world.Form();
    world.WriteHive("REGEDIT4\r\n\r\n" + kSettingsSection + "\"Datapath\"=dword:00000001\r\n");
    const QByteArray hive = world.HiveText();
    ScriptedModals modals{[](QDialog& dialog) { dialog.accept(); }};

    Trigger(form, form.MenuItem2);

    QCOMPARE(modals.Captions(), QStringList());
    QCOMPARE(world.Errors(), QStringList("Invalid data type for 'Datapath'"));
    QCOMPARE(world.HiveText(), hive);
  }

  // Nothing is refreshed by the command: the next day change reads the new folder, the month list keeps the
  // days of the old one until the next start.
  void ANewFolderServesTheNextDayChangeButNotTheMonthList() {
    WindowWorld world;
    TForm1& form = world.Form();
    const int today = form.Calendar1->Day();
    const int other = today == 15 ? 16 : 15;
    const fs::path newFolder = world.Root() / "new diary";
    world.WriteSettings();
    world.WriteDayFile(today, "old today");
    world.WriteDayFile(other, "old other");
    world.WriteDayFile(other, "new other", newFolder);
    world.WriteDayFile(today, "new today", newFolder);
    QVERIFY(world.ShowAndActivate());
    const QString monthRows = Widget(form.ListView1).CellText(0, 1) + "|" + Widget(form.ListView1).CellText(1, 1);
    QCOMPARE(monthRows, today < other ? "old today|old other" : "old other|old today");
    ScriptedModals modals{TypeThenOk(QString::fromStdString(newFolder.string()))};

    Trigger(form, form.MenuItem2);

    QCOMPARE(world.Errors(), QStringList());
    QCOMPARE(ostrel::ReadDataFolder().folder, newFolder.string());
    QCOMPARE(Pane(form), "old today");

    world.ClickDay(other);
    QCOMPARE(Pane(form), "new other");
    world.ClickDay(today);
    QCOMPARE(Pane(form), "new today");
    QCOMPARE(Widget(form.ListView1).CellText(0, 1) + "|" + Widget(form.ListView1).CellText(1, 1), monthRows);
  }
};

QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
