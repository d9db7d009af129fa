/*
 * A throwaway button box makes the button, whose text outlives it.
 */
#include "controls/qt/StandardButtons.h"

#include <QPushButton>

namespace ostrel {

QString StandardButtonText(QDialogButtonBox::StandardButton button) {
  QDialogButtonBox box;
  return box.addButton(button)->text();
}

}  // namespace ostrel
