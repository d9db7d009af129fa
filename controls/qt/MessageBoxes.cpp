#include "controls/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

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

QMessageBox::Icon IconOf(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::kError: return QMessageBox::Critical;
    case BoxIcon::kInformation: return QMessageBox::Information;
    case BoxIcon::kQuestion: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonOf(BoxAnswer answer) {
  switch (answer) {
    case BoxAnswer::kOk: return QMessageBox::Ok;
    case BoxAnswer::kYes: return QMessageBox::Yes;
    case BoxAnswer::kNo: return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

}  // namespace

// The buttons are the platform's standard ones, so they speak the user's language.
BoxAnswer ShowMessageBox(const MessageBoxDescription& description) {
  CentredMessageBox box(IconOf(description.icon), DecodeText(description.caption), DecodeText(description.text));
  const std::vector<BoxAnswer> answers = AnswersOf(description.buttons);
  for (const BoxAnswer answer : answers) box.addButton(ButtonOf(answer));
  box.setDefaultButton(ButtonOf(description.onEnter));
  box.setEscapeButton(box.button(ButtonOf(description.onEscape)));
  RunModal(box);
  for (const BoxAnswer answer : answers) {
    if (box.clickedButton() == box.button(ButtonOf(answer))) return answer;
  }
  return description.onEscape;
}

ErrorDisplay& SystemErrorDisplay() {
  static MessageBoxErrorDisplay display;
  return display;
}

}  // namespace ostrel
