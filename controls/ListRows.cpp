/*
 * Holds the list's rules apart from any window: the text a cell shows, the current row, the column
 * widths and when nested updates end. Cell bytes are decoded first and cut afterwards.
 */
#include "controls/ListRows.h"

#include <algorithm>

#include "controls/MarkRuns.h"
#include "controls/TextDecoding.h"

namespace ostrel {

std::u16string CellText(std::string_view bytes, std::size_t longest) {
  return WithMarkRunsCut(DecodeToUtf16(bytes), longest);
}

bool ListRows::EndUpdate() {
  // An unmatched call leaves the depth at 0, so the next BeginUpdate still counts as the
  // outermost.
  if (updateDepth_ == 0) return false;
  return --updateDepth_ == 0;
}

std::u16string ListRows::Shown(int row, int column, std::size_t longest) const {
  const ListRow& shown = At(row);
  if (column == 0) return CellText(shown.caption, longest);
  return shown.subItems.empty() ? std::u16string() : CellText(shown.subItems.front(), longest);
}

int ListRows::CurrentOnFocus(int current) const {
  if (Count() == 0) return -1;
  return current >= 0 && current < Count() ? current : 0;
}

int ListRows::RowAfter(ListKey key, int current, int pageRows) const {
  if (Count() == 0) return -1;
  // A view with no whole row in it still pages by one row.
  const int page = std::max(1, pageRows);
  const int last = Count() - 1;
  // With no valid current row, End goes to the last row and the other keys to the first.
  if (current < 0 || current > last) return key == ListKey::kEnd ? last : 0;
  switch (key) {
    case ListKey::kUp: return std::max(0, current - 1);
    case ListKey::kDown: return std::min(last, current + 1);
    case ListKey::kHome: return 0;
    case ListKey::kEnd: return last;
    case ListKey::kPageUp: return std::max(0, current - page);
    case ListKey::kPageDown: return std::min(last, current + page);
  }
  return current;
}

std::array<int, ListRows::kColumns> ListRows::ShownWidths(int widestCaption) const {
  const int date = std::max(0, given_[0]);
  // With 100 and 296 given, a widest caption of 120 yields 120 and 176; one of 450 yields 450 and
  // 0.
  const int widened = std::max(date, widestCaption);
  return {widened, std::max(0, given_[1] - (widened - date))};
}

}  // namespace ostrel
