#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

// The keys that move the list's current row.
enum class ListKey { kUp, kDown, kHome, kEnd, kPageUp, kPageDown };

// One row of the list: its caption and its sub-items, as bytes.
struct ListRow {
  std::string caption;
  std::vector<std::string> subItems;
};

// What a list cell shows of its bytes: at most this many units, as a native list fills its cells from a buffer of
// its own. The list shortens the text again at every repaint, and a day file of megabytes would freeze the window.
// Of a run of combining marks it shows no more than the pane takes (kMostMarksInARow): a thousand stacked on one
// letter took a quarter of a second to lay out in each cell. The runs are cut first, so what follows a long run
// still shows.
inline constexpr std::size_t kShownCellLength = 1024;
std::u16string CellText(std::string_view bytes, std::size_t longest = kShownCellLength);
// The bytes that can fill a cell: a unit takes at most three bytes of UTF-8, a line break shows as three, and a
// character cut at the end takes up to three more.
inline constexpr std::size_t kShownCellBytes = 3 * kShownCellLength + 3;

// The list's rows, its column widths and its update depth, whatever draws it. The caption shows in the "Date"
// column, the first sub-item in the "Appointment" column; further sub-items are held, not shown.
class ListRows {
 public:
  static constexpr int kColumns = 2;
  static constexpr std::array<const char*, kColumns> kTitles{"Date", "Appointment"};

  // True for the outermost BeginUpdate: the list hides and draws nothing until the matching EndUpdate.
  bool BeginUpdate() { return updateDepth_++ == 0; }
  // True when the outermost update ends: the list shows its rows again. One with no update open does nothing.
  bool EndUpdate();
  bool Updating() const { return updateDepth_ > 0; }

  void Clear() { rows_.clear(); }
  void Append(ListRow row) { rows_.push_back(std::move(row)); }
  int Count() const { return static_cast<int>(rows_.size()); }
  const ListRow& At(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // What the row's cell in the column shows: CellText, or less where the system's list draws from a smaller
  // buffer of its own and elides only what it holds whole.
  std::u16string Shown(int row, int column, std::size_t longest = kShownCellLength) const;

  // The row current once the list has the focus: the current one, else the first; -1 without rows.
  int CurrentOnFocus(int current) const;
  // The row a key makes current from current (-1 for none) with pageRows rows in view: a row up or down, the first
  // or the last, a page up or down; Down from none is the first. Stays in the rows; -1 without rows.
  int RowAfter(ListKey key, int current, int pageRows) const;

  // Widths are held as given; a negative width shows the column with no width.
  void SetColumnWidth(int column, int width) { given_.at(static_cast<std::size_t>(column)) = width; }
  int ColumnWidth(int column) const { return given_.at(static_cast<std::size_t>(column)); }
  // The widths shown: where the widest caption would be cut, the "Date" column widens to it and the next one
  // narrows by as much, so dates stay whole and the list keeps its width. A vertical scroll bar takes nothing from
  // them: where they are wider than the room beside it, the list scrolls sideways.
  std::array<int, kColumns> ShownWidths(int widestCaption) const;
  // Only the caption's cell selects its row and shows it selected, as a report list does without full-row select.
  static bool SelectsTheRow(int column) { return column == 0; }

 private:
  std::vector<ListRow> rows_;
  std::array<int, kColumns> given_{100, 296};
  int updateDepth_ = 0;
};

}  // namespace ostrel
