// What the pane is given to show, alike on every back-end.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "controls/Memo.h"
#include "controls/PaneText.h"

namespace ostrel {
namespace {

constexpr PaneCapacity kRoomy{1024, std::numeric_limits<std::size_t>::max()};

TEST(PaneTextTest, EveryBreakAsCrLfUpToTheFirstNulDecoded) {
  EXPECT_EQ(PaneTextToShow(std::string("\nlunch\rcaf\xe9\r\nmee\0ting", 22), kRoomy, u""),
            u"\r\nlunch\r\ncaf\u00e9\r\nmee");
  EXPECT_EQ(PaneTextToShow("", kRoomy, u"lunch"), u"");
}

TEST(PaneTextTest, TheTextShownAlreadyIsLeftAlone) {
  EXPECT_EQ(PaneTextToShow("lunch\nmeeting", kRoomy, u"lunch\r\nmeeting"), std::nullopt);
  EXPECT_EQ(PaneTextToShow("", kRoomy, u""), std::nullopt);
  EXPECT_EQ(PaneTextToShow("lunch", kRoomy, u"lunch\r\n"), u"lunch");
}

TEST(PaneTextTest, ATextOverTheCapacityIsRefusedEvenWhenShown) {
  const std::string text(2000, 'x');
  EXPECT_THROW(PaneTextToShow(text, kRoomy, std::u16string(2000, u'x')), EMemoCapacityError);
}

}  // namespace
}  // namespace ostrel
