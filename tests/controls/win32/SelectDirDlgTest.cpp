// The Windows folder dialog driven in-process with messages, each case through the real modal call.

#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <oleacc.h>
#include <ostream>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/ErrorText.h"
#include "controls/FolderDialog.h"
#include "controls/SelectDirDlg.h"
#include "controls/win32/Native.h"
#include "controls/win32/SelectDirDlgIds.h"
#include "platform/CurrentFolder.h"
#include "platform/FileSystem.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlatformHooks.h"
#include "tests/support/TestFiles.h"
#include "tests/support/win32/ModalAnswerer.h"
#include "tests/support/win32/StandardCaptions.h"

namespace ostrel {
namespace {

using namespace win32;
using namespace win32::select_dir;
using folder_dialog::Part;
using test::ChildWithId;
using test::ModalAnswerer;
using Texts = std::vector<std::string>;

// The search resumes after the inserted value, so a value that itself contains the placeholder is
// not replaced again. The placeholder must not be empty: an empty one is found at every position
// and the loop would not end.
std::string Replaced(std::string text, const std::string& placeholder, const std::string& value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

HWND Control(HWND dialog, Part part) { return ChildWithId(dialog, IdOf(part)); }

std::string PathBox(HWND dialog) { return test::TextOf(Control(dialog, Part::kPathEdit)); }

// The start values are chosen to fail: if the message wrote nothing, start would still be 1. An
// empty box counts as fully selected, since 0 to 0 covers it.
bool PathBoxAllSelected(HWND dialog) {
  DWORD start = 1;
  DWORD end = 0;
  SendMessageA(Control(dialog, Part::kPathEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return start == 0 && end == PathBox(dialog).size();
}

// Opens the named folder of the directory list with Enter, as a user would.
void Open(HWND dialog, const std::string& name) {
  // A failed ASSERT returns from this helper alone, so the calling step goes on and its later
  // checks fail as well. The key is then not pressed.
  ASSERT_TRUE(test::SelectItem(Control(dialog, Part::kDirList), name)) << "no folder " << name;
  test::PressKey(dialog, VK_RETURN);
}

// Bit 0 of the mask is A, bit 1 is B and so on: a mask of binary 1100 gives "C:" and "D:". The
// order is alphabetical, and the drive box is compared with it entry by entry.
Texts DriveLetters() {
  Texts drives;
  const DWORD present = GetLogicalDrives();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (present & (1u << (letter - 'A'))) drives.push_back({letter, ':'});
  }
  return drives;
}

// Asks the system itself whether the connection dialog exists, so the tests can expect the button
// exactly where the function is exported. Looking it up at run time lets this program start on a
// system without it. Only the bool leaves the function, so the library can be freed first.
bool SystemOffersNetworkConnections() {
  const HMODULE mpr = LoadLibraryA("mpr.dll");
  const bool offered = mpr != nullptr && GetProcAddress(mpr, "WNetConnectionDialog") != nullptr;
  if (mpr != nullptr) FreeLibrary(mpr);
  return offered;
}

// What the Windows dialog alone has: drive letters, the network button, the system's own OK and Cancel, ANSI names.
// The behaviour every back-end shares is in tests/controls/SelectDirDlgTest.cpp. Every test starts in root_, a fresh
// folder holding alpha\, as the process's current folder.
class SelectDirDlgTest : public ::testing::Test {
 protected:
  // The folder is read back after it is entered, not taken from temp_, because the tests compare
  // root_ with what GetCurrentFolder and the path box report, and these may spell the same folder
  // differently.
  void SetUp() override {
    saved_ = GetCurrentFolder();
    ASSERT_TRUE(SetCurrentFolder(temp_.path().string()));
    root_ = GetCurrentFolder();
    ASSERT_TRUE(CreateFolder(At("alpha")));
  }
  // Runs before temp_ is destroyed, and GoogleTest calls it even when SetUp failed. The process
  // must have left the folder by then, since Windows does not remove a folder that is a process's
  // current one.
  void TearDown() override { SetCurrentFolder(saved_); }

  std::string At(const std::string& relative) const { return root_ + "\\" + relative; }
  // The first two characters, "C:" for a root_ of "C:\Temp\x", so the tests need their temporary
  // folder on a lettered drive and not on a network path.
  std::string Drive() const { return root_.substr(0, 2); }

  test::TempFolder temp_;
  std::string saved_;
  std::string root_;
};

// The answerer is set up before the call, because SelectDirectory returns only when the dialog has
// closed. The checks therefore run inside the step, while the dialog is open.
TEST_F(SelectDirDlgTest, HasItsFixedLayoutAndTexts) {
  ModalAnswerer answerer({[&](HWND dialog) {
    EXPECT_EQ(test::TextOf(dialog), "Select Directory");
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RECT client{};
    GetClientRect(dialog, &client);
    // The design size is given for 96 dpi and MulDiv rounds to the nearest pixel: at 120 dpi, 424
    // becomes 530 and 255 becomes 319 (from 318.75).
    EXPECT_EQ(client.right, MulDiv(424, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(255, dpi, 96));
    EXPECT_FALSE(GetWindowLongPtrA(dialog, GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX));
    EXPECT_TRUE(test::IsCentredOnScreen(dialog));

    EXPECT_EQ(test::TextOf(Control(dialog, Part::kPathLabel)), "Directory &Name:");
    EXPECT_EQ(test::TextOf(Control(dialog, Part::kDirListLabel)), "&Directories:");
    EXPECT_EQ(test::TextOf(Control(dialog, Part::kFileListLabel)), "&Files: (*.*)");
    EXPECT_EQ(test::TextOf(Control(dialog, Part::kDriveLabel)), "D&rives:");
    EXPECT_EQ(PathBox(dialog), root_);
    EXPECT_TRUE(PathBoxAllSelected(dialog));
    EXPECT_EQ(GetFocus(), Control(dialog, Part::kPathEdit));
    EXPECT_FALSE(GetWindowLongPtrA(Control(dialog, Part::kPathEdit), GWL_STYLE) & ES_READONLY);
    EXPECT_FALSE(IsWindowEnabled(Control(dialog, Part::kFileList)));
    EXPECT_EQ(test::ComboTexts(Control(dialog, Part::kDriveBox)), DriveLetters());
    EXPECT_EQ(test::TextOf(Control(dialog, Part::kDriveBox)), Drive());

    EXPECT_EQ(win32::WideWindowText(ChildWithId(dialog, IDOK)), test::ExpectedStandardCaptions().ok);
    EXPECT_EQ(win32::WideWindowText(ChildWithId(dialog, IDCANCEL)), test::ExpectedStandardCaptions().cancel);
    // DM_GETDEFID returns the default button's id in the low word and a flag in the high word, so
    // the whole result would not equal IDOK.
    EXPECT_EQ(LOWORD(SendMessageA(dialog, DM_GETDEFID, 0, 0)), IDOK);
    RECT ok{};
    RECT cancel{};
    GetWindowRect(ChildWithId(dialog, IDOK), &ok);
    GetWindowRect(ChildWithId(dialog, IDCANCEL), &cancel);
    // GetWindowRect answers in screen coordinates. A RECT is two points, so mapping 2 points moves
    // both corners into the dialog's client area, where they can be compared with the scaled
    // design positions.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&cancel), 2);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&ok), 2);
    EXPECT_LT(ok.right, cancel.left);
    EXPECT_EQ(ok.top, cancel.top);
    EXPECT_GT(cancel.right, client.right - MulDiv(30, dpi, 96));
    EXPECT_GT(ok.top, MulDiv(200, dpi, 96));
    // Compares a sample of controls with the shared table of places. Position and size are each
    // scaled on their own, so rounding matters: at 120 dpi a left of 2 and a width of 2 become 3
    // and 3, whereas a right edge of 4 would scale to 5.
    for (const Part part : {Part::kPathEdit, Part::kDirList, Part::kFileList, Part::kDriveLabel, Part::kCancel}) {
      const folder_dialog::Place& place = folder_dialog::PlaceOf(part);
      RECT shown{};
      GetWindowRect(Control(dialog, part), &shown);
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&shown), 2);
      EXPECT_EQ(shown.left, MulDiv(place.x, dpi, 96)) << IdOf(part);
      EXPECT_EQ(shown.top, MulDiv(place.y, dpi, 96)) << IdOf(part);
      EXPECT_EQ(shown.right - shown.left, MulDiv(place.width, dpi, 96)) << IdOf(part);
      EXPECT_EQ(shown.bottom - shown.top, MulDiv(place.height, dpi, 96)) << IdOf(part);
    }
  }});
  std::string folder;

  EXPECT_FALSE(SelectDirectory(folder));
  // Proves that the step ran. Without it, a call that returned false and never showed a dialog
  // would pass, because none of the checks in the step would have been made.
  EXPECT_EQ(answerer.StepsLeft(), 0);
}

// Windows' own accessible objects name a dialog's control by the label just before it in z-order, without its "&".
TEST_F(SelectDirDlgTest, EachControlFollowsTheLabelThatNamesItToAScreenReader) {
  ModalAnswerer answerer({[&](HWND dialog) {
    const struct {
      Part label;
      Part control;
    } labelled[] = {{Part::kPathLabel, Part::kPathEdit},
                    {Part::kDirListLabel, Part::kDirList},
                    {Part::kFileListLabel, Part::kFileList},
                    {Part::kDriveLabel, Part::kDriveBox}};
    for (const auto& [label, control] : labelled) {
      // GW_HWNDPREV gives the sibling directly above in z-order, so a control inserted between a
      // label and its partner breaks the pair.
      EXPECT_EQ(GetWindow(Control(dialog, control), GW_HWNDPREV), Control(dialog, label)) << IdOf(control);
    }
  }});
  std::string folder;

  EXPECT_FALSE(SelectDirectory(folder));
  EXPECT_EQ(answerer.StepsLeft(), 0);
}

// A row of the directory list as a screen reader's client reads it from the list's accessible object.
std::wstring SpokenRow(HWND list, long child) {
  // Child ids of a list count from 1, with 0 meaning the list itself, so callers pass the row
  // index plus one. The two bracketed texts tell a list without an accessible object from a row
  // without a name.
  IAccessible* object = nullptr;
  if (AccessibleObjectFromWindow(list, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object)) != S_OK)
    return L"<no object>";
  VARIANT row{};
  row.vt = VT_I4;
  row.lVal = child;
  BSTR name = nullptr;
  std::wstring spoken = L"<none>";
  if (object->get_accName(row, &name) == S_OK && name) spoken = name;
  // The caller owns the returned string and must free it. SysFreeString accepts null, so the case
  // without a name needs no branch.
  SysFreeString(name);
  object->Release();
  return spoken;
}

// The eye tells the path's folders from the subfolders by their icons; a listener by the words after each name.
TEST_F(SelectDirDlgTest, EachFolderRowIsSpokenAsAFolderOfThePathOrASubfolder) {
  const std::string shown = root_.substr(root_.rfind('\\') + 1);
  ModalAnswerer answerer({[&](HWND dialog) {
    const HWND list = Control(dialog, Part::kDirList);
    const long rows = static_cast<long>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    // LB_GETCURSEL counts from 0 and child ids from 1. For a root_ of "C:\Temp\x" the rows are
    // "C:\", "Temp", "x" and "alpha": the selection is 2, shownRow is 3 and rows is 4, so alpha
    // must be the one row after the shown folder.
    const long shownRow = static_cast<long>(SendMessageA(list, LB_GETCURSEL, 0, 0)) + 1;
    ASSERT_EQ(rows, shownRow + 1);
    EXPECT_EQ(SpokenRow(list, 1), Widen(Drive() + "\\, open folder"));
    EXPECT_EQ(SpokenRow(list, shownRow), Widen(shown + ", open folder"));
    EXPECT_EQ(SpokenRow(list, rows), L"alpha, folder");
  }});
  std::string folder;

  EXPECT_FALSE(SelectDirectory(folder));
  EXPECT_EQ(answerer.StepsLeft(), 0);
}

// What the dialog showed when its directory list was first filled, which is after the folder was read.
struct AtFirstFill {
  // Set with the first snapshot and then keeps later refills from overwriting it. It also tells a
  // dialog that never filled its list from one that filled it while hidden.
  bool filled = false;
  bool visible = false;
  bool painted = false;
  std::string path;
  std::string drive;
};

// A window procedure and a hook are plain functions that cannot capture a test's locals, so their
// results pass through these globals.
AtFirstFill atFirstFill;
// The list's own procedure, saved when the list is subclassed. NoteFirstFill hands every message
// on to it, so it must be set before the first message arrives.
WNDPROC dirListProc = nullptr;

// Each window has its own update region, so the dialog's direct children are asked as well as the
// dialog. A null rectangle asks just whether anything is pending, and FALSE keeps the question
// from erasing the background.
bool NothingLeftToPaint(HWND dialog) {
  if (GetUpdateRect(dialog, nullptr, FALSE)) return false;
  for (HWND part = GetWindow(dialog, GW_CHILD); part != nullptr; part = GetWindow(part, GW_HWNDNEXT)) {
    if (GetUpdateRect(part, nullptr, FALSE)) return false;
  }
  return true;
}

// Takes the clearing of the list as the start of a fill. The snapshot is made before the message
// is passed on, so it shows what the user sees at that moment. Removing the filled flag would
// leave the state at the last fill.
LRESULT CALLBACK NoteFirstFill(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LB_RESETCONTENT && !atFirstFill.filled) {
    const HWND dialog = GetParent(list);
    atFirstFill = {true, IsWindowVisible(dialog) != FALSE, NothingLeftToPaint(dialog), PathBox(dialog),
                   test::TextOf(Control(dialog, Part::kDriveBox))};
  }
  return CallWindowProcA(dirListProc, list, message, wParam, lParam);
}

// Catches the directory list while it is being created and puts NoteFirstFill in front of its
// procedure, so that no fill can come before the watch.
LRESULT CALLBACK WatchTheDirList(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) {
    const CREATESTRUCTA& made = *reinterpret_cast<const CBT_CREATEWNDA*>(lParam)->lpcs;
    // For a child window hMenu carries the control id, for other windows a menu handle. The style
    // is tested first so that a handle is not mistaken for an id.
    if ((made.style & WS_CHILD) && made.hMenu == reinterpret_cast<HMENU>(IdOf(Part::kDirList))) {
      dirListProc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(reinterpret_cast<HWND>(wParam), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NoteFirstFill)));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Under Wine the first entry of a folder costs a read of all of it, a second for a crowded one: the dialog shows,
// painted with its path and drive, before it reads. The modal's step still finds the lists filled.
TEST_F(SelectDirDlgTest, ShowsPaintedWithItsPathBeforeTheFolderIsRead) {
  // The globals outlive a test, so a repeated run in the same process would otherwise find filled
  // already true and record nothing.
  atFirstFill = {};
  const HHOOK hook = SetWindowsHookExA(WH_CBT, WatchTheDirList, nullptr, GetCurrentThreadId());
  Texts dirRows;
  ModalAnswerer answerer({[&](HWND dialog) { dirRows = test::ListTexts(Control(dialog, Part::kDirList)); }});
  std::string folder;

  SelectDirectory(folder);
  // The hook goes before the assertions, because a failed ASSERT returns at once and would leave
  // it installed for the tests that follow.
  UnhookWindowsHookEx(hook);

  EXPECT_TRUE(atFirstFill.filled);
  EXPECT_TRUE(atFirstFill.visible);
  EXPECT_TRUE(atFirstFill.painted);
  EXPECT_EQ(atFirstFill.path, root_);
  EXPECT_EQ(atFirstFill.drive, Drive());
  ASSERT_FALSE(dirRows.empty());
  EXPECT_EQ(dirRows.back(), "alpha");
}

// A missing button and a hidden one both count as not shown. The caption is checked just when the
// button is there, and the expectation comes from the system, so the test holds on either kind.
TEST_F(SelectDirDlgTest, NetworkButtonShowsWhereTheSystemOffersConnections) {
  bool shown = false;
  ModalAnswerer answerer({[&](HWND dialog) {
    const HWND network = Control(dialog, Part::kNetworkButton);
    shown = network != nullptr && IsWindowVisible(network);
    if (shown) {
      EXPECT_EQ(test::TextOf(network), "Ne&twork...");
    }
  }});
  std::string folder;

  SelectDirectory(folder);

  EXPECT_EQ(shown, SystemOffersNetworkConnections());
}

// A recorder behind the guard, so that an error escaping the dialog shows up here instead of in a box.
class RecordedErrors : public ErrorDisplay {
 public:
  // The application gets a pointer to this object, so the recorder has to be created before the
  // dialog call and stay in place until the call is over.
  RecordedErrors() { application_.SetErrorDisplay(this); }
  void ShowError(const std::string&, const std::string& text) override { texts.push_back(text); }
  Texts texts;

 private:
  TApplication application_;
};

// Language 0 lets the system choose by the user's settings, and IGNORE_INSERTS leaves marks such
// as %1 alone, since no arguments are passed. System messages end in a line break, which is
// trimmed here. If the call fails, the zeroed buffer makes the result empty.
std::string SystemMessage(DWORD code) {
  char text[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, sizeof text,
                 nullptr);
  std::string message = text;
  while (!message.empty() && (message.back() == '\r' || message.back() == '\n' || message.back() == ' ')) {
    message.pop_back();
  }
  return message;
}

// Wine's connection dialog fails at once for want of a network: the system's word for it is shown, in the user's
// language and the code page the error box takes, and the dialog, whose window procedure runs under the guard, goes
// on.
TEST_F(SelectDirDlgTest, NetworkButtonShowsTheSystemsErrorWhenItsDialogFails) {
  if (!SystemOffersNetworkConnections()) GTEST_SKIP() << "no connection dialog";
  RecordedErrors errors;
  bool stillShown = false;
  ModalAnswerer answerer({[&](HWND dialog) {
    test::Click(Control(dialog, Part::kNetworkButton));
    // Work the click has posted is handled first, so that a dialog closing as a result of the
    // error would be seen as gone on the next line.
    test::ProcessPostedMessages(dialog);
    stillShown = IsWindowVisible(dialog) != FALSE;
  }});
  std::string folder;

  EXPECT_FALSE(SelectDirectory(folder));

  EXPECT_TRUE(stillShown);
  // Comparing the whole list also demands that the error is shown exactly once and that no other
  // comes with it.
  EXPECT_EQ(errors.texts, Texts{ErrorBoxText(SystemMessage(ERROR_NO_NETWORK))});
}

struct StartCase {
  const char* name;
  const char* start;  // {root} and {drive} stand for the test's folder and its drive
  const char* shown;  // relative to the test's folder; empty for the test's folder itself
};

// GoogleTest picks this up when it prints a parameter. Without it a failure would show the raw
// bytes of the struct, which are pointers.
void PrintTo(const StartCase& start, std::ostream* out) { *out << '"' << start.start << '"'; }

// The fixture already derives from Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class SelectDirDlgStart : public SelectDirDlgTest, public ::testing::WithParamInterface<StartCase> {};

// With root_ at "C:\Temp\x", the start "{drive}\" becomes "C:\" and the dialog must still open on
// root_, because that is the current folder of drive C.
TEST_P(SelectDirDlgStart, OpensOnTheFolderTheRulesName) {
  const std::string expected = *GetParam().shown == '\0' ? root_ : At(GetParam().shown);
  std::string shown;
  ModalAnswerer answerer({[&](HWND dialog) { shown = PathBox(dialog); }});
  std::string folder = Replaced(Replaced(GetParam().start, "{root}", root_), "{drive}", Drive());

  EXPECT_FALSE(SelectDirectory(folder));

  EXPECT_EQ(shown, expected);
  EXPECT_EQ(GetCurrentFolder(), expected);
}

// What only a system of drives has; the rows every system has are in the shared folder dialog suite.
INSTANTIATE_TEST_SUITE_P(Drives, SelectDirDlgStart,
                         ::testing::Values(StartCase{"DriveRoot_TheDrivesCurrentFolder", "{drive}\\", ""},
                                           StartCase{"NoDriveLetter_Stays", "\\\\nosuchserver\\share\\diary", ""}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// Another drive with a folder to stand for its current folder, which the system keeps in "=X:".
class SelectDirDlgOtherDrive : public SelectDirDlgTest {
 protected:
  // Takes the first fixed drive other than the test's own that has a usable folder, and makes that
  // folder the drive's current one: for "D:" and "Work" the variable "=D:" is set to "D:\Work". If
  // there is none, the skip keeps the test body from running.
  void SetUp() override {
    SelectDirDlgTest::SetUp();
    for (const std::string& drive : DriveLetters()) {
      if (drive == Drive() || GetDriveTypeA((drive + "\\").c_str()) != DRIVE_FIXED) continue;
      const std::string folder = FirstFolderIn(drive + "\\");
      if (folder.empty()) continue;
      drive_ = drive;
      driveFolder_ = drive + "\\" + folder;
      SetEnvironmentVariableA(("=" + drive_).c_str(), driveFolder_.c_str());
      return;
    }
    GTEST_SKIP() << "no second fixed drive with a folder";
  }
  void TearDown() override {
    // TearDown also runs after a skip, when drive_ is empty and no variable was set. A null value
    // removes the variable.
    if (!drive_.empty()) SetEnvironmentVariableA(("=" + drive_).c_str(), nullptr);
    SelectDirDlgTest::TearDown();
  }

  static std::string FirstFolderIn(const std::string& root) {
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((root + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    std::string found;
    // FindFirstFileA has already delivered an entry, hence the test at the end of the loop. Hidden
    // folders and names starting with a dot, which include "." and "..", are passed over, and the
    // handle is closed whether or not a folder was found.
    do {
      const bool folder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                          !(entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) && entry.cFileName[0] != '.';
      if (folder && FolderExists(root + entry.cFileName)) found = entry.cFileName;
    } while (found.empty() && FindNextFileA(search, &entry));
    FindClose(search);
    return found;
  }

  std::string drive_;
  std::string driveFolder_;
};

TEST_F(SelectDirDlgOtherDrive, AStoredRootOrMissingFolderOpensThatDrivesCurrentFolder) {
  for (const std::string& start : {drive_ + "\\", drive_ + "\\ostrel-missing-folder"}) {
    SCOPED_TRACE(start);
    // The round before has left the process on the other drive, as its last check shows, so each
    // round goes back to the same starting folder.
    SetCurrentFolder(root_);
    std::string shown;
    ModalAnswerer answerer({[&](HWND dialog) {
      shown = PathBox(dialog);
      EXPECT_EQ(test::TextOf(Control(dialog, Part::kDriveBox)), drive_);
    }});
    std::string folder = start;

    EXPECT_FALSE(SelectDirectory(folder));

    EXPECT_EQ(shown, driveFolder_);
    EXPECT_EQ(GetCurrentFolder(), driveFolder_);
  }
}

TEST_F(SelectDirDlgOtherDrive, ChoosingADriveMovesToItsCurrentFolder) {
  ModalAnswerer answerer({[&](HWND dialog) {
    ASSERT_TRUE(test::ChooseItem(Control(dialog, Part::kDriveBox), drive_));
    EXPECT_EQ(GetCurrentFolder(), driveFolder_);
    EXPECT_EQ(PathBox(dialog), driveFolder_);
    // The first row is the root of the chosen drive, which shows that the list was filled again
    // and not just the path box.
    EXPECT_EQ(test::ListTexts(Control(dialog, Part::kDirList)).front(), drive_ + "\\");
    EXPECT_TRUE(IsWindowVisible(dialog));
  }});
  std::string folder = At("alpha");

  EXPECT_FALSE(SelectDirectory(folder));
  // The result is false, yet the process stays in the folder that was reached: leaving the dialog
  // without OK does not undo the move.
  EXPECT_EQ(GetCurrentFolder(), driveFolder_);
}

// The loop does not stop at the first free letter, so the last free one in the list is used: with
// just C: present that is "B:".
TEST_F(SelectDirDlgTest, ADriveThatCannotBeEnteredFailsBeforeTheDialogShows) {
  std::string absent;
  for (const char letter : {'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'B'}) {
    if (!(GetLogicalDrives() & (1u << (letter - 'A')))) absent = {letter, ':'};
  }
  if (absent.empty()) GTEST_SKIP() << "every drive letter is in use";
  ModalAnswerer answerer({});
  std::string folder = absent + "\\diary";

  const std::string error = test::ErrorText([&] { SelectDirectory(folder); });

  // rfind with position 0 tests for a prefix. The error number after it depends on the system and
  // is left open.
  EXPECT_EQ(error.rfind("Drive " + absent + " cannot be entered (I/O error ", 0), 0u) << error;
  // The answerer has no steps and saw no caption, so no dialog came up. The caller's folder and
  // the current folder must both be unchanged after the failure.
  EXPECT_TRUE(answerer.Captions().empty());
  EXPECT_EQ(folder, absent + "\\diary");
  EXPECT_EQ(GetCurrentFolder(), root_);
}

TEST_F(SelectDirDlgTest, ANameOutsideAsciiKeepsItsAnsiBytes) {
  char name[16] = {};
  BOOL lossy = FALSE;
  // WC_NO_BEST_FIT_CHARS keeps the conversion from quietly turning the accented letter into a
  // plain "e", and lossy reports a substitute character. Where UTF-8 is the ANSI code page the
  // call rejects these arguments and returns 0, so the test is skipped there too.
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, L"caf\u00E9", -1, name, sizeof name, nullptr, &lossy) == 0 ||
      lossy) {
    GTEST_SKIP() << "the ANSI code page has no e acute";
  }
  ASSERT_TRUE(CreateFolder(At(name)));
  ModalAnswerer answerer({[&](HWND dialog) {
    Open(dialog, name);
    EXPECT_EQ(GetCurrentFolder(), At(name));
    EXPECT_EQ(PathBox(dialog), At(name));
    test::Click(ChildWithId(dialog, IDOK));
  }});
  std::string folder = root_;

  EXPECT_TRUE(SelectDirectory(folder));

  EXPECT_EQ(folder, At(name));
  EXPECT_EQ(answerer.Captions(), Texts{"Select Directory"});
}

// The directory list's last row as shown, in UTF-16.
std::wstring LastRowShown(HWND list) {
  // Needs at least one row, since the count minus one is the index of the last.
  const WPARAM last = static_cast<WPARAM>(SendMessageW(list, LB_GETCOUNT, 0, 0) - 1);
  // LB_GETTEXT also writes a terminating null that LB_GETTEXTLEN does not count: for "alpha" the
  // length is 5, the buffer 6, and the resize to the returned 5 cuts the null off again.
  std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, last, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXT, last, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// A folder named in a script the ANSI code page cannot write (Дневник on a Western system), which the ANSI calls
// list as "???????": the list shows its own name, and it is entered and chosen by its short name.
TEST_F(SelectDirDlgTest, AFolderTheCodePageCannotNameShowsItsNameAndIsChosenByItsShortName) {
  const std::u16string own = u"\u0414\u043D\u0435\u0432\u043D\u0438\u043A";
  if (!test::AnsiName(own).empty()) GTEST_SKIP() << "the ANSI code page writes the name";
  // Copying unit by unit is right because wchar_t holds a UTF-16 unit on Windows.
  const std::wstring wideOwn(own.begin(), own.end());
  wchar_t wideRoot[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, root_.c_str(), -1, wideRoot, MAX_PATH);
  const std::wstring folder = std::wstring(wideRoot) + L"\\" + wideOwn;
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  wchar_t shortPath[MAX_PATH] = {};
  char shortName[MAX_PATH] = {};
  // The short name depends on the volume, so it is asked for and not written down. The part after
  // the last backslash is the folder's own short name, which the ANSI calls can pass on.
  GetShortPathNameW(folder.c_str(), shortPath, MAX_PATH);
  WideCharToMultiByte(CP_ACP, 0, std::wcsrchr(shortPath, L'\\') + 1, -1, shortName, MAX_PATH, nullptr, nullptr);
  ModalAnswerer answerer({[&](HWND dialog) {
    const HWND list = Control(dialog, Part::kDirList);
    EXPECT_EQ(LastRowShown(list), wideOwn);
    // The row count is at once the child id of the last row, whereas the selection two lines on
    // needs the count minus one.
    EXPECT_EQ(SpokenRow(list, static_cast<long>(SendMessageA(list, LB_GETCOUNT, 0, 0))), wideOwn + L", folder");
    SetFocus(list);
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(SendMessageA(list, LB_GETCOUNT, 0, 0) - 1), 0);
    test::PressKey(dialog, VK_RETURN);
    EXPECT_EQ(GetCurrentFolder(), At(shortName));
    EXPECT_EQ(PathBox(dialog), At(shortName));
    test::Click(ChildWithId(dialog, IDOK));
  }});
  std::string chosen = root_;

  EXPECT_TRUE(SelectDirectory(chosen));

  EXPECT_EQ(chosen, At(shortName));
  EXPECT_TRUE(FolderExists(chosen));
  RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace ostrel
