/*
 * Shows an error in a modal box over the active window, through one shared display object.
 */
#include <QApplication>
#include <QMessageBox>

#include "controls/Application.h"
#include "controls/qt/ModalSeam.h"
#include "controls/qt/TextCodec.h"

namespace ostrel {
namespace {

class MessageBoxErrorDisplay : public ErrorDisplay {
 public:
  void ShowError(const std::string& caption, const std::string& text) override {
    QMessageBox box(QMessageBox::Critical, DecodeText(caption), DecodeText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);  // messages carry paths and file text, never markup
    box.setWindowModality(Qt::ApplicationModal);
    RunModal(box);
  }
};

}  // namespace

// The display is built at the first call and lives until the program ends; callers get a reference
// and must not delete it.
ErrorDisplay& SystemErrorDisplay() {
  static MessageBoxErrorDisplay display;
  return display;
}

}  // namespace ostrel
