#include <windows.h>

#include "controls/SelectDirDlg.h"
#include "controls/win32/SelectDirDlgIds.h"
#include "platform/CurrentFolder.h"
#include "tests/controls/driver/FolderDialogDriver.h"
#include "tests/support/win32/ModalAnswerer.h"

namespace ostrel::test {
namespace {

using namespace win32::select_dir;

HWND Window(ShownWindow window) { return static_cast<HWND>(window.native); }
HWND Child(ShownWindow dialog, int id) { return ChildWithId(Window(dialog), id); }

}  // namespace

SelectDirectoryRun RunSelectDirectory(std::string& folder, std::vector<WindowStep> steps) {
  std::vector<ModalAnswerer::Step> answers;
  for (WindowStep& step : steps) {
    answers.push_back([step = std::move(step)](HWND window) { step(ShownWindow{window}); });
  }
  ModalAnswerer answerer(std::move(answers));
  const bool chosen = SelectDirectory(folder);
  return {chosen, answerer.Captions(), answerer.StepsLeft() == 0};
}

std::string CurrentFolder() { return GetCurrentFolder(); }

void MakeHidden(const std::string& path) { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_HIDDEN); }

std::string PathBox(ShownWindow dialog) { return TextOf(Child(dialog, kPathEdit)); }

bool PathBoxAllSelected(ShownWindow dialog) {
  DWORD start = 1;
  DWORD end = 0;
  SendMessageA(Child(dialog, kPathEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return start == 0 && end == PathBox(dialog).size();
}

void TypePath(ShownWindow dialog, const std::string& text) { Type(Child(dialog, kPathEdit), text); }

std::vector<std::string> DirListTexts(ShownWindow dialog) { return ListTexts(Child(dialog, kDirList)); }

std::string SelectedDirItem(ShownWindow dialog) {
  const LRESULT at = SendMessageA(Child(dialog, kDirList), LB_GETCURSEL, 0, 0);
  return at < 0 ? std::string() : DirListTexts(dialog).at(static_cast<std::size_t>(at));
}

std::vector<std::string> FileListTexts(ShownWindow dialog) { return ListTexts(Child(dialog, kFileList)); }

bool IsShown(ShownWindow window) { return IsWindowVisible(Window(window)) != FALSE; }

bool OpenFolder(ShownWindow dialog, const std::string& name, OpenBy by) {
  const HWND list = Child(dialog, kDirList);
  if (by == OpenBy::kDoubleClick) return DoubleClickItem(list, name);
  if (!SelectItem(list, name)) return false;
  PressKey(Window(dialog), VK_RETURN);
  return true;
}

void Cancel(ShownWindow dialog, CancelBy by) {
  switch (by) {
    case CancelBy::kCancelButton: Click(Child(dialog, IDCANCEL)); break;
    case CancelBy::kEsc: PressKey(Window(dialog), VK_ESCAPE); break;
    case CancelBy::kCloseBox:
      SendMessageA(Window(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
      ProcessPostedMessages(Window(dialog));
      break;
  }
}

void PressEnterInPathBox(ShownWindow dialog) { PressKey(Window(dialog), VK_RETURN); }

void ClickOk(ShownWindow dialog) { Click(Child(dialog, IDOK)); }

bool BoxAsks(ShownWindow box, const std::string& question) { return ChildWithText(Window(box), question) != nullptr; }

void Answer(ShownWindow box, bool yes) {
  if (yes) {
    PressKey(Window(box), VK_RETURN);
  } else {
    Click(ChildWithId(Window(box), IDNO));
  }
}

}  // namespace ostrel::test
