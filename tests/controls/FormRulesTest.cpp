// The form's window-state and activation rule, free of any toolkit: the same on every back-end.

#include <gtest/gtest.h>

#include "controls/FormState.h"

namespace ostrel {
namespace {

TEST(FormStateTest, ActivatesOnceAndOnlyWhenShownAndNotMinimized) {
  FormState state;
  EXPECT_FALSE(state.Activated(false, false));  // never shown
  EXPECT_FALSE(state.Activated(true, true));    // active while still minimized
  EXPECT_TRUE(state.Activated(true, false));
  EXPECT_FALSE(state.Activated(true, false));
}

TEST(FormStateTest, MinimizedRecordsTheStateToRestoreUnlessNeverActivated) {
  FormState state;
  EXPECT_EQ(state.WindowState(true, false), 1);
  EXPECT_EQ(state.WindowState(false, false), 0);
  EXPECT_EQ(state.WindowState(false, true), 2);
  state.Activated(true, false);
  EXPECT_EQ(state.WindowState(true, false), 0);
  state.Placed(true);
  EXPECT_EQ(state.WindowState(true, false), 2);
  EXPECT_EQ(state.WindowState(false, false), 0);
  state.Placed(false);
  EXPECT_EQ(state.WindowState(true, false), 0);
  EXPECT_EQ(state.WindowState(true, true), 2);
}

}  // namespace
}  // namespace ostrel
