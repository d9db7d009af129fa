/*
 * Sends modal dialogs through the runner that one shared, non-owning pointer names.
 */
#include "controls/qt/ModalSeam.h"

#include <QDialog>

#include "controls/OpenBoxes.h"

namespace ostrel {
namespace {

class ExecRunner : public ModalRunner {
 public:
  int Run(QDialog& dialog) override { return dialog.exec(); }
};

ExecRunner execRunner;
ModalRunner* installedRunner = &execRunner;

}  // namespace

int RunModal(QDialog& dialog) {
  // Held until Run returns, so it spans the whole modal run.
  const OpenBox open;
  return installedRunner->Run(dialog);
}

ScopedModalRunner::ScopedModalRunner(ModalRunner& runner) : previous_(installedRunner) { installedRunner = &runner; }

// Nested scopes must end in reverse order, or an ended scope's runner is reinstalled.
ScopedModalRunner::~ScopedModalRunner() { installedRunner = previous_; }

}  // namespace ostrel
