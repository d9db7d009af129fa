#pragma once

class QDialog;

namespace ostrel {

// Every modal dialog of the program runs through one runner, so tests can answer dialogs without a person and
// without timers.
class ModalRunner {
 public:
  virtual ~ModalRunner() = default;
  // Runs the dialog modally and returns its result code.
  virtual int Run(QDialog& dialog) = 0;
};

// Runs the dialog through the installed runner: QDialog::exec() unless a ScopedModalRunner is alive.
int RunModal(QDialog& dialog);

// Installs a runner for its own lifetime, then puts back the one before it.
class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(ModalRunner& runner);
  ~ScopedModalRunner();
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

 private:
  ModalRunner* previous_;
};

}  // namespace ostrel
