// The menu bar's commands: the first does nothing, Website shows the maker, Settings chooses the data folder.

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <fstream>

#include "appointments/SettingsStore.h"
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
  void TheOstrelItemDoesNothing() {
    WindowWorld world;
    TForm1& form = world.Form();
    world.WriteSettings();
    world.WriteDayFile(form.Calendar1->Day(), "today");
    QVERIFY(world.ShowAndActivate());
    const QByteArray hive = world.HiveText();
    const QString caption = Widget(form).windowTitle();
    ScriptedModals modals{};

    Trigger(form, form.MenuItem1);

    QCOMPARE(modals.Captions(), QStringList());
    QCOMPARE(world.Errors(), QStringList());
    QCOMPARE(Widget(form).windowTitle(), caption);
    QCOMPARE(Pane(form), "today");
    QCOMPARE(world.HiveText(), hive);
  }

  void WebsiteShowsWhoMadeTheProgram() {
    WindowWorld world;
    TForm1& form = world.Form();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList buttons;
    ScriptedModals modals{[&](QDialog& dialog) {
      auto& box = static_cast<QMessageBox&>(dialog);
      icon = box.icon();
      text = box.text();
      for (const QAbstractButton* button : box.buttons()) buttons << button->text();
      Press("OK")(dialog);
    }};

    Trigger(form, form.MenuItem3);

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(modals.Captions(), QStringList("Information"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(text, "Created By Quillmoor.\r\n\r\nhttps://quillmoor.example/ostrel");
    QCOMPARE(buttons, QStringList("OK"));
    QCOMPARE(world.Errors(), QStringList());
    QVERIFY(!fs::exists(world.HivePath()));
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

  // OK stores the path box's text as typed once every folder on it exists; a folder that cannot be made
  // stores nothing.
  void OkStoresTheTypedFolder_data() {
    QTest::addColumn<QString>("typed");  // {data}: the stored data folder, where the dialog starts
    QTest::addColumn<bool>("asksToCreate");
    QTest::addColumn<QString>("madeFolder");  // relative to the data folder; empty for none
    QTest::addColumn<QString>("error");       // empty when the text is stored
    QTest::newRow("new nested absolute path") << "{data}/new/one/two" << true << "new/one/two"
                                              << "";
    QTest::newRow("existing relative path") << "sub" << false << "sub"
                                            << "";
    QTest::newRow("relative path, first folder missing") << "missing/deeper" << true << ""
                                                         << "Unable to create directory.";
    QTest::newRow("empty path box") << "" << true << ""
                                    << "Unable to create directory.";
    QTest::newRow("path of a file") << "{data}/file.osl" << true << ""
                                    << "Unable to create directory.";
  }
  void OkStoresTheTypedFolder() {
    QFETCH(QString, typed);
    QFETCH(bool, asksToCreate);
    QFETCH(QString, madeFolder);
    QFETCH(QString, error);
    WindowWorld world;
    TForm1& form = world.Form();
    world.WriteSettings();
    fs::create_directory(world.DataFolder() / "sub");
    std::ofstream(world.DataFolder() / "file.osl") << "not a folder";
    const QByteArray hive = world.HiveText();
    typed.replace("{data}", QString::fromStdString(world.DataFolder().string()));
    ScriptedModals modals{TypeThenOk(typed), Press("&Yes")};

    Trigger(form, form.MenuItem2);

    QCOMPARE(modals.Captions(),
             asksToCreate ? QStringList({"Select Directory", "Confirm"}) : QStringList("Select Directory"));
    if (error.isEmpty()) {
      QCOMPARE(world.Errors(), QStringList());
      QCOMPARE(QString::fromStdString(ostrel::ReadDataFolder().folder), typed);
      QVERIFY(fs::is_directory(world.DataFolder() / madeFolder.toStdString()));
    } else {
      QCOMPARE(world.Errors(), QStringList(error));
      QCOMPARE(world.HiveText(), hive);
      QVERIFY(!fs::exists(world.DataFolder() / "missing"));
    }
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
