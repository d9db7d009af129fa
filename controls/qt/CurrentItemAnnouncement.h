#pragma once

class QAbstractItemView;

namespace ostrel::qt {

// Tells a screen reader of the view's current item as focused, once the event that gave the view the focus is handled:
// Qt tells it of the view alone, so a reader arriving in a list by Tab would hear no item until it moved.
void AnnounceCurrentItemLater(QAbstractItemView& view);

}  // namespace ostrel::qt
