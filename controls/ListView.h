#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"

namespace ostrel {

// The report-style list: columns "Date" (100) and "Appointment" (296), grid lines, one selected row that shows
// only while the list has the focus, captions not editable, headers that do nothing when clicked. Rows are
// rebuilt in a batch that redraws the list once.
class TListView : public TControl {
 public:
  explicit TListView(TForm& owner);

  // A rebuild: BeginUpdate, Clear, AddRow..., EndUpdate. The list is hidden and redraws nothing until the
  // matching EndUpdate, which shows it again. Calls nest.
  void BeginUpdate();
  void Clear();
  void AddRow(std::string caption, std::vector<std::string> subItems);
  void EndUpdate();

  // Widths are taken as given; a negative width shows the column with no width and reads back as given. Only
  // where the font is too large for a caption does the "Date" column show wider, and the next one narrower by as
  // much, so captions stay whole and the list keeps its width.
  void SetColumnWidth(int column, int width);
  int ColumnWidth(int column) const;

  int RowCount() const;
  const std::string& Caption(int row) const;
  const std::vector<std::string>& SubItems(int row) const;

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);
};

}  // namespace ostrel
