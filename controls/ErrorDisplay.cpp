/*
 * Shows an error in a box that blocks the application until it is closed, and ends message texts
 * with a point.
 */
#include "controls/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace ostrel {

void MessageBoxErrorDisplay::ShowError(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Unsigned, so bytes from 0x80 up also count as above "."; "Done" gains the point, "Done!" does
  // not.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

}  // namespace ostrel
