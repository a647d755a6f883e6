// The home hub as the binary runs it, over two app starts on one data folder: the overlay's end
// reaches the hub, the hub's analytics reach the events file, and slot taps follow the touch rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/services/crosspromo/AdsLoaderMini.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kPlay = "StartPanelFight/btnPlay";
constexpr const char* kSniperCross = "PanelObjective/btnCross";
constexpr const char* kQuestPanel = "PanelQuest";
constexpr const char* kBuyList = "BuyProduct";
constexpr const char* kCreatureSlot = "StartPanelProduct/1";  // the starting creature
constexpr const char* kEmptySlot = "StartPanelProduct/2";

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

class HubRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-hub"};
  // The quest screen and the creature buy list are not in this build: stand-ins show where the hub
  // opens them.
  e2e::GameRun game_{dir_.path() / "data", e2e::GameRun::Options{.standInPanels = {11}}};

  void DismissRatingPrompt() {
    if (game_.Has(kRatingLater)) ASSERT_TRUE(game_.Tap(kRatingLater));
  }
  bool HubUsable() const {
    auto* hub = StartPanelFight::Instance();
    return hub && !hub->launching() && game_.Has(kPlay) &&
           game_.TopmostAt(kPlay).find(kPlay) != std::string::npos;
  }
};

// The first start: when the overlay's 4 s end, the first session jumps to the Sniper scene once:
// "LoadSnipe" holds 1, "first_sniper_open" is sent, and the briefing's cross takes the player home
// to a usable hub. The second start: no jump, and 0.5 s after loading the quest screen opens by
// itself.
TEST_F(HubRoad, FirstSessionJumpThenTheQuestsOnTheSecondStart) {
  game_.Start();
  game_.Advance(3.5f);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("LoadSnipe"));
  ASSERT_TRUE(game_.WaitGone(kOverlay, 1.5f));
  ASSERT_TRUE(game_.WaitFor(kSniperCross, 1.0f)) << "the first session did not land in the Sniper";
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().name(), "Longsight");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe", 0), 1);
  EXPECT_TRUE(AppDelegate::sharedManager().isInFirstSession);
  const auto vault = game_.VaultKeys();
  EXPECT_EQ(std::count(vault.begin(), vault.end(), "first_sniper_open"), 1);
  ASSERT_TRUE(game_.Tap(kSniperCross));
  ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << "the cross did not lead home";
  game_.Advance(1.0f);
  EXPECT_FALSE(game_.Has(kQuestPanel)) << "the quests opened in the first session";
  ASSERT_NO_FATAL_FAILURE(DismissRatingPrompt());
  EXPECT_TRUE(HubUsable()) << "a tap on Play reaches " << game_.TopmostAt(kPlay);
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().name(), "RPGScene_Portrait");

  game_.Restart();
  game_.Advance(4.1f);
  EXPECT_FALSE(game_.Has(kQuestPanel));
  ASSERT_TRUE(game_.WaitFor(kQuestPanel, 1.0f)) << "the quests did not open after loading";
  EXPECT_FALSE(game_.Has(kSniperCross)) << "a second jump";
  const auto after = game_.VaultKeys();
  EXPECT_EQ(std::count(after.begin(), after.end(), "first_sniper_open"), 1);
  EXPECT_TRUE(Contains(game_.VaultKeys(), "daily_task_open"));
  ASSERT_TRUE(game_.Tap(std::string(kQuestPanel) + "/btnClose"));
  ASSERT_TRUE(game_.WaitGone(kQuestPanel, 0.5f));
  ASSERT_NO_FATAL_FAILURE(DismissRatingPrompt());
  EXPECT_TRUE(HubUsable());
}

// A tap on Brawl writes the hub's two analytics events, in order, to the events file.
TEST_F(HubRoad, PlayWritesTheHubsAnalyticsEvents) {
  game_.Start();
  ASSERT_TRUE(game_.WaitGone(kOverlay, 5.0f));
  ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
  ASSERT_NO_FATAL_FAILURE(DismissRatingPrompt());
  ASSERT_TRUE(game_.Tap(kPlay));
  ASSERT_TRUE(game_.WaitUntil([] { return StartPanelFight::Instance() == nullptr; }, 4.0f));
  const auto events = game_.AnalyticsEvents();
  const auto tap = std::find(events.begin(), events.end(), "UnderwaterHuntPlay");
  ASSERT_NE(tap, events.end()) << "no \"UnderwaterHuntPlay\" in analytics-events.jsonl";
  ASSERT_NE(tap + 1, events.end());
  EXPECT_EQ(*(tap + 1), "AllPlayBtnTap");
}

// A press held over 0.3 s on a showcase slot opens nothing, on the creature or on an empty slot;
// a short tap on the empty slot opens the creature buy list.
TEST_F(HubRoad, ALongPressOnTheShowcaseOpensNothing) {
  game_.Start();
  ASSERT_TRUE(game_.WaitGone(kOverlay, 5.0f));
  ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
  ASSERT_NO_FATAL_FAILURE(DismissRatingPrompt());
  ASSERT_NE(StartPanelProduct::Instance(), nullptr);
  ASSERT_EQ(StartPanelProduct::Instance()->FilledSlotCount(), 1);
  for (const char* slot : {kCreatureSlot, kEmptySlot}) {
    SCOPED_TRACE(slot);
    const auto centre = engine::UiPath::ScreenCenterOf(slot);
    ASSERT_TRUE(centre.has_value());
    game_.host().Hold(*centre, 0.4f);
    game_.Step(2);
    EXPECT_FALSE(game_.Has(kBuyList));
    EXPECT_TRUE(HubUsable());
  }
  ASSERT_TRUE(game_.Tap(kEmptySlot));
  ASSERT_TRUE(game_.WaitFor(kBuyList, 0.5f));
  ASSERT_TRUE(game_.Tap(std::string(kBuyList) + "/Header/btnCross"));
  ASSERT_TRUE(game_.WaitGone(kBuyList, 0.5f));
}

// With the small cross-promotion switched on, its panel opens when loading completes and a Brawl
// round removes it when it starts.
TEST_F(HubRoad, ARoundRemovesTheSmallCrossPromotion) {
  game_.WriteRemoteConfig(R"({"CrossPromoMiniOn": 1})");
  game_.Start();
  ASSERT_TRUE(game_.WaitGone(kOverlay, 5.0f));
  ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
  ASSERT_NE(Tovrik::AdsLoaderMini::Instance(), nullptr) << "the small panel did not open";
  ASSERT_NO_FATAL_FAILURE(DismissRatingPrompt());
  ASSERT_TRUE(game_.Tap(kPlay));
  ASSERT_TRUE(game_.WaitUntil(
      [] {
        auto* manager = Tidebrawl::GameManager::Instance();
        return manager && manager->isGameStarted;
      },
      4.0f));
  game_.Step();
  EXPECT_EQ(Tovrik::AdsLoaderMini::Instance(), nullptr) << "the small panel stayed over the round";
}

// The first creatures granted in the installed game send their once-per-install progression keys
// through the events vault.
TEST_F(HubRoad, TheFirstCreaturesGrantedStoreTheirProgressionKeys) {
  game_.Start();
  ASSERT_TRUE(game_.WaitGone(kOverlay, 5.0f));
  ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
  ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2317), true));
  ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2319), true));
  const auto keys = game_.VaultKeys();
  EXPECT_TRUE(Contains(keys, "BuyProduct_1"));
  EXPECT_TRUE(Contains(keys, "BuyProduct_2"));
  EXPECT_FALSE(Contains(keys, "BuyProduct_3"));
}

}  // namespace
