/*
 * Connects the rows and rules in ListRows to the window that draws them. A change goes to rows_
 * first, then the peer gets the rows, measures the captions and takes the widths, in that order
 * because the widths depend on the measurement. During an update the peer's part waits for the
 * outermost EndUpdate.
 */
#include "controls/ListView.h"

#include <utility>

namespace ostrel {
namespace {

// Set while the list shows something, also when that fails.
class Showing {
 public:
  explicit Showing(bool& flag) : flag_(flag) { flag_ = true; }
  ~Showing() { flag_ = false; }
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void TListView::Listen() {
  Peer().Tell(*this);
  ShowColumnWidths();
}

void TListView::BeginUpdate() {
  if (!rows_.BeginUpdate()) return;
  // Read before hiding, so that a list hidden beforehand stays hidden after the rebuild.
  wasVisible_ = Peer().Visible();
  Peer().SetVisible(false);
  Peer().SetDrawing(false);
}

void TListView::Clear() {
  rows_.Clear();
  RowsChanged();
}

void TListView::AddRow(std::string caption, std::vector<std::string> subItems) {
  rows_.Append({std::move(caption), std::move(subItems)});
  RowsChanged();
}

void TListView::EndUpdate() {
  if (!rows_.EndUpdate()) return;
  // Rows go in while drawing is off, and the list becomes visible last, with rows and widths in
  // place.
  ShowRows();
  Peer().SetDrawing(true);
  ShowColumnWidths();
  if (wasVisible_) Peer().SetVisible(true);
}

void TListView::SetColumnWidth(int column, int width) {
  rows_.SetColumnWidth(column, width);
  ShowColumnWidths();
}

void TListView::RowsChanged() {
  if (rows_.Updating()) return;
  ShowRows();
  ShowColumnWidths();
}

void TListView::ShowRows() {
  const Showing showing(showing_);
  Peer().ShowRows(rows_);
  widestCaption_ = Peer().WidestCaption();
}

void TListView::StyleChanged() {
  {
    // This scope must close before ShowColumnWidths, which returns at once while showing_ is set.
    const Showing showing(showing_);
    widestCaption_ = Peer().WidestCaption();
  }
  ShowColumnWidths();
}

void TListView::ShowColumnWidths() {
  if (rows_.Updating() || showing_) return;
  const Showing showing(showing_);
  Peer().ShowColumnWidths(rows_.ShownWidths(widestCaption_));
}

}  // namespace ostrel
