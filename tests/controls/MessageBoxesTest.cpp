#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "controls/MessageBoxes.h"
#include "tests/support/qt/ErrorRecorder.h"
#include "tests/support/qt/FrameCentred.h"
#include "tests/support/qt/ScriptedModals.h"

using ostrel::testing::Press;
using ostrel::testing::ScriptedModals;

Q_DECLARE_METATYPE(ScriptedModals::Step)

namespace {

// What a step saw of the box it was handed.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
  bool centred = false;
};

SeenBox Inspect(QMessageBox& box) {
  SeenBox seen{box.windowTitle(), box.text(), box.icon(), {}, {}, {}, false};
  for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
  if (box.defaultButton() != nullptr) seen.defaultButton = box.defaultButton()->text();
  if (box.escapeButton() != nullptr) seen.escapeButton = box.escapeButton()->text();
  // A window manager's frame can come after the box is shown: it is centred with the frame once that is known.
  seen.centred = QTest::qWaitFor([&] { return FrameCentredOnScreen(*box.windowHandle()); }, 2000);
  return seen;
}

// A step that records the box and then presses a key where the keyboard focus is, as a user would.
ScriptedModals::Step InspectThenKey(SeenBox& seen, Qt::Key key) {
  return [&seen, key](QDialog& dialog) {
    auto& box = static_cast<QMessageBox&>(dialog);
    seen = Inspect(box);
    QTest::keyClick(box.focusWidget() != nullptr ? box.focusWidget() : &box, key);
  };
}

// The platform's captions for Yes and No in the user's language; the suite runs in English and in German.
QStringList YesNoInTheUsersLanguage() {
  if (QLocale::system().language() == QLocale::German) return {"&Ja", "&Nein"};
  return {"&Yes", "&No"};
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

  RecordingApplication app_;  // loads the platform's texts for the user's language

 private slots:
  void InformationBoxShowsItsTextAndBothKeysCloseIt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }
  void InformationBoxShowsItsTextAndBothKeysCloseIt() {
    QFETCH(int, key);
    SeenBox seen;
    bool closedByOk = false;
    ScriptedModals modals{[&](QDialog& dialog) {
      InspectThenKey(seen, Qt::Key(key))(dialog);
      closedByOk = static_cast<QMessageBox&>(dialog).clickedButton() != nullptr && !dialog.isVisible();
    }};

    ostrel::InformationBox("Information", "Created By Quillmoor.\r\n\r\nhttps://quillmoor.example/ostrel");

    QVERIFY(modals.AllStepsTaken());
    QCOMPARE(seen.caption, "Information");
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.text, "Created By Quillmoor.\r\n\r\nhttps://quillmoor.example/ostrel");
    QCOMPARE(seen.buttons, QStringList{"OK"});
    QCOMPARE(seen.defaultButton, "OK");
    QCOMPARE(seen.escapeButton, "OK");
    QVERIFY(seen.centred);
    QVERIFY(closedByOk);
  }

  // The buttons speak the user's language; the caption and the question are the program's and never change.
  void ConfirmationBoxAsksYesOrNo() {
    SeenBox seen;
    ScriptedModals modals{InspectThenKey(seen, Qt::Key_Escape)};

    ostrel::ConfirmationBox("The specified directory does not exist. Create it?");

    QCOMPARE(seen.caption, "Confirm");
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.text, "The specified directory does not exist. Create it?");
    const QStringList yesNo = YesNoInTheUsersLanguage();
    QCOMPARE(seen.buttons, yesNo);
    QCOMPARE(seen.defaultButton, yesNo.first());
    QCOMPARE(seen.escapeButton, yesNo.last());
    QVERIFY(seen.centred);
  }

  void ConfirmationBoxIsTrueOnlyForYes_data() {
    QTest::addColumn<ScriptedModals::Step>("answer");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("Enter") << ScriptedModals::Step([](QDialog& dialog) {
      QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Return);
    }) << true;
    QTest::newRow("Esc") << ScriptedModals::Step([](QDialog& dialog) {
      QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
    }) << false;
    QTest::newRow("Yes") << Press(YesNoInTheUsersLanguage().first()) << true;
    QTest::newRow("No") << Press(YesNoInTheUsersLanguage().last()) << false;
    QTest::newRow("closed unanswered") << ScriptedModals::Step([](QDialog& dialog) { dialog.close(); }) << false;
  }
  void ConfirmationBoxIsTrueOnlyForYes() {
    QFETCH(ScriptedModals::Step, answer);
    QFETCH(bool, confirmed);
    ScriptedModals modals{answer};

    QCOMPARE(ostrel::ConfirmationBox("Sure?"), confirmed);
    QVERIFY(modals.AllStepsTaken());
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
