#include "controls/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "controls/Application.h"
#include "controls/qt/ModalSeam.h"
#include "controls/qt/ScreenCentring.h"
#include "controls/qt/TextCodec.h"

namespace ostrel {
namespace {

// QMessageBox fixes its size only while it is being shown, so the centring has to wait until then.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(Icon icon, const QString& caption, const QString& text)
      : QMessageBox(icon, caption, text, NoButton) {
    setTextFormat(Qt::PlainText);  // texts carry paths and file text, never markup
    setWindowModality(Qt::ApplicationModal);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreOnScreen(*this);
  }
};

// One "OK" that Enter and Esc both press.
void ShowWithOk(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
  CentredMessageBox box(icon, DecodeText(caption), DecodeText(text));
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  RunModal(box);
}

class MessageBoxErrorDisplay : public ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    ShowWithOk(QMessageBox::Critical, caption, text);
  }
};

}  // namespace

// The buttons are the platform's standard ones, so they speak the user's language.
void InformationBox(const std::string& caption, const std::string& text) {
  ShowWithOk(QMessageBox::Information, caption, text);
}

bool ConfirmationBox(const std::string& text) {
  CentredMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), DecodeText(text));
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  QPushButton* no = box.addButton(QMessageBox::No);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  RunModal(box);
  return box.clickedButton() == yes;
}

ErrorDisplay& SystemErrorDisplay() {
  static MessageBoxErrorDisplay display;
  return display;
}

}  // namespace ostrel
