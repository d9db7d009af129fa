#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

#include "controls/qt/ModalSeam.h"

namespace ostrel::testing {

// Answers the program's modal dialogs from a script, in order: each dialog is shown and made the active window
// (so that keys and mnemonics reach it as they would a user's), handed to the next step, which drives it (types,
// clicks, presses keys), and ends with the result it has then. Installed while alive.
class ScriptedModals : public ModalRunner {
 public:
  using Step = std::function<void(QDialog&)>;

  ScriptedModals(std::initializer_list<Step> steps) : steps_(steps), installed_(*this) {}
  // One more step after those given.
  void Add(Step step) { steps_.push_back(std::move(step)); }

  int Run(QDialog& dialog) override {
    captions_ << dialog.windowTitle();
    if (steps_.empty()) return QDialog::Rejected;
    dialog.show();
    dialog.activateWindow();
    // A step is taken only once its dialog is active, so AllStepsTaken() never hides one that could not run.
    if (!QTest::qWaitForWindowActive(&dialog)) return QDialog::Rejected;
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    step(dialog);
    dialog.hide();
    return dialog.result();
  }

  // The captions of every dialog run so far, also those the script had no step for.
  const QStringList& Captions() const { return captions_; }
  bool AllStepsTaken() const { return steps_.empty(); }

 private:
  std::deque<Step> steps_;
  QStringList captions_;
  ScopedModalRunner installed_;
};

inline QAbstractButton* ButtonTitled(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// A step that presses the message box's button with this text.
inline ScriptedModals::Step Press(const QString& buttonText) {
  return [buttonText](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    QAbstractButton* button = box == nullptr ? nullptr : ButtonTitled(*box, buttonText);
    if (!QTest::qVerify(button != nullptr, "button", qPrintable("a message box with " + buttonText), __FILE__,
                        __LINE__)) {
      return;
    }
    button->click();
  };
}

}  // namespace ostrel::testing
