#pragma once

// What the list and pane suites read of a control as the user sees it, and do to it as the user or the window
// system would, on whichever toolkit this build has.

#include <string>

#include "controls/ListView.h"
#include "controls/Memo.h"

namespace ostrel::test {

// Handles what is waiting for the thread, as the message loop would.
void HandlePendingEvents();

// The width a column shows, in the list's logical units.
int ShownColumnWidth(const TListView& list, int column);
// The text a cell holds for showing, at most as long as the system's list draws whole.
std::u16string ShownCellText(const TListView& list, int row, int column);
// Whether the system's list draws a cell from a buffer of 260 characters, as Win32's does: it ends a cut text in
// "..." only when the buffer holds the text whole.
extern const bool kListDrawsFromA260CharacterBuffer;
// Whether every caption shows whole in the "Date" column, not cut short.
bool ShowsEveryCaptionWhole(const TListView& list);
bool ShowsScrollBar(const TListView& list, bool vertical);
bool ShowsList(const TListView& list);
// The list's font at a pixel height, as a desktop's larger text gives it.
void SetFontPixels(TListView& list, int pixels);
// The keyboard given to the list as Tab gives it, and a key pressed there.
void FocusByKeyboard(TListView& list);
void PressKey(TListView& list, ListKey key);
// The row the keyboard is on, -1 for none, and the rows the list shows whole.
int CurrentRow(const TListView& list);
int RowsInView(const TListView& list);
// A click in the middle of a cell, and whether the cell shows selected.
void ClickCell(TListView& list, int row, int column);
bool ShowsSelected(const TListView& list, int row, int column);

// The rows the pane shows, a paragraph that wraps counting as one.
int ShownLines(const TMemo& memo);
// The caret: moved to the end of the text as the user's End key does, and read back as a character offset.
void MoveCaretToTheEnd(TMemo& memo);
int CaretPosition(const TMemo& memo);
// Types the text at the caret.
void Type(TMemo& memo, const std::string& text);

}  // namespace ostrel::test
