/*
 * Drives the hub's mini-game list from stored levels to launched modes. Tests store levels, load
 * the home, find a tile by its mode and either read its labels or call its callback and let the
 * clock run. A Brawl tap goes through the hub's pick and starts its round seconds later, while the
 * Breach, Shark Defense and runner tiles load scenes directly. Tiles belong to the loaded home, so
 * after ReturnHome they are looked up again.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/shell/minigames/MiniGameItem.h"
#include "src/shell/minigames/MiniGameManager.h"
#include "src/shell/settings/PanelHomeHelper.h"
#include "src/shop/pass/PanelFreePass.h"
#include "tests/shell/hub/HubRun.h"

namespace {

using hubtest::HubRun;

// Searches the trending row before the dino row, so a mode present in both gives its trending
// tile. Children without a MiniGameItem are passed over. The result is null when there is no list
// or no tile for the mode.
MiniGameItem* TileOf(GameName mode) {
  auto* manager = MiniGameManager::Instance();
  if (!manager) return nullptr;
  for (const auto& content : {manager->trendingGameContent, manager->dinoGameContent})
    for (auto* child : content->transform().children())
      if (auto* item = child->gameObject().GetComponent<MiniGameItem>())
        if (item->_miniGameInfoSo->gameName == mode) return item;
  return nullptr;
}

// The home has to be loaded with a tile for this mode, since the result of TileOf is used at once.
std::string LevelText(GameName mode) {
  return TileOf(mode)->txtLevelCount->text();
}
bool NewTag(GameName mode) {
  return TileOf(mode)->imageNewTag->gameObject().activeSelf();
}

// Brawl stores the level to play next, so a stored 3 shows as 2; Sniper and FishCount show their
// number as stored. Submarine has nothing stored, shows level 0 and carries the new tag.
TEST_F(HubRun, TilesShowEachModesLevelAndNewTag) {
  StartRun();
  engine::PlayerPrefs::SetInt("levelUnderWater", 3);
  engine::PlayerPrefs::SetInt("LSLevel", 7);
  engine::PlayerPrefs::SetInt("current_Level_Tallyhorde", 4);
  LoadHome();
  EXPECT_EQ(LevelText(GameName::Brawl), "lv: 2");
  EXPECT_FALSE(NewTag(GameName::Brawl));
  EXPECT_EQ(LevelText(GameName::Sniper), "lv: 7");
  EXPECT_EQ(LevelText(GameName::FishCount), "lv: 4");
  EXPECT_EQ(LevelText(GameName::Submarine), "lv: 0");
  EXPECT_TRUE(NewTag(GameName::Submarine));
  EXPECT_TRUE(NewTag(GameName::Breach));
  // Modes with nothing stored add 0, which leaves 2 + 7 + 4 = 13.
  EXPECT_EQ(MiniGameManager::GetTotalUserLevel(), 2 + 7 + 4);
  EXPECT_EQ(MiniGameManager::allMiniGameInfoSO().size(), 8u);
  // The Sniper tile stays first of the trending row.
  auto* first = MiniGameManager::Instance()->trendingGameContent->transform().GetChild(0);
  EXPECT_EQ(first->gameObject().GetComponent<MiniGameItem>()->_miniGameInfoSo->gameName,
            GameName::Sniper);
}

TEST_F(HubRun, BrawlLevelFromTheStoredMap) {
  StartRun();
  MiniGameInfoSO brawl;
  brawl.gameName = GameName::Brawl;
  // The shown level is the stored one less 1, but not below 0: a stored 1 and a stored 0 both give
  // 0.
  for (auto [stored, shown] : {std::pair{1, 0}, {3, 2}, {0, 0}}) {
    engine::PlayerPrefs::SetInt("levelUnderWater", stored);
    EXPECT_EQ(MiniGameManager::GetLevel(brawl), shown) << stored;
  }
  brawl.gameName = static_cast<GameName>(12);
  EXPECT_EQ(MiniGameManager::GetLevel(brawl), 0);  // unknown mode: a log line, level 0
}

TEST_F(HubRun, ShuffleKeepsTheFirstEntryAndDuplicatesCountOnce) {
  StartRun();
  auto row = MiniGameManager::DefaultCreatureGames();
  const auto head = row.front();
  // One shuffle could leave the head in place by chance; twenty make that very unlikely.
  for (int i = 0; i < 20; ++i) {
    MiniGameManager::ShuffleKeepFirst(row);
    EXPECT_EQ(row.front(), head);
  }
  // With the first entry fixed, a row of two has a single entry left to move, so the order cannot
  // change.
  MiniGameManager::InfoList two = {row[0], row[1]};
  MiniGameManager::ShuffleKeepFirst(two);
  EXPECT_EQ(two[1], row[1]);

  // The same asset in both rows counts once in the total level.
  LoadHome();
  auto shared = std::make_shared<MiniGameInfoSO>();
  shared->gameName = GameName::FishCount;
  engine::PlayerPrefs::SetInt("current_Level_Tallyhorde", 5);
  engine::GameObject& obj = engine::GameObject::Create("List2");
  // Kept inactive while it is put together, so the manager wakes only once both of its rows are
  // set.
  obj.SetActive(false);
  auto& manager = obj.AddComponent<MiniGameManager>();
  manager.trendingInfoList = {shared};
  manager.dinoGameInfoList = {shared};
  // The home's own list has to be gone before the second one wakes and takes its place as the
  // instance; the Step lets the removal finish.
  MiniGameManager::Instance()->gameObject().SetActive(false);
  engine::GameObject::Destroy(MiniGameManager::Instance()->gameObject());
  Step();
  obj.SetActive(true);
  // Both rows hold the same asset at level 5, so counting it twice would give 10.
  EXPECT_EQ(MiniGameManager::GetTotalUserLevel(), 5);
}

TEST_F(HubRun, RunnerTileLoadsInTheBackgroundWithItsBar) {
  HomeWith(1);
  MiniGameItem* tile = TileOf(GameName::FishRun);
  ASSERT_NE(tile, nullptr);
  tile->MiniGameCallBack();
  EXPECT_EQ(MiniGameItem::runningMiniGame(), "FishRun");
  auto* overlay = PanelHomeHelper::Instance();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->fishRunLoading->activeSelf());
  float last = 0;
  bool rose = false;
  // Runs until the scene has loaded, for 120 frames at most, so a load that never ends fails the
  // test instead of hanging it.
  for (int i = 0; i < 120 && Loads("Quakestride") == 0; ++i) {
    Step();
    // Asked for again in each frame, as the overlay can go away when the new scene replaces the
    // home.
    if (PanelHomeHelper::Instance() && PanelHomeHelper::Instance()->fillImage) {
      const float fill = PanelHomeHelper::Instance()->fillImage->fillAmount();
      EXPECT_GE(fill, last);
      rose = rose || fill > 0;
      last = fill;
    }
  }
  // A bar that stays at 0 would pass the check against going back, so it also has to have moved
  // once.
  EXPECT_TRUE(rose);
  EXPECT_EQ(Loads("Quakestride"), 1);
}

// Brawl needs 2.4 s because its pick is stored at 1.0 s and the round starts 1.25 s later. Breach
// and Shark Defense have no pick, so a single Step is enough for their scenes.
TEST_F(HubRun, TileLaunchesByMode) {
  HomeWith(2);
  TileOf(GameName::Brawl)->MiniGameCallBack();
  EXPECT_EQ(MiniGameItem::runningMiniGame(), "Brawl");
  EXPECT_FALSE(MiniGameManager::Instance()->gameObject().activeSelf());  // the team page shows
  Advance(2.4f);
  ASSERT_NE(Tidebrawl::GameManager::Instance(), nullptr);
  EXPECT_TRUE(Tidebrawl::GameManager::Instance()->isGameStarted);

  ReturnHome();
  TileOf(GameName::Breach)->MiniGameCallBack();
  Step();
  EXPECT_TRUE(AppDelegate::sharedManager().isBreachFromHome);
  EXPECT_EQ(Loads("ReefgulpIO"), 1);
  ReturnHome();
  TileOf(GameName::SharkDefense)->MiniGameCallBack();
  Step();
  EXPECT_EQ(Loads("Wall_Keep"), 1);
}

// Tiles of modes this build does not have leave the home as it was: the list, the hub, no
// loading bar.
TEST_F(HubRun, TilesOfMissingModesLeaveTheHome) {
  WithStandInScenes({});
  HomeWith(2);
  for (GameName mode : {GameName::Sniper}) {
    SCOPED_TRACE(static_cast<int>(mode));
    TileOf(mode)->MiniGameCallBack();
    // Longer than the 2.25 s from a tap to a start, so a launch that was merely delayed would show
    // up here.
    Advance(2.5f);
    ASSERT_NE(MiniGameManager::Instance(), nullptr);
    EXPECT_TRUE(MiniGameManager::Instance()->gameObject().activeInHierarchy());
    EXPECT_TRUE(HubUsable());
    EXPECT_FALSE(PanelHomeHelper::Instance()->fishRunLoading->activeSelf());
  }
}

// The Brawl tile's two free-pass stars are paid for a round that starts: taps while the pick runs
// and taps with an empty team page are refused by the hub and pay nothing.
TEST_F(HubRun, BrawlTilePaysItsStarsOnlyWhenTheRoundStarts) {
  HomeWith(2);
  const int before = PanelFreePass::StarCount();
  for (int tap = 0; tap < 3; ++tap) TileOf(GameName::Brawl)->MiniGameCallBack();
  // Three taps in a row add 2 stars, not 6: the first starts the pick and the other two arrive
  // while it runs.
  EXPECT_EQ(PanelFreePass::StarCount(), before + 2);
  Advance(2.5f);
  ASSERT_NE(Tidebrawl::GameManager::Instance(), nullptr);
  EXPECT_TRUE(Tidebrawl::GameManager::Instance()->isGameStarted);

  ReturnHome();
  for (const auto& product : AppDelegate::sharedManager().allProductData)
    product->myFighter->RemoveFighterFromTeam(1);
  // Loads the home again so that the team page is built from the emptied team.
  ReturnHome();
  // Counted afresh, since the round before has already added its stars.
  const int emptyTeam = PanelFreePass::StarCount();
  TileOf(GameName::Brawl)->MiniGameCallBack();
  EXPECT_EQ(PanelFreePass::StarCount(), emptyTeam);
  EXPECT_TRUE(MiniGameManager::Instance()->gameObject().activeInHierarchy());
}

}  // namespace
