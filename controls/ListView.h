#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Control.h"
#include "controls/ListRows.h"

namespace ostrel {

// What the list's window tells the list.
class ListEvents {
 public:
  // Its font or style changed: captions are measured again.
  virtual void StyleChanged() = 0;
  // The rules of the rows' keys and of the row current on taking the focus (ListRows).
  virtual int CurrentOnFocus(int current) const = 0;
  virtual int RowAfter(ListKey key, int current, int pageRows) const = 0;

 protected:
  ~ListEvents() = default;
};

// What the list's window does for it: shows the rows and the widths the list decides, measures in the form's
// logical units, and hides and stops drawing for a rebuild.
class ListPeer : public TControl::Peer {
 public:
  // From the list once it is whole: the window tells it of changes from then on, not while both are made.
  void Tell(ListEvents& events) { events_ = &events; }

  // All rows anew, what ListRows::Shown gives of each cell, or as much as the window draws whole.
  virtual void ShowRows(const ListRows& rows) = 0;
  virtual void ShowColumnWidths(const std::array<int, ListRows::kColumns>& widths) = 0;
  // The widest caption shown as the window lays it out, 0 without rows.
  virtual int WidestCaption() const = 0;
  // Whether the window is shown unless its form is hidden.
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetDrawing(bool drawing) = 0;

 protected:
  void StyleChanged() const {
    if (events_) events_->StyleChanged();
  }
  int CurrentOnFocus(int current) const { return events_ ? events_->CurrentOnFocus(current) : -1; }
  int RowAfter(ListKey key, int current, int pageRows) const {
    return events_ ? events_->RowAfter(key, current, pageRows) : current;
  }

 private:
  ListEvents* events_ = nullptr;
};

// The report-style list: columns "Date" (100) and "Appointment" (296), grid lines, one selected row that shows
// only while the list has the focus, captions not editable, headers that do nothing when clicked. A row is
// selected by its "Date" cell, which alone shows it selected; the keys move the current row by ListRows' rule.
// Rows are rebuilt in a batch that redraws the list once.
class TListView : public TControl, private ListEvents {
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
  int ColumnWidth(int column) const { return rows_.ColumnWidth(column); }

  int RowCount() const { return rows_.Count(); }
  const std::string& Caption(int row) const { return rows_.At(row).caption; }
  const std::vector<std::string>& SubItems(int row) const { return rows_.At(row).subItems; }

  // The name a screen reader gives the control.
  void SetAccessibleName(std::string_view name);

 private:
  ListPeer& Peer() const { return static_cast<ListPeer&>(GetPeer()); }
  // The rest of the making, once the back-end has made the window: hears from it and shows the widths.
  void Listen();
  void StyleChanged() override;
  int CurrentOnFocus(int current) const override { return rows_.CurrentOnFocus(current); }
  int RowAfter(ListKey key, int current, int pageRows) const override { return rows_.RowAfter(key, current, pageRows); }
  void RowsChanged();
  void ShowRows();
  void ShowColumnWidths();

  ListRows rows_;
  // Measured once per rebuild and font: the window lays itself out many times while it starts.
  int widestCaption_ = 0;
  bool wasVisible_ = false;
  // The window tells of changes while it shows rows or widths (a width brings the horizontal scroll bar): those
  // are shown already.
  bool showing_ = false;
};

}  // namespace ostrel
