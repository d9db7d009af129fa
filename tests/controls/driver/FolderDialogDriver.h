#pragma once

// What the folder dialog suite does to the folder selection call's windows as a user would, and reads of them, on
// whichever toolkit this build has: the Qt driver answers the dialogs through the modal seam and works the widgets
// through Qt Test, the Win32 one answers them once shown and sends the window messages in-process.

#include <functional>
#include <string>
#include <vector>

namespace ostrel::test {

// A window the folder selection call shows: the folder dialog, or a Confirm box over it.
struct ShownWindow {
  void* native;
};
using WindowStep = std::function<void(ShownWindow)>;

struct SelectDirectoryRun {
  bool chosen;                        // what the call returned
  std::vector<std::string> captions;  // of every window shown, in turn
  bool allStepsTaken;
};
// Calls SelectDirectory(folder), handing each window it shows to the next step; a window with no step is
// cancelled.
SelectDirectoryRun RunSelectDirectory(std::string& folder, std::vector<WindowStep> steps);

// The process's current folder, as the system names it.
std::string CurrentFolder();
// Hides the file or folder as the system hides it; on Linux its name must start with "." already.
void MakeHidden(const std::string& path);

// The folder dialog.
std::string PathBox(ShownWindow dialog);
bool PathBoxAllSelected(ShownWindow dialog);
// Replaces the path box's text as the user types it.
void TypePath(ShownWindow dialog, const std::string& text);
std::vector<std::string> DirListTexts(ShownWindow dialog);
std::string SelectedDirItem(ShownWindow dialog);
std::vector<std::string> FileListTexts(ShownWindow dialog);
bool IsShown(ShownWindow window);
enum class OpenBy { kEnter, kDoubleClick };
// Opens the named folder of the directory list; false when the list has no such folder.
bool OpenFolder(ShownWindow dialog, const std::string& name, OpenBy by = OpenBy::kEnter);
enum class CancelBy { kCancelButton, kEsc, kCloseBox };
void Cancel(ShownWindow dialog, CancelBy by);
// Enter in the path box, and a click on OK.
void PressEnterInPathBox(ShownWindow dialog);
void ClickOk(ShownWindow dialog);

// A Confirm box: whether it asks the question, and Yes or No.
bool BoxAsks(ShownWindow box, const std::string& question);
void Answer(ShownWindow box, bool yes);

}  // namespace ostrel::test
