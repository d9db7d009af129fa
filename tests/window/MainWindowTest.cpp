// The main window on Qt, where only its widgets show it: the calendar's look, the layout and focus, the desktop
// font, and the settings file's own faults. What a user meets on every toolkit is in WindowAcceptanceTest.

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <string>
#include <sys/file.h>

#include "controls/Application.h"
#include "controls/MessageBoxes.h"
#include "controls/MonthGrid.h"
#include "platform/posix/UniqueFd.h"
#include "tests/support/CalendarCells.h"
#include "tests/support/TestFiles.h"
#include "tests/support/qt/ScriptedModals.h"
#include "tests/support/qt/WholeText.h"
#include "tests/window/WindowWorld.h"

namespace fs = std::filesystem;
using ostrel::testing::Press;
using ostrel::testing::ScriptedModals;

namespace {

QString Caption(TForm1& form) { return Widget(form).windowTitle(); }
QString Pane(TForm1& form) { return QString::fromStdString(form.Memo1->Text()); }

// Each of the program's boxes as the window opens it.
void OpenBox(const QString& box, TForm1& form) {
  if (box == "Website") Trigger(form, form.MenuItem3);
  if (box == "Settings") Trigger(form, form.MenuItem2);
  if (box == "Confirm") ostrel::ConfirmationBox("Create the folder?");
  if (box == "error") ostrel::SystemErrorDisplay().ShowError("Ostrel", "Cannot open file /x/05032026.osl.");
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The clock alone decides the calendar's month: run under a faked clock, this is the place where a 1st that
  // falls on a Saturday is seen from the window.
  void TheCalendarOpensOnTodayWithItsCellSelected() {
    const QDate before = QDate::currentDate();
    WindowWorld world;
    const QDate after = QDate::currentDate();
    ostrel::qt::CalendarView& calendar = Widget(world.Form().Calendar1);
    const QDate shown(calendar.Year(), calendar.Month(), calendar.Day());
    QVERIFY2(shown == before || shown == after, qPrintable(shown.toString(Qt::ISODate)));
    QVERIFY(world.ShowAndActivate());

    const ostrel::CellBox cell = ostrel::test::CellOfDay(*world.Form().Calendar1, shown.day());
    QCOMPARE(calendar.grab().toImage().pixelColor(QPoint(cell.left + 1, cell.top + 1)),
             calendar.palette().color(QPalette::Active, QPalette::Highlight));
  }

  void TheWindowOpensWithItsDesignLayout() {
    WindowWorld world;
    TForm1& form = world.Form();
    QCOMPARE(Widget(form).windowTitle(), "Ostrel 2.0");
    QStringList menu;
    for (const QAction* item : Widget(form).menuBar()->actions()) {
      menu << item->text();
      QVERIFY(item->menu() == nullptr);
    }
    QCOMPARE(menu, QStringList({"&Ostrel", "&Settings", "&Website"}));
    QVERIFY(world.ShowAndActivate());

    QCOMPARE(QSize(form.ClientWidth(), form.ClientHeight()), QSize(400, 400));
    QCOMPARE(Widget(form.Calendar1).geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(Widget(form.Memo1).geometry(), QRect(200, 0, 200, 200));
    QCOMPARE(Widget(form.ListView1).geometry(), QRect(0, 200, 400, 200));
    QVERIFY(Widget(form.Calendar1).hasFocus());
    for (QWidget* next :
         std::initializer_list<QWidget*>{&Widget(form.Memo1), &Widget(form.ListView1), &Widget(form.Calendar1)}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // A desktop set to large text reaches the window, whose day names shorten and whose dates stay whole; at the
  // usual desktop sizes the design font stands.
  void ALargeDesktopFontKeepsDayNamesAndDatesWhole_data() {
    QTest::addColumn<int>("desktopPoints");
    QTest::newRow("usual desktop") << 9;
    QTest::newRow("large text") << 13;
  }
  void ALargeDesktopFontKeepsDayNamesAndDatesWhole() {
    QFETCH(int, desktopPoints);
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont desktop = before;
    desktop.setPointSize(desktopPoints);
    QApplication::setFont(desktop);
    WindowWorld world;
    TForm1& form = world.Form();
    world.WriteSettings();
    for (int day : {1, 10, 28}) world.WriteDayFile(day, "lunch");
    QVERIFY(world.ShowAndActivate());

    const int shownPixels = QFontInfo(Widget(form.Calendar1).font()).pixelSize();
    QCOMPARE(shownPixels, desktopPoints == 9 ? 11 : QFontInfo(desktop).pixelSize());
    for (int column = 0; column < 7; ++column) {
      const ostrel::qt::CalendarView& calendar = Widget(form.Calendar1);
      const QString name = QString::fromStdU16String(calendar.Core().DayName(column));
      QVERIFY2(calendar.fontMetrics().horizontalAdvance(name) <= calendar.Core().Port().Layout().Cell(0, column).width,
               qPrintable(name));
    }
    QCOMPARE(form.ListView1->RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
      QVERIFY2(ShowsWhole(Widget(form.ListView1), Widget(form.ListView1).model()->index(row, 0)),
               qPrintable(Widget(form.ListView1).CellText(row, 0)));
    }
    QCOMPARE(Widget(form.Calendar1).geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(Widget(form.ListView1).geometry(), QRect(0, 200, 400, 200));
  }

  // A damaged hive fails the day view and the month list alike; the window tells it once and works again once
  // the hive is mended.
  void ADamagedHiveAtStartUpShowsItsErrorOnceAndTheWindowGoesOn() {
    WindowWorld world;
    TForm1& form = world.Form();
    const int today = Widget(form.Calendar1).Day();
    const int other = today == 15 ? 16 : 15;
    world.WriteHive("REGEDIT4\r\n\r\n" + kSettingsSection + "\"Datapath\"=broken\r\n");
    world.WriteDayFile(other, "found");

    QVERIFY(world.ShowAndActivate());

    QCOMPARE(world.Errors().size(), 1);
    QVERIFY2(world.Errors().first().startsWith(
                 QString::fromStdString("Damaged settings file " + world.HivePath().string() + ", line 4")),
             qPrintable(world.Errors().first()));
    QCOMPARE(Caption(form), "Ostrel 2.0");
    QCOMPARE(Pane(form), "");
    QCOMPARE(form.ListView1->RowCount(), 0);
    QVERIFY(Widget(form.ListView1).isVisible());

    world.WriteSettings();
    world.ClickDay(other);
    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(other));
    QCOMPARE(Pane(form), "found");
    QCOMPARE(world.Errors().size(), 1);
  }

  // The hive's own ways of refusing the state's write; the system's refusal of the key is a shared case.
  void ClosingGoesOnWhenTheStateCannotBeRecorded_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("damaged hive") << "damaged";
    QTest::newRow("lock held by another program") << "lock held";
  }
  void ClosingGoesOnWhenTheStateCannotBeRecorded() {
    QFETCH(QString, fault);
    WindowWorld world;
    TForm1& form = world.Form();
    const bool damaged = fault == "damaged";
    world.WriteHive(damaged ? "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\r\n"
                            : "REGEDIT4\r\n\r\n" + kSettingsSection);
    const QByteArray before = world.HiveText();
    QVERIFY(world.ShowAndActivate());
    world.ForgetErrors();
    const std::string lockPath = world.HivePath().string() + ".lock";
    // Its own open file of the lock, which flock counts as another holder.
    const ostrel::UniqueFd lock(fault == "lock held" ? open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)
                                                     : -1);
    if (lock.get() >= 0) QCOMPARE(flock(lock.get(), LOCK_EX), 0);

    QVERIFY(Widget(form).close());

    QVERIFY(!Widget(form).isVisible());
    QCOMPARE(world.Errors().size(), 1);
    const QString lockHeld = "Settings lock file " + QString::fromStdString(lockPath) + " is held by another program.";
    const QString expected =
        damaged ? "Damaged settings file " + QString::fromStdString(world.HivePath().string()) : lockHeld;
    QVERIFY2(world.Errors().first().startsWith(expected), qPrintable(world.Errors().first()));
    QCOMPARE(world.HiveText(), before);
  }

  // A Wayland compositor sends the desktop's close (title bar, taskbar) to the window behind a box, and Qt's plugin
  // closes it as windowHandle()->close() does; X keeps it from that window. Refused, nothing written, while a box
  // is open; the first close after it goes on.
  void ACloseBehindABoxIsRefusedAndOneAfterItGoesOn_data() {
    QTest::addColumn<QString>("box");
    for (const char* box : {"Website", "Settings", "Confirm", "error"}) QTest::newRow(box) << box;
  }
  void ACloseBehindABoxIsRefusedAndOneAfterItGoesOn() {
    QFETCH(QString, box);
    WindowWorld world;
    TForm1& form = world.Form();
    world.WriteSettings();
    const QByteArray before = world.HiveText();
    QVERIFY(world.ShowAndActivate());
    bool closed = true;
    bool stayed = false;
    QByteArray whileOpen;
    ScriptedModals modals{[&](QDialog& dialog) {
      closed = Widget(form).windowHandle()->close();
      stayed = Widget(form).isVisible();
      whileOpen = world.HiveText();
      dialog.reject();
    }};

    OpenBox(box, form);

    QVERIFY(modals.AllStepsTaken());
    QVERIFY(!closed);
    QVERIFY(stayed);
    QCOMPARE(whileOpen, before);
    QVERIFY(Widget(form).windowHandle()->close());
    QVERIFY(!Widget(form).isVisible());
    QVERIFY(world.HiveText().contains("\"Winstate\"=dword:00000000"));
  }

  // A whole session of looking around writes "Winstate" and nothing else: not a byte of the other settings,
  // not a day file.
  void ASessionWritesNothingButTheWindowState() {
    WindowWorld world;
    TForm1& form = world.Form();
    const int today = Widget(form.Calendar1).Day();
    world.WriteSettings("\"Winstate\"=dword:00000002\r\n; kept as written\r\n");
    for (int day : {today, today == 15 ? 16 : 15}) world.WriteDayFile(day, "lunch\r\n");
    const QByteArray hiveBefore = world.HiveText();
    QVERIFY(world.ShowAndActivate());

    world.ClickDay(today == 15 ? 16 : 15);
    QTest::keyClick(&Widget(form.Calendar1), Qt::Key_Home);
    form.SetClientSize(500, 450);
    form.Memo1->SetText("typed into the pane");
    Trigger(form, form.MenuItem1);
    ScriptedModals modals{Press("OK"), [](QDialog& dialog) { dialog.reject(); }};
    Trigger(form, form.MenuItem3);
    Trigger(form, form.MenuItem2);
    QVERIFY(Widget(form).close());

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(world.Errors(), QStringList());
    QCOMPARE(world.HiveText(), QByteArray(hiveBefore).replace("dword:00000002", "dword:00000000"));
    for (const fs::directory_entry& entry : fs::directory_iterator(world.DataFolder())) {
      QCOMPARE(FileBytes(entry.path()), "lunch\r\n");
    }
    QCOMPARE(std::distance(fs::directory_iterator(world.DataFolder()), fs::directory_iterator()), 2);
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
