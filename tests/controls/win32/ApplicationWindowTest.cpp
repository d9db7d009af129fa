// The application's own window: the taskbar button with the application's title, minimising the whole application,
// a minimized start, the window state the form reports when it is closed after each of them, and the error mode
// it starts with.

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/win32/Native.h"
#include "tests/support/win32/ModalAnswerer.h"

namespace ostrel {
namespace {

// What a user does: the title bar's buttons, or the taskbar button's commands.
enum class Step { kMinimizeButton, kMaximizeButton, kRestoreFromTaskbar, kCloseFromTaskbar, kCloseBox };

struct StartCase {
  const char* name;
  int showCommand;
  std::vector<Step> steps;
  int recordedState;
  int activations;
};

void PrintTo(const StartCase& start, std::ostream* out) { *out << start.name; }

class ApplicationWindowTest : public ::testing::Test {
 protected:
  ApplicationWindowTest() {
    form_.OnActivate = [this] { ++activations_; };
    form_.OnClose = [this] { closedInState_ = form_.WindowState(); };
  }

  HWND App() const { return application_.GetNative().window; }
  HWND Form() const { return win32::FormWindow(form_); }

  void Do(Step step) {
    switch (step) {
      case Step::kMinimizeButton: SendMessageW(Form(), WM_SYSCOMMAND, SC_MINIMIZE, 0); break;
      case Step::kMaximizeButton: SendMessageW(Form(), WM_SYSCOMMAND, SC_MAXIMIZE, 0); break;
      case Step::kRestoreFromTaskbar: SendMessageW(App(), WM_SYSCOMMAND, SC_RESTORE, 0); break;
      case Step::kCloseFromTaskbar: SendMessageW(App(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
      case Step::kCloseBox: SendMessageW(Form(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
    Settle();
  }

  // What the show or the step posted (the first activation among it) is handled.
  static void Settle() {
    for (int round = 0; round < 20; ++round) {
      test::ProcessMessages();
      Sleep(5);
    }
  }

  TApplication application_;
  TForm form_;
  int activations_ = 0;
  int closedInState_ = -1;
};

TEST_F(ApplicationWindowTest, TheTaskbarButtonIsTheApplicationsAndTheFormHasNoneOfItsOwn) {
  form_.SetCaption("Ostrel 2.0");
  win32::ShowAs(form_, SW_SHOWNORMAL);

  EXPECT_EQ(test::TextOf(App()), application_.Title());
  EXPECT_TRUE(IsWindowVisible(App()));
  EXPECT_EQ(GetWindow(App(), GW_OWNER), nullptr);
  EXPECT_EQ(GetWindowLongPtrW(App(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
  RECT bounds;
  GetWindowRect(App(), &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 0);  // never seen itself

  // An owned window gets no taskbar button unless it asks for one.
  EXPECT_EQ(GetWindow(Form(), GW_OWNER), App());
  EXPECT_EQ(GetWindowLongPtrW(Form(), GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  EXPECT_EQ(test::TextOf(Form()), "Ostrel 2.0");
}

// A file look-up on a drive with no medium fails instead of raising the system's own box, which would stop Ostrel
// before any message of its own. The test runner asks for no such boxes itself, so the mode is cleared first.
TEST(ApplicationErrorModeTest, TheApplicationAsksForNoSystemBoxOnAFailedFileLookUp) {
  constexpr UINT kNoBoxes = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
  const UINT runners = SetErrorMode(0);
  {
    const TApplication application;
    EXPECT_EQ(GetErrorMode() & kNoBoxes, kNoBoxes);
  }
  SetErrorMode(runners);
}

TEST_F(ApplicationWindowTest, MinimisingMinimisesTheApplicationAndRestoringShowsTheFormAsItWas) {
  win32::ShowAs(form_, SW_SHOWNORMAL);
  Settle();
  Do(Step::kMaximizeButton);
  Do(Step::kMinimizeButton);

  EXPECT_TRUE(IsIconic(App()));
  EXPECT_FALSE(IsWindowVisible(Form()));
  EXPECT_FALSE(IsIconic(Form()));
  EXPECT_EQ(form_.WindowState(), 2);

  Do(Step::kRestoreFromTaskbar);
  EXPECT_FALSE(IsIconic(App()));
  EXPECT_TRUE(IsWindowVisible(Form()));
  EXPECT_TRUE(IsZoomed(Form()));
}

class ApplicationStartTest : public ApplicationWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ApplicationStartTest, RecordsTheStateTheFormIsIn) {
  win32::ShowAs(form_, GetParam().showCommand);
  Settle();
  for (Step step : GetParam().steps) Do(step);

  EXPECT_EQ(closedInState_, GetParam().recordedState);
  EXPECT_EQ(activations_, GetParam().activations);
  EXPECT_FALSE(IsWindow(Form()));
}

using enum Step;
INSTANTIATE_TEST_SUITE_P(
    Starts, ApplicationStartTest,
    ::testing::Values(
        StartCase{"normal_closed", SW_SHOWNORMAL, {kCloseBox}, 0, 1},
        StartCase{"maximized_closed", SW_SHOWMAXIMIZED, {kCloseBox}, 2, 1},
        StartCase{"normal_minimized_closed_from_taskbar", SW_SHOWNORMAL, {kMinimizeButton, kCloseFromTaskbar}, 0, 1},
        StartCase{
            "maximized_minimized_closed_from_taskbar", SW_SHOWMAXIMIZED, {kMinimizeButton, kCloseFromTaskbar}, 2, 1},
        // A shortcut set to run minimized: the form is not shown, nor filled, until the user restores it.
        StartCase{"minimized_closed_from_taskbar", SW_SHOWMINNOACTIVE, {kCloseFromTaskbar}, 1, 0},
        StartCase{"minimized_restored_closed", SW_SHOWMINNOACTIVE, {kRestoreFromTaskbar, kCloseBox}, 0, 1},
        StartCase{"minimized_restored_minimized_closed_from_taskbar",
                  SW_SHOWMINNOACTIVE,
                  {kRestoreFromTaskbar, kMinimizeButton, kCloseFromTaskbar},
                  0,
                  1},
        StartCase{"show_minimized_is_a_minimized_start_too", SW_SHOWMINIMIZED, {kCloseFromTaskbar}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel
