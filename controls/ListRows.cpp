#include "controls/ListRows.h"

#include <algorithm>

#include "controls/MarkRuns.h"
#include "controls/TextDecoding.h"

namespace ostrel {

std::u16string CellText(std::string_view bytes, std::size_t longest) {
  return WithMarkRunsCut(DecodeToUtf16(bytes), longest);
}

bool ListRows::EndUpdate() {
  if (updateDepth_ == 0) return false;
  return --updateDepth_ == 0;
}

std::u16string ListRows::Shown(int row, int column, std::size_t longest) const {
  const ListRow& shown = At(row);
  if (column == 0) return CellText(shown.caption, longest);
  return shown.subItems.empty() ? std::u16string() : CellText(shown.subItems.front(), longest);
}

std::array<int, ListRows::kColumns> ListRows::ShownWidths(int widestCaption, int verticalBarWidth) const {
  const int date = std::max(0, given_[0]);
  const int widened = std::max(date, widestCaption);
  return {widened, std::max(0, given_[1] - (widened - date) - verticalBarWidth)};
}

}  // namespace ostrel
