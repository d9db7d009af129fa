#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <stdexcept>

#include "controls/Application.h"
#include "controls/qt/TextCodec.h"
#include "tests/support/qt/ErrorRecorder.h"
#include "tests/support/qt/FrameCentred.h"
#include "tests/support/qt/ScriptedModals.h"

namespace {

// The pixels alone: a PNG also brings its colour space, which nothing that shows the icon reads.
QByteArray PixelsOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  return {reinterpret_cast<const char*>(argb.constBits()), static_cast<qsizetype>(argb.sizeInBytes())};
}

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  // Which part of the path is the title is shared with every toolkit; the letter case is Qt's.
  void TitleIsTheExecutablesNameInItsOwnCase_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/ostrel"
                           << "ostrel";
    QTest::newRow("extension cut") << "/opt/Project1.exe"
                                   << "Project1";
    QTest::newRow("upper case") << "/opt/OSTREL.EXE"
                                << "Ostrel";
    QTest::newRow("non-ascii letters") << QStringLiteral(u"/x/ÉLAN") << QStringLiteral(u"Élan");
    QTest::newRow("non-ascii first letter kept") << QStringLiteral(u"/x/éLAN") << QStringLiteral(u"élan");
  }
  void TitleIsTheExecutablesNameInItsOwnCase() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(ostrel::ApplicationTitle(ostrel::EncodePath(path), ostrel::ToolkitLetters())),
             title);
  }

  void GuardShowsWhatEscapesAHandlerAndTheProgramGoesOn() {
    RecordingApplication app;
    bool rest = false;
    ostrel::Guard([&] {
      throw std::runtime_error("Cannot open file /d/05032026.osl");
      rest = true;
    });
    ostrel::Guard([] { throw 42; });
    ostrel::Guard([] { throw std::bad_alloc(); });
    bool ranAfter = false;
    ostrel::Guard([&] { ranAfter = true; });

    QVERIFY(!rest);
    QVERIFY(ranAfter);
    QCOMPARE(app.recorder.texts,
             QStringList({"Cannot open file /d/05032026.osl.", "Unknown error.", "Out of memory."}));
    QCOMPARE(app.recorder.captions, QStringList(3, QString::fromStdString(app.application.Title())));
  }

  void ErrorTextBytesAreDecodedForTheBox() {
    RecordingApplication app;
    ostrel::Guard([] { throw std::runtime_error("Cannot open file /d/caf\xe9"); });
    QCOMPARE(app.recorder.texts, QStringList(QStringLiteral(u"Cannot open file /d/café.")));
  }

  // Centred on the screen as every other box, also when the active window stands elsewhere.
  void TheErrorBoxShowsTheMessageAsPlainTextUnderTheTitle() {
    ostrel::TApplication app;
    QWidget window;
    window.setGeometry(0, 0, 200, 150);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    bool centred = false;
    ostrel::testing::ScriptedModals modals{[&](QDialog& dialog) {
      auto& box = static_cast<QMessageBox&>(dialog);
      icon = box.icon();
      caption = box.windowTitle();
      text = box.text();
      format = box.textFormat();
      for (const QAbstractButton* button : box.buttons()) buttons << button->text();
      centred = QTest::qWaitFor([&] { return FrameCentredOnScreen(*box.windowHandle()); }, 2000);
      QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, Qt::Key_Escape);
    }};

    ostrel::Guard([] { throw std::runtime_error("Cannot open file /d/<b>diary</b>/05032026.osl"); });

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(caption, QString::fromStdString(app.Title()));
    QCOMPARE(text, "Cannot open file /d/<b>diary</b>/05032026.osl.");
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, QStringList("OK"));
    QVERIFY(centred);
  }

  // The sizes are the pictures themselves, drawn: sizes announced without a picture behind them draw nothing.
  // Only the sizes a title bar, a task list and a window switcher show: X takes every size a window icon has at
  // each start, and launchers take the large pictures from the desktop entry's icons.
  void WindowsGetTheMainIconInTheSizesAWindowShows() {
    ostrel::TApplication app;
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    for (const QSize& size : icon.availableSizes()) {
      const QImage picture = icon.pixmap(size).toImage();
      QCOMPARE(picture.size(), size);
      QVERIFY(picture.hasAlphaChannel());
      QVERIFY(picture.pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
      // The window gets the picture the desktop entry installs for the size, pixel for pixel.
      const QImage installed(QStringLiteral(OSTREL_RESOURCES "/MAINICON-%1.png").arg(size.width()));
      QCOMPARE(PixelsOf(picture), PixelsOf(QPixmap::fromImage(installed).toImage()));
    }
  }

  void AFailingDisplayOrNoApplicationDoesNotThrow() {
    struct BrokenDisplay : ostrel::ErrorDisplay {
      void ShowError(const std::string&, const std::string&) override { throw std::bad_alloc(); }
    } broken;
    {
      ostrel::TApplication app;
      app.SetErrorDisplay(&broken);
      ostrel::Guard([] { throw std::runtime_error("x"); });
    }
    QVERIFY(ostrel::Application() == nullptr);
    ostrel::Guard([] { throw std::runtime_error("y"); });
  }
};

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
