#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/resources/ResourcesData.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/MapManager.h"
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
// round started by the arena 1.25 s later on the stored map, a bonus round by its play count.
TEST_F(HubRun, BrawlLaunchPicksOnTheClockThenStartsTheRound) {
  StartRun();
  LoadHome();
  engine::PlayerPrefs::SetInt(Constants::levelUnderWater, 3);
  engine::PlayerPrefs::SetInt(Constants::GetMapIndexKey(2), 14);
  AddCreatures(2);
  PassOverlay();
  ReturnHome();
  ASSERT_EQ(Showcase().FilledSlotCount(), 3);
  ASSERT_NE(Hub().gameCounter, 0);

  Click(Hub().btnPlay);
  EXPECT_FALSE(Visible(Hub().btnPlay));
  EXPECT_EQ(Showcase().pickHistory.size(), 1u);
  Advance(0.55f);
  EXPECT_EQ(Showcase().pickHistory.size(), 6u);
  Advance(0.35f);  // 0.9 s: the tenth highlight
  ASSERT_EQ(Showcase().pickHistory.size(), 10u);
  for (std::size_t i = 1; i < 10; ++i)
    EXPECT_NE(Showcase().pickHistory[i], Showcase().pickHistory[i - 1]);
  for (int slot : Showcase().pickHistory) EXPECT_TRUE(slot >= 0 && slot < 3);

  Advance(0.15f);  // 1.05 s: the pick is stored
  const int picked =
      Showcase().selectedFightersData[Showcase().pickHistory.back()]->productInfo->productid;
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::SelectedProductId), picked);
  EXPECT_EQ(AppDelegate::sharedManager().selectedSharkId, picked);
  Advance(1.1f);  // 2.15 s
  ASSERT_NE(StartPanelFight::Instance(), nullptr);
  Advance(0.15f);  // 2.3 s
  Step();
  EXPECT_EQ(StartPanelFight::Instance(), nullptr);  // the round replaced the home panels
  ASSERT_NE(Tidebrawl::MapManager::Instance(), nullptr);
  EXPECT_EQ(Tidebrawl::MapManager::Instance()->currentMapIndex, 2);
  ASSERT_NE(Tidebrawl::GameManager::Instance(), nullptr);
  EXPECT_EQ(Tidebrawl::GameManager::Instance()->gameType, GameType::Bonus);
  const auto events = Events();
  const auto tap = std::find(events.begin(), events.end(), "UnderwaterHuntPlay");
  ASSERT_NE(tap, events.end());
  ASSERT_NE(tap + 1, events.end());
  EXPECT_EQ(*(tap + 1), "AllPlayBtnTap");
}

// A session counted 0 (the hub started before the overlay counted the session) plays map 0,
// whatever map is stored; one creature gives one pick round.
TEST_F(HubRun, SessionCountedZeroPlaysMapZeroWithOneCreature) {
  HomeWith(1);
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 0);
  engine::PlayerPrefs::SetInt(Constants::levelUnderWater, 3);
  ReturnHome();
  ASSERT_EQ(Hub().gameCounter, 0);
  Click(Hub().btnPlay);
  Advance(0.05f);
  EXPECT_EQ(Showcase().pickHistory.size(), 1u);  // one creature: one round
  Advance(1.5f);
  ASSERT_NE(Tidebrawl::MapManager::Instance(), nullptr);
  EXPECT_EQ(Tidebrawl::MapManager::Instance()->currentMapIndex, 0);
  ASSERT_NE(Tidebrawl::GameManager::Instance(), nullptr);
  EXPECT_EQ(Tidebrawl::GameManager::Instance()->gameType, GameType::Regular);
  EXPECT_EQ(AppDelegate::sharedManager().selectedSharkId, 2808);
}

// A wallet set to an amount (the user panel's code word) raises no resource-updated event; the
// hub's counter follows it all the same.
TEST_F(HubRun, SettingTheWalletRefreshesTheHubWithoutAnEvent) {
  HomeWith(1);
  int events = 0;
  const int id = ResourcesData::onUpdateResource().Subscribe([&events] { ++events; });
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(1, 12'500));
  ResourcesData::onUpdateResource().Unsubscribe(id);
  EXPECT_EQ(events, 0);
  ASSERT_TRUE(Hub().txtCoinsValue);
  EXPECT_EQ(Hub().txtCoinsValue->text(), "12 K");
}

TEST_F(HubRun, SnipeAndBreachLoadTheirScenesAfterThePick) {
  HomeWith(2);
  const int jumps = Loads("Longsight");  // the first session's jump
  Click(Hub().btnLongsight);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe"), 2);
  Advance(2.3f);
  Step();
  EXPECT_EQ(Loads("Longsight"), jumps + 1);
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "LongsightTap"), events.end());

  ReturnHome();
  Click(Hub().btnMaulfin);
  Advance(2.4f);
  EXPECT_TRUE(AppDelegate::sharedManager().isBreachFromHome);
  EXPECT_EQ(Loads("ReefgulpIO"), 1);
}

// What a button opens may be missing from the build (the Sniper scene): the tap logs and the hub
// stays as it was, every button usable.
TEST_F(HubRun, AMissingSceneOrPanelLeavesTheHubAsItWas) {
  WithStandInScenes({});
  HomeWith(2);
  struct Case {
    const char* button;
    std::function<void()> tap;
  } cases[] = {
      {"Snipe", [&] { Click(Hub().btnLongsight); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(HubUsable());
    c.tap();
    Advance(2.5f);
    ASSERT_NE(StartPanelFight::Instance(), nullptr);
    EXPECT_TRUE(HubUsable());
    EXPECT_TRUE(Showcase().gameObject().activeInHierarchy());
  }
  EXPECT_FALSE(AppDelegate::sharedManager().isBreachFromHome);
}

TEST_F(HubRun, PlayWithAnEmptyTeamStartsNothing) {
  HomeWith(2);
  for (const auto& product : AppDelegate::sharedManager().allProductData)
    product->myFighter->RemoveFighterFromTeam(1);
  ReturnHome();
  ASSERT_EQ(Showcase().FilledSlotCount(), 0);
  const int jumps = Loads("Longsight");
  Click(Hub().btnPlay);
  Click(Hub().btnLongsight);
  Advance(3.0f);
  EXPECT_EQ(Tidebrawl::GameManager::Instance() ? Tidebrawl::GameManager::Instance()->isGameStarted
                                               : false,
            false);
  EXPECT_EQ(Loads("Longsight"), jumps);
  EXPECT_TRUE(HubUsable());  // the home stays usable
  const auto events = Events();
  EXPECT_EQ(std::find(events.begin(), events.end(), "AllPlayBtnTap"), events.end());
}

// The start-up overlay's completion reaches the hub: in the first session the Sniper scene loads
// and "first_sniper_open" is stored once; the next app start stays home.
TEST_F(HubRun, FirstSessionJumpsToSniperOnceWhenLoadingCompletes) {
  StartRun();
  LoadHome();
  Advance(3.5f);
  EXPECT_EQ(Loads("Longsight"), 0);  // before the overlay's 4 s
  Advance(1.0f);
  EXPECT_EQ(Loads("Longsight"), 1);
  EXPECT_TRUE(InVault("first_sniper_open"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe"), 1);
  EXPECT_TRUE(AppDelegate::sharedManager().isInFirstSession);

  EndRun();
  StartRun();  // the session counter is 2 now
  LoadHome();
  PassOverlay();
  EXPECT_EQ(Loads("Longsight"), 1);  // only the first session's load
  EXPECT_NE(StartPanelFight::Instance(), nullptr);
}

// Without a Sniper scene in the build the first session's jump is not made: nothing is stored or
// sent that says the Sniper scene opened, and the hub stays.
TEST_F(HubRun, FirstSessionJumpWithoutASniperSceneLeavesNoTrace) {
  WithStandInScenes({});
  StartRun();
  LoadHome();
  PassOverlay();
  EXPECT_EQ(Loads("Longsight"), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoadSnipe"));
  EXPECT_FALSE(InVault("first_sniper_open"));
  EXPECT_FALSE(AppDelegate::sharedManager().isInFirstSession);
  ASSERT_NE(StartPanelFight::Instance(), nullptr);
  EXPECT_TRUE(HubUsable());
}

}  // namespace
