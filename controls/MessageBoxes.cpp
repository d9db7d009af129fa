#include "controls/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "controls/ModalSeam.h"
#include "controls/ScreenCentring.h"

namespace ostrel {
namespace {

// QMessageBox fixes its size only while it is being shown, so the centring has to wait until then.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(Icon icon, const QString& caption, const QString& text)
      : QMessageBox(icon, caption, text, NoButton) {
    setTextFormat(Qt::PlainText);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreOnScreen(*this);
  }
};

}  // namespace

// The buttons are the platform's standard ones, so they speak the user's language.
void InformationBox(const QString& caption, const QString& text) {
  CentredMessageBox box(QMessageBox::Information, caption, text);
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  RunModal(box);
}

bool ConfirmationBox(const QString& text) {
  CentredMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
  QPushButton* yes = box.addButton(QMessageBox::Yes);
  QPushButton* no = box.addButton(QMessageBox::No);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  RunModal(box);
  return box.clickedButton() == yes;
}

QString StandardButtonText(QDialogButtonBox::StandardButton button) {
  QDialogButtonBox box;
  return box.addButton(button)->text();
}

}  // namespace ostrel
