/*
 * Posts a call to the view's event loop that then reports the current row's first cell as focused.
 */
#include "controls/qt/CurrentItemAnnouncement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMetaObject>
#include <QPointer>

namespace ostrel::qt {
namespace {

void AnnounceCurrentItem(QAbstractItemView& view) {
  // Checked when the queued call runs, as the focus may have moved on since it was posted.
  if (!view.hasFocus() || !view.currentIndex().isValid() || !QAccessible::isActive()) return;
  QAccessibleInterface* items = QAccessible::queryAccessibleInterface(&view);
  if (!items || !items->tableInterface()) return;
  QAccessibleEvent focus(&view, QAccessible::Focus);
  focus.setChild(items->indexOfChild(items->tableInterface()->cellAt(view.currentIndex().row(), 0)));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace

void AnnounceCurrentItemLater(QAbstractItemView& view) {
  QMetaObject::invokeMethod(
      &view,
      [shown = QPointer<QAbstractItemView>(&view)] {
        // The view may be destroyed before the call runs.
        if (shown) AnnounceCurrentItem(*shown);
      },
      Qt::QueuedConnection);
}

}  // namespace ostrel::qt
