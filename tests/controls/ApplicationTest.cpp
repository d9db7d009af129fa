#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTest>

#include <stdexcept>

#include "tests/support/qt/ErrorRecorder.h"
#include "controls/Application.h"
#include "tests/support/qt/ScriptedModals.h"

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void TitleIsTheExecutablesNameInItsOwnCase_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/ostrel" << "ostrel";
    QTest::newRow("extension cut") << "/opt/Project1.exe" << "Project1";
    QTest::newRow("upper case") << "/opt/OSTREL.EXE" << "Ostrel";
    QTest::newRow("first dot cuts") << "/a.b/My.Diary.exe" << "My";
    QTest::newRow("non-ascii letters") << QStringLiteral(u"/x/ÉLAN") << QStringLiteral(u"Élan");
    QTest::newRow("hidden file") << "/x/.ostrel" << "";
    QTest::newRow("no folder") << "Ostrel" << "Ostrel";
#ifdef Q_OS_WIN
    QTest::newRow("backslash") << "C:\\Apps\\OSTREL.EXE" << "Ostrel";
#else
    QTest::newRow("backslash is a letter here") << "/x/C:\\Apps\\OSTREL" << "C:\\apps\\ostrel";
#endif
  }
  void TitleIsTheExecutablesNameInItsOwnCase() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ostrel::ApplicationTitle(path), title);
  }

  void ErrorTextGetsAFullStopAfterCharactersSortingAfterIt_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("letter") << QByteArray("Cannot open file /d/05032026.osl") << QByteArray("Cannot open file /d/05032026.osl.");
    QTest::newRow("digit") << QByteArray("code 5") << QByteArray("code 5.");
    QTest::newRow("slash") << QByteArray("/") << QByteArray("/.");
    QTest::newRow("already a stop") << QByteArray("Done.") << QByteArray("Done.");
    QTest::newRow("exclamation") << QByteArray("No!") << QByteArray("No!");
    QTest::newRow("hyphen") << QByteArray("a -") << QByteArray("a -");
    QTest::newRow("space") << QByteArray("a ") << QByteArray("a ");
    QTest::newRow("high byte") << QByteArray("caf\xe9") << QByteArray("caf\xe9.");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
  }
  void ErrorTextGetsAFullStopAfterCharactersSortingAfterIt() {
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(ostrel::ErrorBoxText(message.toStdString())), shown);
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
    QCOMPARE(app.recorder.captions, QStringList(3, app.application.Title()));
  }

  void ErrorTextBytesAreDecodedForTheBox() {
    RecordingApplication app;
    ostrel::Guard([] { throw std::runtime_error("Cannot open file /d/caf\xe9"); });
    QCOMPARE(app.recorder.texts, QStringList(QStringLiteral(u"Cannot open file /d/café.")));
  }

  void TheErrorBoxShowsTheMessageAsPlainTextUnderTheTitle() {
    ostrel::TApplication app;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
    ostrel::testing::ScriptedModals modals{[&](QDialog& dialog) {
      auto& box = static_cast<QMessageBox&>(dialog);
      icon = box.icon();
      caption = box.windowTitle();
      text = box.text();
      format = box.textFormat();
      for (const QAbstractButton* button : box.buttons()) buttons << button->text();
      ostrel::testing::Press("OK")(dialog);
    }};

    ostrel::Guard([] { throw std::runtime_error("Cannot open file /d/<b>diary</b>/05032026.osl"); });

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(caption, app.Title());
    QCOMPARE(text, "Cannot open file /d/<b>diary</b>/05032026.osl.");
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, QStringList("OK"));
  }

  void WindowsGetTheMainIconInEverySize() {
    ostrel::TApplication app;
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 32, 48, 256}) QVERIFY(icon.availableSizes().contains(QSize(size, size)));
  }

  void AFailingDisplayOrNoApplicationDoesNotThrow() {
    struct BrokenDisplay : ostrel::ErrorDisplay {
      void ShowError(const QString&, const QString&) override { throw std::bad_alloc(); }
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
