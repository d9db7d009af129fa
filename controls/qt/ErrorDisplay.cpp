#include "controls/qt/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

#include "controls/qt/ModalSeam.h"

namespace ostrel {

void MessageBoxErrorDisplay::ShowError(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);  // messages carry paths and file text, never markup
  box.setWindowModality(Qt::ApplicationModal);
  RunModal(box);
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

}  // namespace ostrel
