#include <QLocale>
#include <QTest>

#include <algorithm>

#include "controls/qt/Calendar.h"
#include "tests/support/qt/ErrorRecorder.h"

using ostrel::qt::TCalendar;

namespace {

// August 2026 opens on a Saturday and needs all six week rows:
//   row 0: . . . . . . 1      row 3: 16..22
//   row 1: 2 .. 8             row 4: 23..29
//   row 2: 9 .. 15            row 5: 30 31 . . . . .
// February 2026 opens on a Sunday and fills exactly four rows; March 2026 opens on a Sunday and ends in row 4.
struct CalendarFixture {
  explicit CalendarFixture(QDate date) : calendar(date) {
    calendar.resize(200, 200);
    calendar.OnChange = [this] { ++changes; };
  }
  RecordingApplication app;
  TCalendar calendar;
  int changes = 0;
};

}  // namespace

class CalendarTest : public QObject {
  Q_OBJECT

 private slots:
  void KeysMoveWithinTheMonthAndStayOffBlankCells_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("day");
    const QDate first(2026, 8, 1), second(2026, 8, 2), last(2026, 8, 31);
    QTest::newRow("Sat 1st: left is blank") << first << int(Qt::Key_Left) << 1;
    QTest::newRow("Sat 1st: right leaves the grid") << first << int(Qt::Key_Right) << 1;
    QTest::newRow("Sat 1st: up leaves the grid") << first << int(Qt::Key_Up) << 1;
    QTest::newRow("Sat 1st: down") << first << int(Qt::Key_Down) << 8;
    QTest::newRow("Sat 1st: home, alone in its row") << first << int(Qt::Key_Home) << 1;
    QTest::newRow("Sat 1st: page down") << first << int(Qt::Key_PageDown) << 29;
    QTest::newRow("2nd: left does not wrap") << second << int(Qt::Key_Left) << 2;
    QTest::newRow("2nd: up is blank") << second << int(Qt::Key_Up) << 2;
    QTest::newRow("2nd: page up lands on a day") << second << int(Qt::Key_PageUp) << 2;
    QTest::newRow("2nd: page down to row 5") << second << int(Qt::Key_PageDown) << 30;
    QTest::newRow("2nd: end") << second << int(Qt::Key_End) << 8;
    QTest::newRow("31st: right is blank") << last << int(Qt::Key_Right) << 31;
    QTest::newRow("31st: down leaves the grid") << last << int(Qt::Key_Down) << 31;
    QTest::newRow("31st: home") << last << int(Qt::Key_Home) << 30;
    QTest::newRow("31st: end") << last << int(Qt::Key_End) << 31;
    QTest::newRow("31st: page up skips the blank") << last << int(Qt::Key_PageUp) << 3;
    QTest::newRow("29th: right does not wrap") << QDate(2026, 8, 29) << int(Qt::Key_Right) << 29;
    QTest::newRow("29th: down is blank") << QDate(2026, 8, 29) << int(Qt::Key_Down) << 29;
    QTest::newRow("24th: down") << QDate(2026, 8, 24) << int(Qt::Key_Down) << 31;
    QTest::newRow("24th: up") << QDate(2026, 8, 24) << int(Qt::Key_Up) << 17;
    QTest::newRow("24th: right") << QDate(2026, 8, 24) << int(Qt::Key_Right) << 25;
    QTest::newRow("Feb: 28th page down") << QDate(2026, 2, 28) << int(Qt::Key_PageDown) << 28;
    QTest::newRow("Feb: 1st page down") << QDate(2026, 2, 1) << int(Qt::Key_PageDown) << 22;
    QTest::newRow("Feb: 28th down") << QDate(2026, 2, 28) << int(Qt::Key_Down) << 28;
    QTest::newRow("Mar: 19th page down clamps") << QDate(2026, 3, 19) << int(Qt::Key_PageDown) << 26;
    QTest::newRow("Mar: 15th page down") << QDate(2026, 3, 15) << int(Qt::Key_PageDown) << 29;
    QTest::newRow("Mar: 15th page up") << QDate(2026, 3, 15) << int(Qt::Key_PageUp) << 1;
    QTest::newRow("other keys do nothing") << QDate(2026, 3, 15) << int(Qt::Key_A) << 15;
  }
  void KeysMoveWithinTheMonthAndStayOffBlankCells() {
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(int, day);
    CalendarFixture f(start);
    QTest::keyClick(&f.calendar, Qt::Key(key));
    QCOMPARE(f.calendar.Day(), day);
    QCOMPARE(f.calendar.Month(), start.month());
    QCOMPARE(f.calendar.Year(), start.year());
    QCOMPARE(f.changes, day == start.day() ? 0 : 1);
  }

  void ClicksSelectTheDayUnderTheReleasePoint_data() {
    QTest::addColumn<int>("row");  // grid row; 0 is the header
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("day");
    QTest::newRow("the 1st, last column of the first week") << 1 << 6 << 1;
    QTest::newRow("a day") << 3 << 2 << 11;
    QTest::newRow("the last day") << 6 << 1 << 31;
    QTest::newRow("the current day again") << 3 << 3 << 12;
    QTest::newRow("blank before the 1st") << 1 << 0 << 12;
    QTest::newRow("blank after the last day") << 6 << 6 << 12;
    QTest::newRow("header") << 0 << 3 << 12;
  }
  void ClicksSelectTheDayUnderTheReleasePoint() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, day);
    CalendarFixture f(QDate(2026, 8, 12));
    QTest::mouseClick(&f.calendar, Qt::LeftButton, {}, f.calendar.CellRect(row, column).center());
    QCOMPARE(f.calendar.Day(), day);
    QCOMPARE(f.changes, day == 12 ? 0 : 1);
  }

  void TheDayIsTakenOnReleaseNotOnPress() {
    CalendarFixture f(QDate(2026, 8, 12));
    QTest::mousePress(&f.calendar, Qt::LeftButton, {}, f.calendar.CellRect(2, 0).center());
    QCOMPARE(f.calendar.Day(), 12);
    QTest::mouseRelease(&f.calendar, Qt::LeftButton, {}, f.calendar.CellRect(4, 4).center());
    QCOMPARE(f.calendar.Day(), 20);
    QCOMPARE(f.changes, 1);
  }

  void AFailingChangeHandlerLeavesTheNewDaySelected() {
    CalendarFixture f(QDate(2026, 8, 12));
    f.calendar.OnChange = [] { throw std::runtime_error("Cannot open file /d/13082026.osl"); };
    QTest::keyClick(&f.calendar, Qt::Key_Right);
    QCOMPARE(f.calendar.Day(), 13);
    QCOMPARE(f.app.recorder.texts, QStringList("Cannot open file /d/13082026.osl."));
  }

  void HeaderShowsTheLocalesShortDayNamesFromSunday() {
    CalendarFixture f(QDate(2026, 8, 12));
    QCOMPARE(f.calendar.DayName(0), QLocale::system().dayName(Qt::Sunday, QLocale::ShortFormat));
    QCOMPARE(f.calendar.DayName(6), QLocale::system().dayName(Qt::Saturday, QLocale::ShortFormat));
  }

  // Large fonts would cut the names: all seven take the longest of the locale's forms that fits the cells, the
  // abbreviated one at the design size.
  void DayNamesShortenToFitLargeFonts_data() {
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("design size") << 11;
    QTest::newRow("13 points") << 17;
    QTest::newRow("very large") << 40;
  }
  void DayNamesShortenToFitLargeFonts() {
    QFETCH(int, pixelSize);
    CalendarFixture f(QDate(2026, 12, 15));
    QFont font = f.calendar.font();
    font.setPixelSize(pixelSize);
    f.calendar.setFont(font);
    const QLocale locale = QLocale::system();
    const QFontMetrics metrics = f.calendar.fontMetrics();
    const int room = f.calendar.CellRect(0, 0).width();
    QStringList abbreviated, twoLetters, narrow, shown;
    for (int column = 0; column < 7; ++column) {
      const int weekday = column == 0 ? 7 : column;
      abbreviated << locale.dayName(weekday, QLocale::ShortFormat);
      twoLetters << abbreviated.last().left(2);
      narrow << locale.dayName(weekday, QLocale::NarrowFormat);
      shown << f.calendar.DayName(column);
    }
    auto allFit = [&](const QStringList& names) {
      return std::all_of(names.begin(), names.end(),
                         [&](const QString& name) { return metrics.horizontalAdvance(name) <= room; });
    };

    if (pixelSize == 11) QCOMPARE(shown, abbreviated);
    if (pixelSize == 40) QCOMPARE(shown, narrow);
    QVERIFY2(shown == abbreviated || shown == twoLetters || shown == narrow, qPrintable(shown.join(' ')));
    QVERIFY2(allFit(shown) || shown == narrow, qPrintable(shown.join(' ')));
    if (shown != abbreviated) QVERIFY(!allFit(abbreviated));
    if (shown == narrow) QVERIFY(!allFit(twoLetters));
  }

  void DrawsTheDesignedGridAndColours() {
    CalendarFixture f(QDate(2026, 8, 12));
    QCOMPARE(f.calendar.CellRect(1, 0), QRect(1, 29, 27, 27));
    const QImage image = f.calendar.grab().toImage();
    const QPalette& colours = f.calendar.palette();
    auto pixel = [&](QPoint point) { return image.pixelColor(point); };
    auto corner = [&](int row, int column) { return f.calendar.CellRect(row, column).topLeft() + QPoint(1, 1); };

    QCOMPARE(pixel(corner(0, 0)), colours.color(QPalette::Button));
    QCOMPARE(pixel(corner(3, 3)), colours.color(QPalette::Active, QPalette::Highlight));  // the 12th
    QCOMPARE(pixel(corner(3, 4)), colours.color(QPalette::Base));
    QCOMPARE(pixel(corner(1, 0)), colours.color(QPalette::Base));  // blank
    QCOMPARE(pixel(QPoint(28, 10)), QColor(Qt::black));            // header line
    QCOMPARE(pixel(QPoint(28, 40)), QColor(0xC0, 0xC0, 0xC0));     // day line
  }
};

QTEST_MAIN(CalendarTest)
#include "CalendarTest.moc"
