#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/shell/showcase/SpriteClickChecker.h"
#include "tests/shell/hub/HubRun.h"

namespace {

using hubtest::HubRun;

int Order(int index) {
  return AppDelegate::sharedManager()
      .allProductData[static_cast<std::size_t>(index)]
      ->myFighter->GetFighterOrder(1);
}

TEST_F(HubRun, SevenCreaturesPageOneHoldsTheSixthAndSeventh) {
  HomeWith(7);
  EXPECT_EQ(Showcase().FilledSlotCount(), 5);
  EXPECT_TRUE(Visible(Hub().btnRight));
  EXPECT_FALSE(Visible(Hub().btnLeft));
  EXPECT_TRUE(Visible(Hub().btnMarket));

  Hub().PageForward();
  Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::startPanelProductPage), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Order(i), -1) << i;
  EXPECT_EQ(Order(5), 1);
  EXPECT_EQ(Order(6), 2);
  EXPECT_EQ(Showcase().FilledSlotCount(), 2);
  for (int k = 2; k < 5; ++k) {
    EXPECT_EQ(Showcase().selected[k], 0);
    EXPECT_EQ(Showcase().MarkerAlpha(k), 1.0f);
  }
  EXPECT_EQ(Showcase().MarkerAlpha(0), 0.0f);
  EXPECT_FALSE(Visible(Hub().btnRight));
  EXPECT_TRUE(Visible(Hub().btnLeft));

  // The page survives a return home and the team still equals the page.
  ReturnHome();
  EXPECT_EQ(Showcase().FilledSlotCount(), 2);
  Hub().PageBack();
  Step();
  EXPECT_EQ(Showcase().FilledSlotCount(), 5);
  EXPECT_EQ(Order(5), -1);
}

// A sixth team member (order 6, from creation) is not shown on page 0; the right arrow leads to
// its page, where it takes slot 1, so every creature stays reachable.
TEST_F(HubRun, SixthTeamMemberIsReachedOnItsPage) {
  HomeWith(6);
  EXPECT_EQ(Order(5), 6);
  EXPECT_EQ(Showcase().FilledSlotCount(), 5);
  ASSERT_TRUE(Visible(Hub().btnRight));
  Hub().PageForward();
  Step();
  EXPECT_EQ(Showcase().FilledSlotCount(), 1);
  EXPECT_EQ(Order(5), 1);
  EXPECT_FALSE(Visible(Hub().btnRight));
}

TEST_F(HubRun, NeighbourSlotsAndTeamGaps) {
  HomeWith(4);
  auto& app = AppDelegate::sharedManager();
  // Order 3 leaves the team (as the team choice does): the pick only sees 1, 2 and 4.
  app.allProductData[2]->myFighter->RemoveFighterFromTeam(1);
  Showcase().RemoveSelectedFighter(3);
  EXPECT_EQ(Showcase().GetEmptySlot(), 2);
  EXPECT_EQ(Showcase().GetPreProduct(*app.allProductData[3]), 1);
  EXPECT_EQ(Showcase().GetNextProduct(*app.allProductData[3]), -1);
  EXPECT_EQ(Showcase().GetNextProduct(*app.allProductData[0]), 1);
  Click(Hub().btnPlay);
  Advance(1.0f);
  for (int slot : Showcase().pickHistory) EXPECT_NE(slot, 2);
}

TEST(SpriteClickCheckerTest, MarkerNamesGiveSlots) {
  EXPECT_EQ(SpriteClickChecker::SlotOfName("1s"), 0);
  EXPECT_EQ(SpriteClickChecker::SlotOfName("5s"), 4);
  EXPECT_EQ(SpriteClickChecker::SlotOfName("6s"), 5);
  EXPECT_EQ(SpriteClickChecker::SlotOfName("7s"), -1);
  EXPECT_EQ(SpriteClickChecker::SlotOfName("1"), -1);
}

TEST_F(HubRun, EmptySlotTapOpensTheBuyList) {
  WithStandInPanels({});
  HomeWith(2);
  Showcase().OpenMyProductPanelCallBack(3);
  Step();
  EXPECT_EQ(Hub().activeProductIndex, 3);
  EXPECT_TRUE(game().Has("BuyProduct"));
  EXPECT_FALSE(Visible(Hub().btnPlay));      // the buy list hides the hub
  Showcase().OpenMyProductPanelCallBack(9);  // outside the slots: ignored
  EXPECT_EQ(Hub().activeProductIndex, 3);
}

// A slot opens on a short tap that reaches the creature behind the UI; a press held over 0.3 s
// opens nothing.
TEST_F(HubRun, SlotTapsFollowTheTouchRule) {
  WithStandInPanels({});
  HomeWith(2);
  constexpr const char* kEmptySlot = "StartPanelProduct/4";
  const auto centre = engine::UiPath::ScreenCenterOf(kEmptySlot);
  ASSERT_TRUE(centre.has_value());
  EXPECT_EQ(game().TopmostAt(kEmptySlot), "") << "a UI element lies over the slot";

  game().host().Hold(*centre, 0.4f);
  Step(2);
  EXPECT_FALSE(game().Has("BuyProduct")) << "a long press opened the slot";
  EXPECT_TRUE(HubUsable());

  ASSERT_TRUE(game().Tap(kEmptySlot));
  Step(2);
  EXPECT_TRUE(game().Has("BuyProduct"));
  EXPECT_EQ(Hub().activeProductIndex, 3);
}

}  // namespace
