/*
 * Runs the folder selection call with scripted answers and works its windows through messages in
 * the same process. RunSelectDirectory wraps each step for the answerer, which is in place before
 * the call starts and hands over each window's HWND. The other functions find a control by its
 * identifier from that handle and read it or send it input, so they are meant to be called within
 * a step, while the window exists.
 */
#include <windows.h>

#include "controls/SelectDirDlg.h"
#include "controls/win32/SelectDirDlgIds.h"
#include "platform/CurrentFolder.h"
#include "tests/controls/driver/FolderDialogDriver.h"
#include "tests/support/win32/ModalAnswerer.h"

namespace ostrel::test {
namespace {

using folder_dialog::Part;

HWND Window(ShownWindow window) { return static_cast<HWND>(window.native); }
HWND Child(ShownWindow dialog, Part part) { return ChildWithId(Window(dialog), win32::select_dir::IdOf(part)); }

}  // namespace

SelectDirectoryRun RunSelectDirectory(std::string& folder, std::vector<WindowStep> steps) {
  std::vector<ModalAnswerer::Step> answers;
  for (WindowStep& step : steps) {
    answers.push_back([step = std::move(step)](HWND window) { step(ShownWindow{window}); });
  }
  ModalAnswerer answerer(std::move(answers));
  const bool chosen = SelectDirectory(folder);
  // Read after the call has returned, when no further window can add a caption or take a step.
  return {chosen, answerer.Captions(), answerer.StepsLeft() == 0};
}

std::string CurrentFolder() { return GetCurrentFolder(); }

void MakeHidden(const std::string& path) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN); }

std::string PathBox(ShownWindow dialog) { return TextOf(Child(dialog, Part::kPathEdit)); }

bool PathBoxAllSelected(ShownWindow dialog) {
  // Start values that cannot pass the test below, so a message that fills in nothing does not
  // count as a full selection.
  DWORD start = 1;
  DWORD end = 0;
  SendMessageA(Child(dialog, Part::kPathEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // The end is the position after the last selected character: a text of 7 characters, all
  // selected, gives 0 and 7. An empty box gives 0 and 0 and passes.
  return start == 0 && end == PathBox(dialog).size();
}

void TypePath(ShownWindow dialog, const std::string& text) { Type(Child(dialog, Part::kPathEdit), text); }

std::vector<std::string> DirListTexts(ShownWindow dialog) { return ListTexts(Child(dialog, Part::kDirList)); }

std::string SelectedDirItem(ShownWindow dialog) {
  const LRESULT at = SendMessageA(Child(dialog, Part::kDirList), LB_GETCURSEL, 0, 0);
  // LB_GETCURSEL gives LB_ERR, which is negative, when nothing is selected; as an index it would
  // be out of range.
  return at < 0 ? std::string() : DirListTexts(dialog).at(static_cast<std::size_t>(at));
}

std::vector<std::string> FileListTexts(ShownWindow dialog) { return ListTexts(Child(dialog, Part::kFileList)); }

bool IsShown(ShownWindow window) { return IsWindowVisible(Window(window)) != FALSE; }

bool OpenFolder(ShownWindow dialog, const std::string& name, OpenBy by) {
  const HWND list = Child(dialog, Part::kDirList);
  if (by == OpenBy::kDoubleClick) return DoubleClickItem(list, name);
  // Enter names no item, so the folder must be selected before the key goes to the dialog. A
  // missing folder ends here, with no key pressed.
  if (!SelectItem(list, name)) return false;
  PressKey(Window(dialog), VK_RETURN);
  return true;
}

void Cancel(ShownWindow dialog, CancelBy by) {
  switch (by) {
    case CancelBy::kCancelButton: Click(Child(dialog, Part::kCancel)); break;
    case CancelBy::kEsc: PressKey(Window(dialog), VK_ESCAPE); break;
    case CancelBy::kCloseBox:
      SendMessageA(Window(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
      // Closing can leave posted messages behind; they are handled before the step goes on.
      ProcessPostedMessages(Window(dialog));
      break;
  }
}

void PressEnterInPathBox(ShownWindow dialog) { PressKey(Window(dialog), VK_RETURN); }

void ClickOk(ShownWindow dialog) { Click(Child(dialog, Part::kOk)); }

// The question is looked for as the whole text of a child window, since the box shows it in a
// control of its own.
bool BoxAsks(ShownWindow box, const std::string& question) { return ChildWithText(Window(box), question) != nullptr; }

void Answer(ShownWindow box, bool yes) {
  if (yes) {
    // Yes is given by Enter and so counts on being the box's default button; No is clicked by its
    // identifier.
    PressKey(Window(box), VK_RETURN);
  } else {
    Click(ChildWithId(Window(box), IDNO));
  }
}

}  // namespace ostrel::test
