/*
 * Places child widgets by a logical left offset kept on each one as a dynamic property, so later
 * resizes start from that offset and not from an already mirrored x().
 */
#include "controls/qt/MirroredPlacement.h"

#include <QStyle>

namespace ostrel::qt {
namespace {

constexpr char kLeadingLeft[] = "ostrelLeadingLeft";

}  // namespace

void Place(QWidget& control, int left, int top, int width, int height) {
  control.setProperty(kLeadingLeft, left);
  const QWidget* area = control.parentWidget();
  // In a right-to-left area 300 wide, left 10 and width 50 give x = 240.
  control.setGeometry(area ? QStyle::visualRect(area->layoutDirection(), area->rect(), {left, top, width, height})
                           : QRect(left, top, width, height));
}

void Resize(QWidget& control, int width, int height) {
  Place(control, LeadingLeft(control), control.y(), width, height);
}

int LeadingLeft(const QWidget& control) {
  const QVariant left = control.property(kLeadingLeft);
  return left.isValid() ? left.toInt() : control.x();
}

void PlaceAgain(QWidget& clientArea) {
  for (QWidget* control : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Children without the property were never placed here and keep their geometry.
    if (control->property(kLeadingLeft).isValid()) Resize(*control, control->width(), control->height());
  }
}

}  // namespace ostrel::qt
