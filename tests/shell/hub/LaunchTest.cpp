#include <gtest/gtest.h>

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/shell/hub/HubRules.h"
#include "tests/shell/hub/HubRun.h"

namespace {

using hubtest::HubRun;

TEST(HubRulesTest, BrawlStartDecisions) {
  using K = HubRules::BrawlStartKind;
  struct Case {
    int counter;
    bool landLayout;
    int level, played;
    K kind;
    int map;
    bool bonus;
  } cases[] = {
      {0, true, 3, 14, K::Map0, 0, false},     // the session counted 0 plays map 0
      {1, true, 3, 14, K::MapList, 0, false},  // the map list instead of a map
      {1, false, 3, 14, K::Map, 2, true},      // 14 is capped to 10: a bonus round
      {1, false, 3, 10, K::Map, 2, true},     {1, false, 3, 9, K::Map, 2, false},
  };
  for (const auto& c : cases) {
    const auto start = HubRules::DecideBrawlStart(c.counter, c.landLayout, c.level, c.played, 10);
    EXPECT_EQ(start.kind, c.kind);
    EXPECT_EQ(start.mapIndex, c.map);
    EXPECT_EQ(start.bonus, c.bonus);
  }
  EXPECT_FALSE(HubRules::ShowBanner(0, 50));
  EXPECT_TRUE(HubRules::ShowBanner(3, 3));
  EXPECT_FALSE(HubRules::ShowBanner(3, 2));
}

TEST(HubRulesTest, PageAndMarketButtons) {
  EXPECT_FALSE(HubRules::RightButtonVisible(0, 5, 5));
  EXPECT_TRUE(HubRules::RightButtonVisible(0, 6, 5));
  EXPECT_FALSE(HubRules::RightButtonVisible(1, 6, 5));
  EXPECT_FALSE(HubRules::LeftButtonVisible(0));
  EXPECT_TRUE(HubRules::LeftButtonVisible(1));
  EXPECT_FALSE(HubRules::MarketVisible(4, 5));
  EXPECT_TRUE(HubRules::MarketVisible(5, 5));
}

TEST(HubRulesTest, SniperJumpOnFirstSessionAndEverySessionSwitch) {
  using J = HubRules::SnipeJump;
  EXPECT_EQ(HubRules::DecideSnipeJump(true, false, 1, false, true, false), J::FirstSession);
  EXPECT_EQ(HubRules::DecideSnipeJump(true, true, 1, false, true, false), J::None);
  EXPECT_EQ(HubRules::DecideSnipeJump(true, false, 2, false, true, false), J::None);
  EXPECT_EQ(HubRules::DecideSnipeJump(false, false, 1, false, true, false), J::None);
  EXPECT_EQ(HubRules::DecideSnipeJump(true, true, 2, true, true, false), J::EverySession);
  EXPECT_EQ(HubRules::DecideSnipeJump(true, true, 2, true, false, false), J::None);
  EXPECT_EQ(HubRules::DecideSnipeJump(true, true, 2, true, true, true), J::None);
}

// The Play tap: 10 highlights 0.1 s apart over the filled slots, the pick stored at 1.0 s, the
// round asked of the arena 1.25 s later.
TEST_F(HubRun, BrawlLaunchPicksOnTheClockThenAsksTheArena) {
  StartRun();
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 1);
  engine::PlayerPrefs::SetInt(Constants::levelUnderWater, 3);
  engine::PlayerPrefs::SetInt(Constants::GetMapIndexKey(2), 14);
  LoadHome();
  AddCreatures(2);
  ReturnHome();
  ASSERT_EQ(Showcase().FilledSlotCount(), 3);

  Click(Hub().btnPlay);
  EXPECT_FALSE(Visible(Hub().btnPlay));
  EXPECT_EQ(Showcase().pickHistory.size(), 1u);
  Advance(0.55f);
  EXPECT_EQ(Showcase().pickHistory.size(), 6u);
  Advance(0.35f);  // 0.9 s: the tenth highlight
  ASSERT_EQ(Showcase().pickHistory.size(), 10u);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constants::SelectedProductId) &&
               engine::PlayerPrefs::GetInt(Constants::SelectedProductId) !=
                   2808);  // not yet re-stored
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_NE(Showcase().pickHistory[i], Showcase().pickHistory[i - 1]);
  for (int slot : Showcase().pickHistory) EXPECT_TRUE(slot >= 0 && slot < 3);

  Advance(0.15f);  // 1.05 s: the pick is stored
  const int picked =
      Showcase().selectedFightersData[Showcase().pickHistory.back()]->productInfo->productid;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SelectedProductId), picked);
  EXPECT_EQ(AppDelegate::sharedManager().selectedSharkId, picked);
  Advance(1.1f);  // 2.15 s
  EXPECT_TRUE(arena->maps.empty());
  Advance(0.15f);  // 2.3 s
  EXPECT_EQ(arena->maps, std::vector<int>{2});
  EXPECT_EQ(arena->gameTypes, std::vector<int>{1});  // bonus round by the play count
  EXPECT_EQ(arena->rounds, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"UnderwaterHuntPlay", "AllPlayBtnTap"}));
  Step();
  EXPECT_EQ(StartPanelFight::Instance(), nullptr);  // the round replaced the home panels
}

TEST_F(HubRun, FirstSessionCounterZeroPlaysMapZeroWithOneCreature) {
  HomeWith(1);
  Click(Hub().btnPlay);
  Advance(0.05f);
  EXPECT_EQ(Showcase().pickHistory.size(), 1u);  // one creature: one round
  Advance(1.5f);
  EXPECT_EQ(arena->maps, std::vector<int>{0});
  EXPECT_TRUE(arena->gameTypes.empty());
  EXPECT_EQ(AppDelegate::sharedManager().selectedSharkId, 2808);
}

TEST_F(HubRun, SnipeAndBreachLoadTheirScenesAfterThePick) {
  HomeWith(2);
  Click(Hub().btnLongsight);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe"), 2);
  Advance(2.3f);
  Step();
  EXPECT_EQ(loads["Longsight"], 1);
  EXPECT_EQ(events.front(), "LongsightTap");

  ReturnHome();
  Click(Hub().btnMaulfin);
  Advance(2.4f);
  EXPECT_TRUE(AppDelegate::sharedManager().isBreachFromHome);
  EXPECT_EQ(loads["ReefgulpIO"], 1);
  EXPECT_TRUE(arena->maps.empty());
}

TEST_F(HubRun, PlayWithAnEmptyTeamStartsNothing) {
  HomeWith(2);
  for (const auto& product : AppDelegate::sharedManager().allProductData)
    product->myFighter->RemoveFighterFromTeam(1);
  ReturnHome();
  ASSERT_EQ(Showcase().FilledSlotCount(), 0);
  Click(Hub().btnPlay);
  Click(Hub().btnLongsight);
  Advance(3.0f);
  EXPECT_TRUE(arena->maps.empty());
  EXPECT_EQ(arena->rounds, 0);
  EXPECT_EQ(loads["Longsight"], 0);
  EXPECT_TRUE(Visible(Hub().btnPlay));  // the home stays usable
  EXPECT_TRUE(events.empty());
}

TEST_F(HubRun, FirstSessionJumpsToSniperOnceWhenLoadingCompletes) {
  StartRun();
  ShellPorts::Current().SetGameLoader(std::make_shared<hubtest::LoadedOverlay>());
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 1);
  LoadHome();
  HubServices::Current().loadingComplete.Invoke();
  Step();
  EXPECT_EQ(loads["Longsight"], 1);
  EXPECT_EQ(vault["first_sniper_open"], 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe"), 1);
  EXPECT_TRUE(AppDelegate::sharedManager().isInFirstSession);

  // The next app start, counter 2: the home stays.
  engine::Process::End();
  StartRun();
  ShellPorts::Current().SetGameLoader(std::make_shared<hubtest::LoadedOverlay>());
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 2);
  LoadHome();
  HubServices::Current().loadingComplete.Invoke();
  Step();
  EXPECT_EQ(loads["Longsight"], 1);  // only the first session's load
  EXPECT_NE(StartPanelFight::Instance(), nullptr);
}

}  // namespace
