// The main window as a user meets it: start-up, the calendar, the layout, errors and closing.

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QWidget>

#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>

#include "controls/MonthGrid.h"
#include "controls/qt/Memo.h"
#include "platform/posix/UniqueFd.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"
#include "tests/support/qt/ScriptedModals.h"
#include "tests/support/qt/WholeText.h"
#include "tests/window/WindowWorld.h"

namespace fs = std::filesystem;
using ostrel::testing::Press;
using ostrel::testing::ScriptedModals;

namespace {

// A day file and what the window makes of it.
struct Day {
  std::string bytes;
  QString pane;  // Memo1's text
  QString cell;  // the "Appointment" cell
};

QString Caption(TForm1& form) { return Widget(form).windowTitle(); }
QString Pane(TForm1& form) { return QString::fromStdString(Widget(form.Memo1).Text()); }

QStringList Rows(const ostrel::qt::TListView& list) {
  QStringList rows;
  for (int row = 0; row < list.RowCount(); ++row) rows << list.CellText(row, 0) + " | " + list.CellText(row, 1);
  return rows;
}

// The Wednesday among the 8th to the 14th: every key moves it to another day of any month.
int SecondWednesday(const ostrel::TCalendar& calendar) {
  const int weekdayOfThe8th = QDate(calendar.Year(), calendar.Month(), 8).dayOfWeek() % 7;  // Sunday 0
  return 8 + (3 - weekdayOfThe8th + 7) % 7;
}

std::string CannotOpen(const fs::path& file) { return "Cannot open file " + file.string() + "."; }

constexpr int kClick = 0;
constexpr int kBottomOfColumn = 100;  // the last day under the start in the month's grid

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
    ostrel::qt::TCalendar& calendar = Widget(world.Form().Calendar1);
    const QDate shown(calendar.Year(), calendar.Month(), calendar.Day());
    QVERIFY2(shown == before || shown == after, qPrintable(shown.toString(Qt::ISODate)));
    QVERIFY(world.ShowAndActivate());

    const ostrel::MonthGrid grid(shown.year(), shown.month());
    const QRect cell = calendar.CellRect(grid.WeekRowOf(shown.day()) + 1, grid.ColumnOf(shown.day()));
    QCOMPARE(calendar.grab().toImage().pixelColor(cell.topLeft() + QPoint(1, 1)),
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
      const ostrel::qt::TCalendar& calendar = Widget(form.Calendar1);
      const QString name = calendar.DayName(column);
      QVERIFY2(calendar.fontMetrics().horizontalAdvance(name) <= calendar.CellRect(0, column).width(),
               qPrintable(name));
    }
    QCOMPARE(Widget(form.ListView1).RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
      QVERIFY2(ShowsWhole(Widget(form.ListView1), Widget(form.ListView1).model()->index(row, 0)),
               qPrintable(Widget(form.ListView1).CellText(row, 0)));
    }
    QCOMPARE(Widget(form.Calendar1).geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(Widget(form.ListView1).geometry(), QRect(0, 200, 400, 200));
  }

  void StartUpFillsTheWindowAtTheFirstActivationOnly_data() {
    QTest::addColumn<bool>("todayHasAFile");
    QTest::newRow("today has a day file") << true;
    QTest::newRow("today has none") << false;
  }
  void StartUpFillsTheWindowAtTheFirstActivationOnly() {
    QFETCH(bool, todayHasAFile);
    WindowWorld world;
    TForm1& form = world.Form();
    const int today = Widget(form.Calendar1).Day();
    std::map<int, Day> days{
        {1, {"lunch\nmeeting\ngym\n", "lunch\r\nmeeting\r\ngym\r\n", "lunch - meeting - gym"}},
        {2, {"", "", ""}},
        {28, {"one line", "one line", "one line"}},
        {31, {"lunch\r\n\r\ngym", "lunch\r\n\r\ngym", "lunch -  - gym"}},  // probed in every month
    };
    days.erase(today);
    if (todayHasAFile) days[today] = {"dentist\rcall Ann\n", "dentist\r\ncall Ann\r\n", "dentist - call Ann"};
    world.WriteSettings();
    for (const auto& [day, file] : days) world.WriteDayFile(day, file.bytes);

    QCOMPARE(Caption(form), "Ostrel 2.0");  // nothing is read before the window is active
    QCOMPARE(Pane(form), "");
    QCOMPARE(Widget(form.ListView1).RowCount(), 0);

    QVERIFY(world.ShowAndActivate());

    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(today));
    QCOMPARE(Pane(form), todayHasAFile ? days[today].pane : QString::fromStdString(kPlaceholder));
    QStringList expectedRows;
    for (const auto& [day, file] : days) expectedRows << world.DateLabel(day) + " | " + file.cell;
    QCOMPARE(Rows(Widget(form.ListView1)), expectedRows);
    QVERIFY(Widget(form.ListView1).isVisible());
    QCOMPARE(world.Errors(), QStringList());

    // Neither a message box of Ostrel nor coming back from another window fills it again.
    for (const auto& [day, file] : days) fs::remove(world.DayFile(day));
    world.WriteDayFile(today == 3 ? 4 : 3, "added while running");
    ScriptedModals modals{Press("OK")};
    Trigger(form, form.MenuItem3);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    Widget(form).activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Widget(form)));

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(Pane(form), todayHasAFile ? days[today].pane : QString::fromStdString(kPlaceholder));
    QCOMPARE(Rows(Widget(form.ListView1)), expectedRows);
  }

  // Every way of moving the selection refreshes the day view from the files as they are now, and leaves the
  // month list as start-up built it.
  void CalendarChangesRefreshTheDayViewOnly_data() {
    QTest::addColumn<int>("key");  // kClick: a click on the next day
    QTest::addColumn<int>("moves");
    QTest::newRow("click") << kClick << 1;
    QTest::newRow("Left") << int(Qt::Key_Left) << -1;
    QTest::newRow("Right") << int(Qt::Key_Right) << 1;
    QTest::newRow("Up") << int(Qt::Key_Up) << -7;
    QTest::newRow("Down") << int(Qt::Key_Down) << 7;
    QTest::newRow("Home") << int(Qt::Key_Home) << -3;
    QTest::newRow("End") << int(Qt::Key_End) << 3;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << -7;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << kBottomOfColumn;
  }
  void CalendarChangesRefreshTheDayViewOnly() {
    QFETCH(int, key);
    QFETCH(int, moves);
    WindowWorld world;
    TForm1& form = world.Form();
    world.WriteSettings();
    for (int day = 1; day <= 31; ++day) world.WriteDayFile(day, "at start " + std::to_string(day));
    QVERIFY(world.ShowAndActivate());
    const QStringList monthRows = Rows(Widget(form.ListView1));
    QCOMPARE(monthRows.size(), 31);
    for (int day = 1; day <= 31; ++day) world.WriteDayFile(day, "now " + std::to_string(day) + "\nsecond");

    const int start = SecondWednesday(*form.Calendar1);
    world.ClickDay(start);
    QCOMPARE(Widget(form.Calendar1).Day(), start);
    int expected = start + moves;
    if (moves == kBottomOfColumn) {
      const int days = QDate(Widget(form.Calendar1).Year(), Widget(form.Calendar1).Month(), 1).daysInMonth();
      for (expected = start; expected + 7 <= days;) expected += 7;
    }
    Widget(form.Memo1).SetText("typed by the user");

    if (key == kClick) {
      world.ClickDay(expected);
    } else {
      QTest::keyClick(&Widget(form.Calendar1), Qt::Key(key));
    }

    QCOMPARE(Widget(form.Calendar1).Day(), expected);
    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(expected));
    QCOMPARE(Pane(form), QStringLiteral("now %1\r\nsecond").arg(expected));
    QCOMPARE(Rows(Widget(form.ListView1)), monthRows);
    QCOMPARE(world.Errors(), QStringList());
  }

  void ResizingFollowsTheClientArea_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("memoWidth");
    QTest::addColumn<QSize>("list");
    QTest::addColumn<int>("appointmentWidth");
    QTest::newRow("design size") << QSize(400, 400) << 200 << QSize(400, 200) << 296;
    QTest::newRow("larger") << QSize(600, 500) << 400 << QSize(600, 300) << 496;
    QTest::newRow("narrower than the Date column") << QSize(80, 150) << -120 << QSize(80, -50) << -24;
  }
  void ResizingFollowsTheClientArea() {
    QFETCH(QSize, client);
    QFETCH(int, memoWidth);
    QFETCH(QSize, list);
    QFETCH(int, appointmentWidth);
    WindowWorld world;
    TForm1& form = world.Form();
    QVERIFY(world.ShowAndActivate());
    form.SetClientSize(700, 650);  // away first, so that the size under test is a change
    QTRY_COMPARE(form.ClientWidth(), 700);

    form.SetClientSize(client.width(), client.height());

    QTRY_COMPARE(QSize(form.ClientWidth(), form.ClientHeight()), client);
    QCOMPARE(Widget(form.Calendar1).geometry(), QRect(0, 0, 200, 200));
    QCOMPARE(Widget(form.Memo1).geometry(), QRect(200, 0, memoWidth, 200));
    QCOMPARE(Widget(form.ListView1).geometry(), QRect(QPoint(0, 200), list));
    QCOMPARE(Widget(form.ListView1).ColumnWidth(0), 100);
    QCOMPARE(Widget(form.ListView1).ColumnWidth(1), appointmentWidth);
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
    QCOMPARE(Widget(form.ListView1).RowCount(), 0);
    QVERIFY(Widget(form.ListView1).isVisible());

    world.WriteSettings();
    world.ClickDay(other);
    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(other));
    QCOMPARE(Pane(form), "found");
    QCOMPARE(world.Errors().size(), 1);
  }

  // Each start-up refresh that fails is told, but the same text only once.
  void StartUpShowsEachDifferentErrorOnce_data() {
    QTest::addColumn<QByteArray>("hive");         // empty: the world's own settings
    QTest::addColumn<bool>("todayOverCapacity");  // today's file too large for the pane
    QTest::addColumn<bool>("otherDayHeld");       // another day's file held open by another program
    QTest::addColumn<QStringList>("errorsStarting");
    QTest::newRow("a \"Datapath\" of the wrong type")
        << QByteArray::fromStdString("REGEDIT4\r\n\r\n" + kSettingsSection + "\"Datapath\"=dword:00000001\r\n") << false
        << false << QStringList{"Invalid data type for 'Datapath'"};
    QTest::newRow("today's file too large, another day held")
        << QByteArray() << true << true << QStringList{"Text exceeds memo capacity.", "Cannot open file "};
    QTest::newRow("today's file too large only")
        << QByteArray() << true << false << QStringList{"Text exceeds memo capacity."};
  }
  void StartUpShowsEachDifferentErrorOnce() {
    QFETCH(QByteArray, hive);
    QFETCH(bool, todayOverCapacity);
    QFETCH(bool, otherDayHeld);
    QFETCH(QStringList, errorsStarting);
    WindowWorld world;
    const int today = world.Form().Calendar1->Day();
    const int other = today == 15 ? 16 : 15;
    if (hive.isEmpty()) {
      world.WriteSettings();
    } else {
      world.WriteHive(hive.toStdString());
    }
    if (todayOverCapacity) world.WriteDayFile(today, std::string(ostrel::TMemo::kCapacity + 1, 'x'));
    world.WriteDayFile(other, "held");
    std::optional<ostrel::test::FileHolder> holder;
    if (otherDayHeld) holder.emplace(world.DayFile(other).string(), false);

    QVERIFY(world.ShowAndActivate());

    QCOMPARE(world.Errors().size(), errorsStarting.size());
    for (qsizetype i = 0; i < errorsStarting.size(); ++i) {
      QVERIFY2(world.Errors().at(i).startsWith(errorsStarting.at(i)), qPrintable(world.Errors().at(i)));
    }
  }

  void TodaysFileHeldByAnotherProgramStillLeavesTheMonthList() {
    WindowWorld world;
    TForm1& form = world.Form();
    const int today = Widget(form.Calendar1).Day();
    const int other = today == 15 ? 16 : 15;
    world.WriteSettings();
    world.WriteDayFile(today, "held");
    world.WriteDayFile(other, "free");
    ostrel::test::FileHolder holder(world.DayFile(today).string(), false);

    QVERIFY(world.ShowAndActivate());

    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(today));
    QCOMPARE(Pane(form), QString::fromStdString(kPlaceholder));
    QStringList rows{world.DateLabel(today) + " | ", world.DateLabel(other) + " | free"};
    if (other < today) rows.swapItemsAt(0, 1);
    QCOMPARE(Rows(Widget(form.ListView1)), rows);
    QCOMPARE(world.Errors(), QStringList(QString::fromStdString(CannotOpen(world.DayFile(today)))));
  }

  void ADayFileThatCannotBeShownLeavesTheNewDateAndThePlaceholder_data() {
    QTest::addColumn<bool>("held");
    QTest::newRow("held open by another program") << true;
    QTest::newRow("over the memo's capacity") << false;
  }
  void ADayFileThatCannotBeShownLeavesTheNewDateAndThePlaceholder() {
    QFETCH(bool, held);
    WindowWorld world;
    TForm1& form = world.Form();
    const int today = Widget(form.Calendar1).Day();
    const int failing = today == 15 ? 16 : 15;
    world.WriteSettings();
    world.WriteDayFile(today, "today");
    QVERIFY(world.ShowAndActivate());
    std::optional<ostrel::test::FileHolder> holder;
    if (held) {
      world.WriteDayFile(failing, "held");
      holder.emplace(world.DayFile(failing).string(), false);
    } else {
      world.WriteDayFile(failing, std::string(ostrel::qt::TMemo::kCapacity + 1, 'x'));
    }

    world.ClickDay(failing);

    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(failing));
    QCOMPARE(Pane(form), QString::fromStdString(kPlaceholder));
    const std::string error = held ? CannotOpen(world.DayFile(failing)) : "Text exceeds memo capacity.";
    QCOMPARE(world.Errors(), QStringList(QString::fromStdString(error)));

    world.ClickDay(today);
    QCOMPARE(Caption(form), "Ostrel " + world.DateLabel(today));
    QCOMPARE(Pane(form), "today");
    QCOMPARE(world.Errors().size(), 1);
  }

  void ClosingRecordsTheWindowState_data() {
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("hiveExists");
    QTest::addColumn<QByteArray>("recorded");
    QTest::newRow("normal") << false << true << QByteArray("dword:00000000");
    QTest::newRow("maximized") << true << true << QByteArray("dword:00000002");
    QTest::newRow("no hive yet") << false << false << QByteArray("dword:00000000");
  }
  void ClosingRecordsTheWindowState() {
    QFETCH(bool, maximized);
    QFETCH(bool, hiveExists);
    QFETCH(QByteArray, recorded);
    WindowWorld world;
    TForm1& form = world.Form();
    if (hiveExists) world.WriteSettings("\"Winstate\"=dword:00000001\r\n");
    const QByteArray before = world.HiveText();
    QVERIFY(world.ShowAndActivate());
    if (maximized) Widget(form).showMaximized();

    QVERIFY(Widget(form).close());

    QVERIFY(!Widget(form).isVisible());
    QCOMPARE(world.Errors(), QStringList());
    if (hiveExists) {
      QCOMPARE(world.HiveText(), before.left(before.indexOf("dword:")) + recorded + "\r\n");
    } else {
      QVERIFY2(world.HiveText().contains("\"Winstate\"=" + recorded), world.HiveText());
      QVERIFY(!world.HiveText().contains("Datapath"));
    }
  }

  // A program that drives the window with no application object (as the start-up bench does) meets the errors
  // of filling it on standard error, as the guard shows them there, and goes on.
  void FillingErrorsWithNoApplicationObjectAreNotFatal() {
    const ostrel::test::ConfigHomeScope configHome;
    fs::create_directories(fs::path(configHome.HivePath()).parent_path());
    ostrel::test::WriteBytes(configHome.HivePath(), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\r\n");
    QVERIFY(ostrel::Application() == nullptr);
    TForm1 form;
    form.FormActivate();
    QCOMPARE(Widget(form.ListView1).RowCount(), 0);
  }

  void ClosingGoesOnWhenTheStateCannotBeRecorded_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("damaged hive") << "damaged";
    QTest::newRow("read-only hive") << "read-only";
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
    std::optional<ostrel::test::ReadOnlySettingsKey> readOnly;
    if (fault == "read-only") readOnly.emplace();
    const std::string lockPath = world.HivePath().string() + ".lock";
    // Its own open file of the lock, which flock counts as another holder.
    const ostrel::UniqueFd lock(fault == "lock held" ? open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)
                                                     : -1);
    if (lock.get() >= 0) QCOMPARE(flock(lock.get(), LOCK_EX), 0);

    QVERIFY(Widget(form).close());

    QVERIFY(!Widget(form).isVisible());
    QCOMPARE(world.Errors().size(), 1);
    const QString lockHeld = "Settings lock file " + QString::fromStdString(lockPath) + " is held by another program.";
    const QString expected = damaged ? "Damaged settings file " + QString::fromStdString(world.HivePath().string())
                             : fault == "read-only" ? QString("Failed to create key \\Software\\Quillmoor\\Ostrel.")
                                                    : lockHeld;
    QVERIFY2(world.Errors().first().startsWith(expected), qPrintable(world.Errors().first()));
    QCOMPARE(world.HiveText(), before);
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
    Widget(form.Memo1).SetText("typed into the pane");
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
