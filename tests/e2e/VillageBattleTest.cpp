// The village's battles played in the real game: the home's village buttons, the campaign map,
// the map hub with its idle reward, team choice, the battle scene and its result panel, the
// player database read from its file.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/data/campaign/MapData.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/fighters/FighterAttributes.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/village/battle/FightAttributes.h"
#include "src/village/battle/FightDragonAuto.h"
#include "src/village/battle/FightManager.h"
#include "src/village/battle/FighterNode.h"
#include "src/village/battle/FighterObjects.h"
#include "src/village/map/MapDesign.h"
#include "src/village/rules/LevelUpEvolve.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;
constexpr int kFood = 2;
constexpr long long kStartingCoins = 1800;
constexpr float kFrame = e2e::GameRun::kFrameSeconds;
constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kHub = "StartPanelFight/btnPlay";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kMapButton = "VillageButtons/buttonMapDesign";
constexpr const char* kTeamButton = "VillageButtons/buttonChooseTeam";
constexpr const char* kCampButton = "VillageButtons/buttonKelpMap";
constexpr const char* kFightButton = "VillageButtons/buttonFightDragon";
constexpr const char* kMap = "MapDesign";
constexpr const char* kCamp = "KelpMap";
constexpr const char* kTeam = "NewChooseTeam";
constexpr const char* kWin = "FightWin";
constexpr const char* kLoss = "FightLoose";

class VillageBattle : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-village"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override {
    game_.Start();
    PassStartUp();
  }

  void PassStartUp() {
    game_.Step();
    ASSERT_TRUE(game_.WaitGone(kOverlay, 6.0f)) << "the start-up overlay did not close";
    ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
    ASSERT_TRUE(game_.WaitFor(kHub, 2.0f)) << game_.lastError();
    if (game_.Has(kRatingLater)) {
      ASSERT_TRUE(game_.Tap(kRatingLater)) << game_.lastError();
    }
    ASSERT_TRUE(game_.WaitFor(kFightButton, 1.0f)) << "no village buttons on the home";
  }

  int Query(const char* sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt();
  }
  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  long long Food() const { return game_.ResourceAmount(kFood).value_or(-1); }

  // The map's Fight button (named after the current battle, beside its button), tapped where it is
  // drawn.
  void TapFight() {
    auto* map = MapDesign::sharedManager();
    ASSERT_TRUE(map && map->btnFight) << "no Fight button on the map";
    const auto centre = engine::UiPath::ScreenCenterOf(map->btnFight->gameObject());
    ASSERT_TRUE(centre);
    game_.host().TapAt(*centre);
    game_.Step();
  }

  // Map, the current battle's Fight, the map hub closed: the battle is selected.
  void SelectCurrentBattleOnTheMap() {
    ASSERT_TRUE(game_.Tap(kMapButton)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kMap, 1.0f));
    TapFight();
    ASSERT_TRUE(game_.WaitGone(kMap, 1.0f));
    ASSERT_TRUE(game_.WaitFor(kCamp, 1.0f)) << "the map hub did not open";
    ASSERT_TRUE(game_.Tap("KelpMap/btnCross")) << game_.lastError();
    ASSERT_TRUE(game_.WaitGone(kCamp, 1.0f));
  }

  // The team list dragged sideways, as a player would, until the cell of owned creature i is
  // in the view.
  bool ShowTeamCell(int i) {
    const std::string path = "NewChooseTeam/myScroller/Content/Cell" + std::to_string(i);
    for (int tries = 0; tries < 20; ++tries) {
      float dx = 0;
      if (const auto centre = engine::UiPath::ScreenCenterOf(path); centre && game_.Has(path)) {
        if (centre->x >= 200 && centre->x <= 880) return true;
        dx = centre->x > 880 ? -320.0f : 320.0f;
      } else {
        // No cell shows it yet: drag towards it from a cell that is shown.
        int shown = -1;
        for (int k = 0; k < 64 && shown < 0; ++k)
          if (game_.Has("NewChooseTeam/myScroller/Content/Cell" + std::to_string(k))) shown = k;
        dx = shown < i ? -320.0f : 320.0f;
      }
      if (!game_.Drag("NewChooseTeam/myScroller", {dx, 0}, 0.3f)) return false;
      game_.Advance(0.6f);
    }
    return false;
  }

  FightDragonAuto* Battle() const {
    auto* manager = FightManager::sharedManager();
    return manager ? manager->GetFightDragonAuto() : nullptr;
  }

  // The home's Fight, and the battle watched until its result panel shows.
  void FightAndWatch(const char* panel) {
    ASSERT_TRUE(game_.Tap(kFightButton)) << game_.lastError();
    ASSERT_TRUE(game_.WaitUntil([this] { return Battle() != nullptr; }, 2.0f))
        << "the battle scene did not start";
    ASSERT_TRUE(game_.WaitFor(panel, 120.0f)) << "no result panel " << panel;
  }

  void BackHome(const char* button) {
    ASSERT_TRUE(game_.Tap(button)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kHub, 5.0f)) << "the result panel did not lead home";
  }
};

TEST_F(VillageBattle, AWonBattlePaysItsRewardOnceAndOpensTheNextBattle) {
  // Two level-ups let the starting creature outlast battle 1's Blacktip Shark, whose hit (air on
  // water) takes more than the level-1 creature's defence + health.
  auto shark = AppDelegate::sharedManager().allProductData.front();
  for (int i = 0; i < 2; ++i) LevelUpEvolve::LevelUp(*shark, {});
  ASSERT_EQ(shark->myProduct->my_level, 3);
  const long long coins = Coins();
  const long long food = Food();
  SelectCurrentBattleOnTheMap();
  EXPECT_EQ(AppDelegate::sharedManager().selectedBattle, 1);
  FightAndWatch(kWin);
  // Battle 1 pays "1,100;2,20;-1,10": coins and food in the wallet, experience only shown.
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_EQ(Food(), food + 20);
  EXPECT_EQ(game_.TextOf("FightWin/Box/menuReward/Coins/txtValue").value_or(""), "+100");
  EXPECT_TRUE(game_.Has("FightWin/Box/menuReward/XP"));
  EXPECT_EQ(Query("SELECT is_claim FROM my_battle WHERE battleid = 1"), 1);
  EXPECT_EQ(Query("SELECT is_unlock FROM my_battle WHERE battleid = 2"), 1);
  EXPECT_EQ(Query("SELECT level FROM users"), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("newBattleUnlocked", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("newUnlockingBattleIndex", -1), 1);
  EXPECT_FALSE(game_.Has("FightWin/Box/menuReward/LevelFood"));  // level 2 pays no food
  BackHome("FightWin/Box/btnCollect");
  EXPECT_EQ(game_.TextOf("PanelHomeHelper/Coins/Value").value_or(""), std::to_string(coins + 100));

  // The claimed battle fought again (selected by hand) pays nothing.
  AppDelegate::sharedManager().selectedMap = 1;
  AppDelegate::sharedManager().selectedBattle = 1;
  engine::Process::Current().scenes().LoadScene(1);
  ASSERT_TRUE(game_.WaitFor(kWin, 60.0f));
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_FALSE(game_.Has("FightWin/Box/menuReward/Coins"));
  BackHome("FightWin/Box/btnCross");

  // The map now shows battle 2 current and a path to it.
  ASSERT_TRUE(game_.Tap(kMapButton));
  ASSERT_TRUE(game_.WaitFor(kMap, 1.0f));
  EXPECT_EQ(game_.TextOf("MapDesign/mapDesignScorll/Content/1/Text").value_or(""), "2");
  EXPECT_EQ(MapDesign::sharedManager()->allImgDot.size(), 3u);  // the dots between battles 1, 2
  ASSERT_TRUE(game_.Tap("MapDesign/btnCross"));
  ASSERT_TRUE(game_.WaitFor(kCamp, 1.0f));
  EXPECT_EQ(game_.TextOf("KelpMap/textAutoBattle").value_or(""), "Auto Battle 1");
  ASSERT_TRUE(game_.Tap("KelpMap/btnCross"));
}

TEST_F(VillageBattle, TheSceneFightsTheSameBattleAsTheRulesOnTheirTimeline) {
  // Battle 3 has two opponents: several turns and a kill or two.
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = 1;
  app.selectedBattle = 3;
  app.selectedBattleType = 1;
  engine::Process::Current().scenes().LoadScene(1);
  ASSERT_TRUE(game_.WaitUntil([this] { return Battle() != nullptr; }, 2.0f));
  FightDragonAuto* battle = Battle();
  ASSERT_EQ(battle->startingOpponents().size(), 2u);
  ASSERT_TRUE(game_.WaitUntil([this] { return Battle() && Battle()->finished(); }, 120.0f));
  battle = Battle();

  auto random = std::make_shared<engine::Random>(battle->seed());
  village::BattleCore replay(
      battle->startingOwn(), battle->startingOpponents(), 3,
      [random](int lo, int hi) { return random->Range(lo, hi); }, &FightAttributes::ElementFactor);
  EXPECT_EQ(replay.Run(), battle->outcome());
  EXPECT_EQ(replay.log(), battle->core()->log());
  for (std::size_t i = 0; i < replay.opponents().size(); ++i)
    EXPECT_EQ(replay.opponents()[i].health, battle->core()->opponents()[i].health);
  for (std::size_t i = 0; i < replay.own().size(); ++i)
    EXPECT_EQ(replay.own()[i].health, battle->core()->own()[i].health);

  // 0.1 s to the first turn, 1.0 s a turn, 1.4 s a turn that kills; each turn began within a
  // frame of its time.
  const auto& starts = battle->turnStarts();
  const auto& log = battle->core()->log();
  ASSERT_GE(starts.size(), 2u);
  EXPECT_NEAR(starts[0], 0.1, 1e-6);
  for (std::size_t i = 1; i < starts.size(); ++i) {
    const bool killed = log[i - 1].ends_with(" hp 0");
    EXPECT_NEAR(starts[i] - starts[i - 1], killed ? 1.4 : 1.0, 1e-6) << log[i - 1];
  }
  for (std::size_t i = 0; i < starts.size(); ++i)
    EXPECT_NEAR(battle->turnStartedAt()[i], starts[i], kFrame + 1e-6);

  // The stage shows the battle's background, and each fighter stands as its creature's model at
  // the battle's scale with its element's level badge.
  EXPECT_EQ(battle->backgroundSprite, "Images/Fight/Stage/fight-stage-background-1");
  ASSERT_TRUE(battle->imgBackground);
  const engine::Color deepWater = battle->imgBackground->color;
  for (const auto* side : {&battle->ownedDragon, &battle->opponentDragon})
    for (const auto& fighter : *side) {
      FighterNode* node = fighter->fighterNode.get();
      ASSERT_TRUE(node);
      ASSERT_TRUE(node->animFighter);
      EXPECT_EQ(node->animFighter->name().rfind(std::to_string(fighter->ProductId()), 0), 0u)
          << node->animFighter->name();
      const float scale = 0.25f * fighter->fighterScaleFactor;
      EXPECT_FLOAT_EQ(node->animFighter->transform().localScale().x, scale);
      ASSERT_TRUE(node->imgLevelShow);
      EXPECT_EQ(node->imgLevelShow->sprite(), "Images/Element/LevelBG/fighter-level-element-" +
                                                  std::to_string(fighter->ElementId()));
      EXPECT_EQ(node->lblLevel->text(), std::to_string(fighter->FighterLevel()));
    }
  // The last attack's pair carries both creatures' elements: its damage is the one dealt.
  const auto& pair = battle->fightAttributes;
  EXPECT_EQ(
      pair.ownElement,
      battle->ownedDragon[static_cast<std::size_t>(battle->selectedOwnedDragon)]->ElementId());
  EXPECT_EQ(pair.oppElement,
            battle->opponentDragon[static_cast<std::size_t>(battle->selectedOpponentDragon)]
                ->ElementId());
  EXPECT_NE(pair.ownElement, 0);
  EXPECT_EQ(FighterObjects::fightDragonAnimalSize(), 1.0f);

  // Another background number gives another stage colour.
  AppDelegate::sharedManager().selectedBattle = 2;  // bgNo 2
  engine::Process::Current().scenes().LoadScene(1);
  ASSERT_TRUE(game_.WaitUntil(
      [this, battle] { return Battle() && Battle() != battle && Battle()->imgBackground; }, 2.0f));
  EXPECT_EQ(Battle()->backgroundSprite, "Images/Fight/Stage/fight-stage-background-2");
  EXPECT_NE(Battle()->imgBackground->color, deepWater);

  // A locked battle won or lost pays nothing and unlocks nothing.
  ASSERT_TRUE(game_.WaitUntil([this] { return game_.Has(kWin) || game_.Has(kLoss); }, 2.0f));
  EXPECT_EQ(Coins(), kStartingCoins);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM my_battle WHERE is_claim = 1"), 0);
}

TEST_F(VillageBattle, ALossAndABattleWithoutOpponentsChangeNothing) {
  // The only creature leaves the team: the battle is lost at the first opponent's turn.
  ASSERT_TRUE(game_.Tap(kTeamButton)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kTeam, 1.0f));
  EXPECT_EQ(game_.TextOf("NewChooseTeam/lblOwnedProductTitle").value_or(""), "List of All Sharks");
  ASSERT_TRUE(game_.Has("NewChooseTeam/myScroller/Content/Cell0/selectedTick"));
  ASSERT_TRUE(game_.Tap("NewChooseTeam/myScroller/Content/Cell0/selectFigtherButton"));
  EXPECT_FALSE(game_.Has("NewChooseTeam/myScroller/Content/Cell0/selectedTick"));
  EXPECT_EQ(
      Query("SELECT COUNT(*) FROM my_fighter WHERE ownership = 1 AND team_info LIKE '%1,1,%'"), 0);
  ASSERT_TRUE(game_.Tap("NewChooseTeam/btnCross"));
  ASSERT_TRUE(game_.WaitGone(kTeam, 1.0f));
  SelectCurrentBattleOnTheMap();
  const long long coins = Coins();
  const long long food = Food();
  FightAndWatch(kLoss);
  EXPECT_EQ(Battle()->outcome(), village::BattleOutcome::Lost);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Food(), food);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM my_battle WHERE is_claim = 1"), 0);
  EXPECT_EQ(Query("SELECT level FROM users"), 1);
  BackHome("FightLoose/Box/btnRetry");

  // A battle with nobody to fight is no win.
  AppDelegate::sharedManager().selectedBattle = 999;
  engine::Process::Current().scenes().LoadScene(1);
  ASSERT_TRUE(game_.WaitFor(kLoss, 5.0f));
  EXPECT_EQ(Battle()->outcome(), village::BattleOutcome::NoContest);
  EXPECT_EQ(Coins(), coins);
  BackHome("FightLoose/Box/btnLevelUp");
  EXPECT_EQ(AppDelegate::sharedManager().startPanelIndex, -1);  // the home opened its request
}

TEST_F(VillageBattle, TheTeamHoldsAsManyCreaturesAsTheHomeShows) {
  // Six creatures granted as rewards join the home team while it has room.
  for (int id : {2826, 2864, 2817, 2821, 2824, 2803})
    ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(id), true)) << id;
  const auto& owned = AppDelegate::sharedManager().allProductData;
  ASSERT_TRUE(game_.Tap(kTeamButton));
  ASSERT_TRUE(game_.WaitFor(kTeam, 1.0f));
  // The player taps every creature outside the team until the home team is full.
  int outside = -1;
  for (std::size_t i = 0; i < owned.size() && outside < 0; ++i) {
    const std::string path = "NewChooseTeam/myScroller/Content/Cell" + std::to_string(i);
    ASSERT_TRUE(ShowTeamCell(static_cast<int>(i))) << i;
    if (game_.Has(path + "/selectedTick")) continue;
    ASSERT_TRUE(game_.Tap(path + "/selectFigtherButton"));
    if (game_.Has("PanelAlertView")) outside = static_cast<int>(i);
  }
  ASSERT_GE(outside, 0) << "no full-team alert";
  const std::string cell = "NewChooseTeam/myScroller/Content/Cell" + std::to_string(outside);
  EXPECT_EQ(game_.TextOf("PanelAlertView/Window/Title").value_or(""), "Desselect first");
  EXPECT_EQ(game_.TextOf("PanelAlertView/Window/Description").value_or(""),
            "You can assign maximum 5 Shark in team. To select this Shark , deselect a selected "
            "Shark first.");
  EXPECT_EQ(owned[static_cast<std::size_t>(outside)]->myFighter->GetFighterOrder(1), -1);
  EXPECT_FALSE(game_.Has(cell + "/selectedTick"));
  ASSERT_TRUE(game_.Tap("PanelAlertView/Window/Buttons/Button1")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone("PanelAlertView", 1.0f));

  // Freeing a slot lets the creature take it.
  ASSERT_TRUE(ShowTeamCell(0));
  ASSERT_TRUE(game_.Tap("NewChooseTeam/myScroller/Content/Cell0/selectFigtherButton"));
  ASSERT_TRUE(ShowTeamCell(outside));
  ASSERT_TRUE(game_.Tap(cell + "/selectFigtherButton"));
  EXPECT_NE(owned[static_cast<std::size_t>(outside)]->myFighter->GetFighterOrder(1), -1);
  EXPECT_TRUE(game_.Has(cell + "/selectedTick"));
  ASSERT_TRUE(game_.Tap("NewChooseTeam/btnFight"));  // only closes the panel
  ASSERT_TRUE(game_.WaitGone(kTeam, 1.0f));
  EXPECT_FALSE(FightManager::sharedManager());
}

TEST_F(VillageBattle, TheIdleRewardFollowsTheWallClock) {
  auto& clock = engine::Process::Current().clock();
  double now = 1'800'000'000;
  clock.SetWallClock([&now] { return now; });
  ASSERT_TRUE(game_.Tap(kCampButton));
  ASSERT_TRUE(game_.WaitFor(kCamp, 1.0f));
  game_.Step(2);
  // Never claimed: the full three hours at battle 1's rates (1 coin, 1 food, 1 experience a
  // second).
  EXPECT_EQ(game_.TextOf("KelpMap/SimAutoReward/RewardCoins/Value").value_or(""), "10 K");
  const int experience = AppDelegate::sharedManager().userInfo->experience;
  ASSERT_TRUE(game_.Tap("KelpMap/SimAutoReward/btnClaim"));
  EXPECT_EQ(Coins(), kStartingCoins + 10800);
  EXPECT_EQ(Query("SELECT experience FROM users"), experience + 10800);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("battleClaimTimeStamp", 0), 1'800'000'000);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("autoRewardClaimCountKey", 0), 1);
  EXPECT_FALSE(game_.Has("KelpMap/SimAutoReward/btnClaim"));

  now -= 5000;  // the clock goes back
  game_.Advance(5.5f);
  EXPECT_EQ(game_.TextOf("KelpMap/SimAutoReward/RewardCoins/Value").value_or(""), "0");
  EXPECT_TRUE(game_.Has("KelpMap/SimAutoReward/btnClaim"));
  now += 5000 + 100;
  game_.Advance(5.5f);
  EXPECT_EQ(game_.TextOf("KelpMap/SimAutoReward/RewardFood/Value").value_or(""), "100");
  ASSERT_TRUE(game_.Tap("KelpMap/btnCross"));
  ASSERT_TRUE(game_.WaitGone(kCamp, 1.0f));
}

TEST_F(VillageBattle, TheLastBattleOfAMapCompletesItAndTheMapMovesOn) {
  MapData::SetCompleteMapDataToBattle(9, false);
  auto last = MapData::Create(1, 10);
  // A reward of bucks alone pays nothing at all, and the campaign still moves on.
  const long long coins = Coins();
  const auto result = last->ClaimBattleWin(FightDragonAuto::RemoveBucksFromReward("3,20"));
  EXPECT_TRUE(result.claimed);
  EXPECT_TRUE(result.mapCompleted);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Query("SELECT amount FROM resources WHERE resid = 3"), 24);
  EXPECT_EQ(Query("SELECT is_claim FROM my_map WHERE map_id = 1"), 1);
  ASSERT_TRUE(game_.Tap(kMapButton));
  ASSERT_TRUE(game_.WaitFor(kMap, 1.0f));
  EXPECT_EQ(game_.TextOf("MapDesign/Title").value_or(""), "Kelp Forest");
  EXPECT_EQ(game_.TextOf("MapDesign/mapDesignScorll/Content/0/Text").value_or(""), "11");
  EXPECT_EQ(game_.TextOf("MapDesign/mapDesignScorll/Content/1/Text").value_or("?"), "");  // locked
  // Opening the map wrote battle 11's three opponents.
  EXPECT_EQ(Query("SELECT COUNT(*) FROM my_fighter WHERE ownership = 2 AND battleid = 11"), 3);
  ASSERT_TRUE(game_.Tap("MapDesign/mapDesignScorll/Content/1"));  // a locked battle does nothing
  EXPECT_TRUE(game_.Has(kMap));
  ASSERT_TRUE(game_.Tap("MapDesign/btnCross"));
  ASSERT_TRUE(game_.WaitFor(kCamp, 1.0f));
  ASSERT_TRUE(game_.Tap("KelpMap/btnCross"));
}

TEST_F(VillageBattle, TheMapScrollsItsPathAndMarksTheCurrentBattle) {
  MapData::SetCompleteMapDataToBattle(1, false);  // battle 2 (index 1) is the current one
  ASSERT_TRUE(game_.Tap(kMapButton));
  ASSERT_TRUE(game_.WaitFor(kMap, 1.0f));
  game_.Step();
  MapDesign* map = MapDesign::sharedManager();
  ASSERT_TRUE(map);
  // The path lies in a vertical scroll view, at its start.
  ASSERT_TRUE(map->mapDesignScorll);
  EXPECT_TRUE(map->mapDesignScorll->vertical());
  EXPECT_FALSE(map->mapDesignScorll->horizontal());
  ASSERT_TRUE(map->mapDesignScorll->content());
  EXPECT_FLOAT_EQ(map->mapDesignScorll->content()->anchoredPosition().y, 0);

  // The Fight button is named after the current battle, 60 below it, drawn over everything.
  ASSERT_TRUE(map->btnFight);
  engine::GameObject& fight = map->btnFight->gameObject();
  EXPECT_EQ(fight.name(), "1");
  const auto battle = engine::RectTransform::Of(*map->allBtnBattles[1]).anchoredPosition();
  const auto below = engine::RectTransform::Of(fight).anchoredPosition();
  EXPECT_FLOAT_EQ(below.x, battle.x);
  EXPECT_FLOAT_EQ(below.y, battle.y - 60);
  engine::Transform* content = fight.transform().parent();
  EXPECT_EQ(content->GetChild(content->childCount() - 1), &fight.transform());
  // Three dots between battles 1 and 2, numbered from 1, each put at sibling index 5 as it came.
  ASSERT_EQ(map->allImgDot.size(), 3u);
  EXPECT_EQ(map->allImgDot[0]->name(), "1");
  EXPECT_EQ(map->allImgDot[2]->name(), "3");
  EXPECT_EQ(content->GetChild(5), &map->allImgDot[2]->transform());

  // Both pulses run; leaving the panel rewinds and stops them.
  EXPECT_TRUE(map->animBattle.IsActive());
  EXPECT_TRUE(map->animFight.IsActive());
  game_.Advance(0.45f);
  EXPECT_GT(map->allBtnBattles[1]->transform().localScale().x, 1.0f);
  map->gameObject().SetActive(false);
  EXPECT_FALSE(map->animBattle.IsActive());
  EXPECT_FALSE(map->animFight.IsActive());
  EXPECT_FLOAT_EQ(map->allBtnBattles[1]->transform().localScale().x, 1.0f);
  map->gameObject().SetActive(true);
  ASSERT_TRUE(game_.Tap("MapDesign/btnCross"));
  ASSERT_TRUE(game_.WaitFor(kCamp, 1.0f));
  ASSERT_TRUE(game_.Tap("KelpMap/btnCross"));
}

TEST_F(VillageBattle, GrowthLevelUpAndEvolve) {
  const auto info = DBProductInfo::GetProductInfo(2808);
  const auto fighter = DBFighterInfo::GetFighterInfo(2808);
  const int rarity = info->rarity;
  const auto u0 = DBFighterUpdate::Create(0, rarity);
  const auto u1 = DBFighterUpdate::Create(1, rarity);
  const auto e0 = DBFighterEvolve::Create(0, rarity);
  const auto e1 = DBFighterEvolve::Create(1, rarity);
  ASSERT_TRUE(u0 && u1 && e0 && e1);
  const auto at = [&](int level) { return FighterAttributes::Create(info, fighter, level); };
  EXPECT_EQ(at(1).health, fighter->defence + fighter->health);
  EXPECT_EQ(at(1).attack, fighter->attack);
  EXPECT_EQ(at(0).attack, fighter->attack - u0->attack);
  const int c0 = e0->level_capacity;
  EXPECT_EQ(at(c0 + 1).attack, fighter->attack + c0 * u0->attack);
  EXPECT_EQ(at(c0 + 2).attack, fighter->attack + c0 * u0->attack + e0->attack + u1->attack);

  // The starting creature fights with its row's defence + health: its stored health (level 1:
  // the catalogue's defence + health) and its defence once more.
  auto shark = AppDelegate::sharedManager().allProductData.front();
  EXPECT_EQ(shark->myFighter->health, fighter->defence + fighter->health);
  const FighterAttributes fighting = FighterAttributes::Create(shark.get());
  EXPECT_EQ(fighting.health, shark->myFighter->defence + shark->myFighter->health);
  EXPECT_EQ(fighting.productData, shark.get());

  // Level-up: coins for the level, +1 level, one row of gains; a shortfall changes nothing.
  const int attack = shark->myFighter->attack;
  bool ok = false;
  LevelUpEvolve::LevelUp(*shark, [&ok](bool done) { ok = done; });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Coins(), kStartingCoins - 5);
  EXPECT_EQ(Query("SELECT my_level FROM my_product WHERE productid = 2808"), 2);
  EXPECT_EQ(Query("SELECT fighter_level FROM my_fighter WHERE productid = 2808"), 2);
  EXPECT_EQ(Query("SELECT attack FROM my_fighter WHERE productid = 2808"), attack + u0->attack);
  EXPECT_EQ(shark->strFighterUpdatePrice, "1,5");
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, 4));
  LevelUpEvolve::LevelUp(*shark, [&ok](bool done) { ok = done; });
  EXPECT_FALSE(ok);
  EXPECT_EQ(Coins(), 4);
  EXPECT_EQ(Query("SELECT my_level FROM my_product WHERE productid = 2808"), 2);

  // Evolve: coins of the next tier's evolution-material amount, tier +1, one free level.
  const int price =
      std::stoi(e1->evolve_price.value_or("").substr(e1->evolve_price.value_or("").find("4,") + 2));
  LevelUpEvolve::Evolve(*shark, [&ok](bool done) { ok = done; });
  EXPECT_FALSE(ok);  // 4 coins are not enough
  EXPECT_EQ(Query("SELECT my_tier FROM my_product WHERE productid = 2808"), 0);
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, price + 7));
  const int before = shark->myFighter->attack;
  LevelUpEvolve::Evolve(*shark, [&ok](bool done) { ok = done; });
  EXPECT_TRUE(ok);
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(Query("SELECT my_tier FROM my_product WHERE productid = 2808"), 1);
  EXPECT_EQ(Query("SELECT my_level FROM my_product WHERE productid = 2808"), 3);
  EXPECT_EQ(Query("SELECT attack FROM my_fighter WHERE productid = 2808"),
            before + e1->attack + u1->attack);

  // Past the top tier there is no price to evolve for: refused, nothing changes.
  shark->myProduct->my_tier = 5;
  LevelUpEvolve::Evolve(*shark, [&ok](bool done) { ok = done; });
  EXPECT_FALSE(ok);
  EXPECT_EQ(Coins(), 7);
  EXPECT_EQ(Query("SELECT my_tier FROM my_product WHERE productid = 2808"), 1);
}

TEST_F(VillageBattle, TheTeamCellLevelsUpAndAShortfallChangesNothing) {
  ASSERT_TRUE(game_.Tap(kTeamButton));
  ASSERT_TRUE(game_.WaitFor(kTeam, 1.0f));
  const char* button = "NewChooseTeam/myScroller/Content/Cell0/btnLevelUp";
  EXPECT_EQ(game_.TextOf(button).value_or(""), "Level Up 5");
  ASSERT_TRUE(game_.Tap(button));
  EXPECT_EQ(Coins(), kStartingCoins - 5);
  EXPECT_EQ(Query("SELECT my_level FROM my_product WHERE productid = 2808"), 2);
  EXPECT_EQ(game_.TextOf("NewChooseTeam/myScroller/Content/Cell0/txtProductLevel").value_or(""),
            "Level 2  Water");
  EXPECT_TRUE(game_.Has("NewChooseTeam/myScroller/Content/Cell0/selectedTick"));
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, 3));
  ASSERT_TRUE(game_.Tap(button));  // the shortfall opens the ad-for-coins offer
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(Query("SELECT my_level FROM my_product WHERE productid = 2808"), 2);
  ASSERT_TRUE(game_.WaitFor("AdRequestPanel", 1.0f)) << game_.lastError();
  ASSERT_TRUE(game_.Tap("AdRequestPanel/Box/btnClose")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone("AdRequestPanel", 1.0f));
  ASSERT_TRUE(game_.Tap("NewChooseTeam/btnCross"));
  ASSERT_TRUE(game_.WaitGone(kTeam, 1.0f));
}

// The road's input script (tests/e2e/village-battle.txt) played in a full headless run as the
// binary plays it: every tap finds its button, and the battle's reward is in the player file. The
// pictures go to $DEEPFIN_SHOT_DIR when it is set, else to the test's folder.
TEST(VillageBattleScript, PlaysFromTheHomeThroughABattleAndBack) {
  testsupport::TempDir dir{"deepfin-e2e-village-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "village-battle");
  engine::ProcessOptions options;
  options.dataDir = dir.path() / "data";
  const int code =
      e2e::PlayScript(std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/village-battle.txt",
                      options.dataDir, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  for (const char* shot : {"02-team.png", "03-campaign-map.png", "04-map-hub.png",
                           "05-battle-attack.png", "06-victory.png", "07-home-again.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;

  e2e::GameRun reader(options.dataDir);
  // The two level-ups on the team panel cost 5 each; the battle pays 100.
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(0), kStartingCoins - 5 - 5 + 100);
  SQLite::Database db((options.dataDir / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(db.execAndGet("SELECT is_claim FROM my_battle WHERE battleid = 1").getInt(), 1);
}

// The idle reward's road (tests/e2e/idle-reward.txt) played in the binary: the claim pays the
// three hours away, and the claim time and count reached the preference file with the payment,
// so the next start counts from the claim.
TEST(IdleRewardScript, AClaimKeepsItsTimeWithThePayment) {
  testsupport::TempDir dir{"deepfin-e2e-idle-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "idle-reward");
  const std::filesystem::path data = dir.path() / "data";
  const auto before = std::chrono::system_clock::now();
  ASSERT_EQ(e2e::PlayScript(std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/idle-reward.txt",
                            data, shots),
            0)
      << "see the log";
  for (const char* shot : {"01-idle-reward.png", "02-claimed.png", "03-home.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
  const auto pref = [&](const char* key) {
    SQLite::Database prefs((data / "prefs.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(prefs, "SELECT value FROM prefs WHERE key = ?");
    q.bind(1, key);
    return q.executeStep() ? q.getColumn(0).getInt64() : 0;
  };
  e2e::GameRun reader(data);
  EXPECT_EQ(reader.ResourceAmount(kCoins).value_or(0), kStartingCoins + 10800);
  EXPECT_EQ(pref("autoRewardClaimCountKey"), 1);
  const auto claimedAt = pref("battleClaimTimeStamp");
  const auto started =
      std::chrono::duration_cast<std::chrono::seconds>(before.time_since_epoch()).count();
  EXPECT_GE(claimedAt, started - 5);
  EXPECT_LE(claimedAt, started + 120);
}

}  // namespace
