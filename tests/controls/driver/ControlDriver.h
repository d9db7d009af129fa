#pragma once

// What the control suites do to a control as a user or the window system would, on whichever toolkit this build
// has: the Qt driver works the widgets through Qt Test, the Win32 one sends the window messages in-process.

#include <cstdint>
#include <functional>
#include <string>

#include "controls/Calendar.h"
#include "controls/DayNames.h"
#include "controls/Form.h"
#include "controls/MonthGrid.h"

namespace ostrel::test {

// Handles what is waiting for the thread, as the message loop would.
void ProcessEvents();
// Handles events until the condition holds or a few seconds have passed; whether it holds.
bool WaitUntil(const std::function<bool()>& condition);

// Mirrors a control as a right-to-left language does.
void MirrorLayout(TControl& control);

// Mouse and keys, at the control's pixels as seen, from its left edge also when it is mirrored.
void PressMouse(TControl& control, int x, int y);
void ReleaseMouse(TControl& control, int x, int y);
void PressKey(TControl& control, CalendarKey key);
// A letter key, which moves nothing.
void PressLetterKey(TControl& control);

// What a control shows: a pixel as 0xRRGGBB, and the system's colours it is drawn in.
enum class Colour { kButtonFace, kWindow, kHighlight };
std::uint32_t PixelAt(TControl& control, int x, int y);
std::uint32_t SystemColour(Colour colour);

// The calendar's header as shown, the locale's day names, and the width of a text in the calendar's font.
std::u16string ShownDayName(const TCalendar& calendar, int column);
DayNameForms LocaleDayNameForms();
int TextWidthIn(const TCalendar& calendar, std::u16string_view text);
void SetFontPixels(TCalendar& calendar, int pixels);

// The form as the window system and the user move it.
bool ShowAndActivate(TForm& form);
// The window system makes the form the active window without its ever having been shown.
void ActivateUnshown(TForm& form);
// Another window takes the activation and gives it back.
bool ActivateAnotherAndBack(TForm& form);
// A start minimized: the form is not shown until restored.
void StartMinimized(TForm& form);
void Minimize(TForm& form);
void Maximize(TForm& form);
// Back to the normal state, as the taskbar button and then the title bar's button would.
void Restore(TForm& form);
// The close box.
void Close(TForm& form);
bool Visible(const TForm& form);
// Chooses the menu bar's command as a click would.
void ChooseMenuBarItem(TForm& form, int index);
// Opens one of the program's boxes, runs during() while it is open, then closes it.
void WhileABoxIsOpen(const std::function<void()>& during);
// Closes the form with its close box once the message loop runs.
void CloseWhenRunning(TForm& form);
// Whether the client area fills the window inside its frame and menu bar, to the bottom edge.
bool ClientAreaReachesTheFrame(const TForm& form);

}  // namespace ostrel::test
