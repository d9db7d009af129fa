// The form as a user and the window system meet it, the same cases on every toolkit: activation once per run, the
// client size, handler failures, closing, and the window state it records.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/Application.h"
#include "controls/Form.h"
#include "tests/controls/driver/ControlDriver.h"
#include "tests/support/ErrorRecorder.h"

namespace ostrel::test {
namespace {

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    application_.SetErrorDisplay(&errors_);
    form_.OnActivate = [this] { ++activations_; };
  }

  ErrorRecorder errors_;
  TApplication application_;
  TForm form_;
  int activations_ = 0;
};

TEST_F(FormTest, ActivatesOncePerRun) {
  ASSERT_TRUE(ShowAndActivate(form_));
  ProcessEvents();
  EXPECT_EQ(activations_, 1);

  ASSERT_TRUE(ActivateAnotherAndBack(form_));  // a dialog or another program taking the focus, then giving it back
  Minimize(form_);
  Restore(form_);
  ASSERT_TRUE(ShowAndActivate(form_));
  ProcessEvents();
  EXPECT_EQ(activations_, 1);
}

TEST_F(FormTest, NeverActivatesAWindowNeverShown) {
  ActivateUnshown(form_);
  EXPECT_EQ(activations_, 0);
  EXPECT_EQ(form_.WindowState(), 0);
  ASSERT_TRUE(ShowAndActivate(form_));
  ProcessEvents();
  EXPECT_EQ(activations_, 1);
}

TEST_F(FormTest, ReportsTheClientSizeWhenSetAndWhenChanged) {
  std::vector<std::pair<int, int>> seen;
  form_.OnResize = [&] { seen.emplace_back(form_.ClientWidth(), form_.ClientHeight()); };
  form_.AddMenuBarItem("&Ostrel", [] {});
  form_.SetClientSize(400, 400);
  ASSERT_TRUE(ShowAndActivate(form_));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), std::make_pair(400, 400));

  form_.SetClientSize(600, 500);
  EXPECT_TRUE(WaitUntil([&] { return seen.back() == std::make_pair(600, 500); }));
  EXPECT_TRUE(ClientAreaReachesTheFrame(form_));
}

TEST_F(FormTest, HandlerFailuresReachTheErrorDisplay) {
  form_.OnActivate = [] { throw std::runtime_error("activate failed"); };
  form_.OnResize = [] { throw std::runtime_error("resize failed"); };
  form_.AddMenuBarItem("&Settings", [] { throw std::runtime_error("settings failed"); });
  ASSERT_TRUE(ShowAndActivate(form_));
  ProcessEvents();
  ChooseMenuBarItem(form_, 0);

  const std::vector<std::string>& texts = errors_.texts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), "activate failed."), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "resize failed."), texts.end());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "settings failed.");
}

TEST_F(FormTest, ClosingEndsTheProgramEvenWhenTheCloseHandlerFails) {
  form_.OnClose = [] { throw std::runtime_error("Failed to create key \\Software\\Quillmoor\\Ostrel"); };
  ASSERT_TRUE(ShowAndActivate(form_));
  CloseWhenRunning(form_);
  EXPECT_EQ(application_.Run(), 0);
  EXPECT_FALSE(Visible(form_));
  EXPECT_EQ(errors_.texts, std::vector<std::string>{"Failed to create key \\Software\\Quillmoor\\Ostrel."});
}

// A Wayland compositor sends the desktop's close to the window behind a box, and on Windows the application window
// passes the taskbar's close on to the form, disabled by its box or not.
TEST_F(FormTest, RefusesACloseWhileABoxIsOpenAndTakesTheNextOne) {
  int closes = 0;
  form_.OnClose = [&] { ++closes; };
  ASSERT_TRUE(ShowAndActivate(form_));

  // The close box, and a close sent to the window.
  const std::vector<std::function<void()>> closesBehindTheBox{[&] { Close(form_); },
                                                              [&] {
                                                                CloseWhenRunning(form_);
                                                                ProcessEvents();
                                                              }};
  for (const std::function<void()>& close : closesBehindTheBox) {
    WhileABoxIsOpen(close);
    EXPECT_TRUE(Visible(form_));
    EXPECT_EQ(closes, 0);
  }

  Close(form_);
  EXPECT_FALSE(Visible(form_));
  EXPECT_EQ(closes, 1);
}

TEST_F(FormTest, RecordsTheStateTheWindowWillBeRestoredTo) {
  int recorded = -1;
  form_.OnClose = [&] { recorded = form_.WindowState(); };
  ASSERT_TRUE(ShowAndActivate(form_));
  EXPECT_EQ(form_.WindowState(), 0);
  Maximize(form_);
  EXPECT_EQ(form_.WindowState(), 2);
  Minimize(form_);
  EXPECT_EQ(form_.WindowState(), 2);
  Restore(form_);
  Minimize(form_);
  EXPECT_EQ(form_.WindowState(), 0);
  Close(form_);
  EXPECT_EQ(recorded, 0);
}

TEST_F(FormTest, RecordsMinimizedWhenNeverRestored) {
  StartMinimized(form_);
  ProcessEvents();
  EXPECT_EQ(form_.WindowState(), 1);
  EXPECT_EQ(activations_, 0);
}

}  // namespace
}  // namespace ostrel::test
