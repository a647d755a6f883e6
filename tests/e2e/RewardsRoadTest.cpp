// The reward features of the home, played headless as a person plays them: the key-chest board,
// the spin wheel, the quests' ad, the free pass and the ad-for-coins offer, through taps only, the
// rewards read back from the player file. Also the road's input script (rewards-road.txt) as the
// binary plays it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/host/InputScript.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiPath.h"
#include "src/data/products/ProductData.h"
#include "src/services/ads/AdViewer.h"
#include "src/services/standins/ads/LocalAdMediation.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/jigsaw/JigsawModel.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/spin/PanelSpinWheel.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;
constexpr long long kStartingCoins = 1800;
constexpr const char* kKeysButton = "PanelHomeHelper/PGBoard";
constexpr const char* kSpinButton = "PanelHomeHelper/SpinWheel";
constexpr const char* kQuestButton = "PanelHomeHelper/Quest";
constexpr const char* kPassButton = "PanelHomeHelper/Pass";
constexpr const char* kJigsawButton = "PanelHomeHelper/Jigsaw";
constexpr const char* kBoard = "PanelPGBoard";
constexpr const char* kJigsaw = "PanelJigsaw";
constexpr const char* kWheel = "PanelSpinWheel";
constexpr const char* kQuests = "PanelQuest";
constexpr const char* kAdQuest = "PanelQuest/Content/QuestItem6/btnAction";
constexpr const char* kPass = "PanelFreePass";
constexpr const char* kOffer = "AdRequestPanel";
constexpr const char* kBoxes = "ThreeBoxReward";
constexpr const char* kAd = "PlaceholderAd";
constexpr const char* kAdCountdown = "PlaceholderAd/Countdown";
constexpr const char* kAdClose = "PlaceholderAd/CloseButton";

class RewardsRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-rewards"};
  e2e::GameRun game_{dir_.path() / "data"};

  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  void PassStartUp() { ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game_)); }
  void Open(const char* button, const char* panel) {
    ASSERT_TRUE(game_.Tap(button)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(panel, 1.0f)) << panel << " did not open";
    game_.Step(2);  // its first frame
  }
  void CloseBy(const std::string& button, const char* panel) {
    ASSERT_TRUE(game_.Tap(button)) << game_.lastError();
    ASSERT_TRUE(game_.WaitGone(panel, 1.0f))
        << panel << " did not close; the tap reached " << game_.TopmostAt(button);
  }
  // The placeholder ad, watched to its end and closed.
  void WatchAd() {
    ASSERT_TRUE(game_.WaitFor(kAd, 2.0f)) << "no rewarded ad opened";
    ASSERT_TRUE(game_.WaitUntil(
        [&] { return game_.TextOf(kAdCountdown).value_or("") == "Reward earned"; }, 7.0f));
    ASSERT_TRUE(game_.Tap(kAdClose)) << game_.lastError();
    game_.Advance(0.5f);
  }
  // The placeholder ad, closed by the player before its end.
  void CloseAdEarly() {
    ASSERT_TRUE(game_.WaitFor(kAd, 2.0f)) << "no rewarded ad opened";
    game_.Advance(1.0f);
    ASSERT_TRUE(game_.Tap(kAdClose)) << game_.lastError();
    game_.Advance(0.5f);
  }
  static PGBoard& Board() { return *engine::UiPath::Find(kBoard)->GetComponent<PGBoard>(); }
};

TEST_F(RewardsRoad, BoardSpinQuestAdAndPassPayIntoThePlayerFile) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  long long expected = kStartingCoins;
  ASSERT_EQ(Coins(), expected);

  // Two chests of the board, in the order of the deal whatever chest is tapped.
  ASSERT_NO_FATAL_FAILURE(Open(kKeysButton, kBoard));
  const int first = Board().model().deal()[0], second = Board().model().deal()[1];
  ASSERT_TRUE(game_.Tap("PanelPGBoard/4")) << game_.lastError();
  expected += first;
  EXPECT_EQ(Coins(), expected);
  game_.Advance(3.0f);
  ASSERT_TRUE(game_.Tap("PanelPGBoard/0")) << game_.lastError();
  expected += second;
  game_.Advance(3.0f);
  EXPECT_EQ(Coins(), expected);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 0);
  ASSERT_NO_FATAL_FAILURE(CloseBy("PanelPGBoard/crossBtn", kBoard));

  // The wheel: one spin, paid at its start, then an hour to wait.
  ASSERT_NO_FATAL_FAILURE(Open(kSpinButton, kWheel));
  ASSERT_TRUE(game_.Tap("PanelSpinWheel/btnSpin")) << game_.lastError();
  const auto* wheel = engine::UiPath::Find(kWheel)->GetComponent<PanelSpinWheel>();
  expected += wheel->lastResult().coins;
  game_.Advance(4.0f);
  EXPECT_EQ(Coins(), expected);
  EXPECT_EQ(game_.TextOf("PanelSpinWheel/btnSpin/Text"), "Spin");
  EXPECT_FALSE(PanelSpinWheel::IsSpinAvailable());
  ASSERT_NO_FATAL_FAILURE(CloseBy("PanelSpinWheel/btnClose", kWheel));

  // The quests' ad quest: 50 coins for a watched video, again after its cool-down.
  ASSERT_NO_FATAL_FAILURE(Open(kQuestButton, kQuests));
  ASSERT_TRUE(game_.Tap(kAdQuest)) << game_.lastError();
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  expected += 50;
  EXPECT_EQ(Coins(), expected);
  game_.Advance(2.5f);
  ASSERT_TRUE(game_.Tap(kAdQuest)) << game_.lastError();
  ASSERT_NO_FATAL_FAILURE(CloseAdEarly());
  EXPECT_EQ(Coins(), expected) << "a video closed early pays nothing";
  ASSERT_NO_FATAL_FAILURE(CloseBy("PanelQuest/btnClose", kQuests));

  // The free pass shows the spin's star.
  ASSERT_NO_FATAL_FAILURE(Open(kPassButton, kPass));
  EXPECT_EQ(game_.TextOf("PanelFreePass/Progress/txtProgress"), "1/420");
  ASSERT_NO_FATAL_FAILURE(CloseBy("PanelFreePass/btnClose", kPass));

  // The jigsaw: a key uncovers the tapped piece.
  ASSERT_NO_FATAL_FAILURE(Open(kJigsawButton, kJigsaw));
  ASSERT_TRUE(game_.Tap("PanelJigsaw/GridItem4")) << game_.lastError();
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
  EXPECT_TRUE(JigsawModel::IsUncovered(4));
  // The prize creature lies under the pieces; the uncovered one lets it show.
  EXPECT_TRUE(game_.Has("PanelJigsaw/productImage"));
  EXPECT_EQ(game_.TopmostAt("PanelJigsaw/productImage"), "Canvas/PanelJigsaw/GridItem4");
  ASSERT_NO_FATAL_FAILURE(CloseBy("PanelJigsaw/btnClose", kJigsaw));

  game_.Restart();
  EXPECT_EQ(Coins(), expected);
  EXPECT_EQ(PanelFreePass::StarCount(), 1);
  EXPECT_EQ(JigsawModel::KeyCount(), 2);
}

TEST_F(RewardsRoad, AnEmptyKeyBoardRefillsOnlyForAWatchedVideo) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  PGBoard::setUnlockedKeysAmount(0);
  ASSERT_NO_FATAL_FAILURE(Open(kKeysButton, kBoard));
  const long long before = Coins();
  ASSERT_TRUE(game_.Tap("PanelPGBoard/2"));
  ASSERT_NO_FATAL_FAILURE(CloseAdEarly());
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 0);
  ASSERT_TRUE(game_.Tap("PanelPGBoard/2"));
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  EXPECT_EQ(Coins(), before) << "the video gives keys, not a chest";
  ASSERT_NO_FATAL_FAILURE(CloseBy("PanelPGBoard/crossBtn", kBoard));
}

// A key request that another ad request replaces pays nothing, whatever becomes of the other.
TEST_F(RewardsRoad, AReplacedKeyRequestPaysNothing) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  PGBoard::setUnlockedKeysAmount(0);
  ASSERT_NO_FATAL_FAILURE(Open(kKeysButton, kBoard));
  ASSERT_TRUE(game_.Tap("PanelPGBoard/2"));
  ASSERT_TRUE(game_.WaitFor(kAd, 2.0f));
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo([](bool) {}, "SpinWheelRewAd");
  game_.Advance(0.5f);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 0);
  game_.Advance(8.0f);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 0);
  EXPECT_FALSE(Board().model().IsOpened(2));
}

// A finished board's done button opens the three-box reward in its place: the first box is free,
// a further one opens only for a watched video, each paid once.
TEST_F(RewardsRoad, AFinishedBoardOpensTheThreeBoxReward) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(Open(kKeysButton, kBoard));
  for (int p = 0; p < 9; ++p) {
    PGBoard::setUnlockedKeysAmount(3);  // in place of the videos that refill the keys
    ASSERT_TRUE(game_.Tap("PanelPGBoard/" + std::to_string(p))) << game_.lastError();
    game_.Advance(3.0f);
    if (game_.Has("PanelClaimProduct/btnClaim"))
      ASSERT_TRUE(game_.Tap("PanelClaimProduct/btnClaim")) << game_.lastError();
  }
  ASSERT_TRUE(game_.WaitFor("PanelPGBoard/unlockDragonBtn", 1.0f));
  ASSERT_TRUE(game_.Tap("PanelPGBoard/unlockDragonBtn")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kBoard, 1.0f));
  ASSERT_TRUE(game_.WaitFor(kBoxes, 1.0f));
  game_.Advance(1.5f);

  const long long before = Coins();
  ASSERT_TRUE(game_.Tap("ThreeBoxReward/RewardItem1/imageBox")) << game_.lastError();
  const long long first = Coins() - before;
  EXPECT_GE(first, 15);
  EXPECT_LE(first, 25);
  game_.Tap("ThreeBoxReward/RewardItem1/imageBox");  // an open box pays nothing more
  EXPECT_EQ(Coins() - before, first);
  game_.Advance(2.0f);
  ASSERT_TRUE(game_.Tap("ThreeBoxReward/RewardItem0/imageBox"))
      << game_.lastError() << game_.TopmostAt("ThreeBoxReward/RewardItem0/imageBox");
  ASSERT_NO_FATAL_FAILURE(CloseAdEarly());
  EXPECT_EQ(Coins() - before, first) << "a video closed early opens nothing";
  ASSERT_TRUE(game_.Tap("ThreeBoxReward/RewardItem0/imageBox")) << game_.lastError();
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  const long long second = Coins() - before - first;
  EXPECT_GE(second, 30);
  EXPECT_LE(second, 50);
  ASSERT_NO_FATAL_FAILURE(CloseBy("ThreeBoxReward/btnCross", kBoxes));
  game_.Restart();
  EXPECT_EQ(Coins(), before + first + second);
}

// The offer the modes open when coins are short (panel 107): 20 coins for a watched video, once;
// nothing for a video closed early.
TEST_F(RewardsRoad, TheAdForCoinsOfferPaysTwentyOnceForAWatchedVideo) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  const long long before = Coins();
  UIManager::sharedManager()->LoadStorePanel(PanelId(Panel::RewardRequest));
  ASSERT_TRUE(game_.WaitFor(kOffer, 1.0f));
  game_.Step(2);
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/txtAmount"), "+20");
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/txtTitle"), "Not enough coins!");
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/freeCoinsText"), "Free Coins");
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/Owned/textCurrentResourceAmount"),
            std::to_string(before));
  ASSERT_TRUE(game_.Tap("AdRequestPanel/Box/btnGet")) << game_.lastError();
  ASSERT_NO_FATAL_FAILURE(CloseAdEarly());
  EXPECT_TRUE(game_.WaitGone(kOffer, 1.0f)) << "a video closed early closes the offer";
  EXPECT_EQ(Coins(), before);

  UIManager::sharedManager()->LoadStorePanel(PanelId(Panel::RewardRequest));
  ASSERT_TRUE(game_.WaitFor(kOffer, 1.0f));
  game_.Step(2);
  ASSERT_TRUE(game_.Tap("AdRequestPanel/Box/btnGet")) << game_.lastError();
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  EXPECT_EQ(Coins(), before + 20);
  EXPECT_FALSE(game_.Has("AdRequestPanel/Box/btnClose")) << "collect first";
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/txtTitle"), "Collect coins");
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/btnCollect/Text"), "Claim");
  EXPECT_FALSE(game_.Has("AdRequestPanel/Box/textPromt"));
  game_.Advance(2.5f);  // the gift counts up into the player's coins, to the wallet's amount
  EXPECT_EQ(game_.TextOf("AdRequestPanel/Box/Owned/textCurrentResourceAmount"),
            std::to_string(before + 20));
  ASSERT_TRUE(game_.Tap("AdRequestPanel/Box/btnCollect")) << game_.lastError();
  EXPECT_TRUE(game_.WaitGone(kOffer, 3.0f));
  game_.Advance(1.0f);
  EXPECT_EQ(Coins(), before + 20);
}

// GO on a Brawl quest leaves the quests for the hub's Play, which hands over to the round.
TEST_F(RewardsRoad, GoOnABrawlQuestStartsTheRound) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(Open(kQuestButton, kQuests));
  ASSERT_TRUE(game_.Tap("PanelQuest/Content/QuestItem2/btnAction")) << game_.lastError();
  EXPECT_TRUE(game_.WaitGone(kQuests, 1.0f));
  ASSERT_NE(StartPanelFight::Instance(), nullptr);
  EXPECT_TRUE(StartPanelFight::Instance()->launching());
  EXPECT_TRUE(game_.WaitUntil([] { return StartPanelFight::Instance() == nullptr; }, 4.0f))
      << "the hub did not hand over to the round";
}

const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/rewards-road.txt";

TEST(RewardsRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-rewards-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "rewards-road");
  engine::ProcessOptions options;
  options.dataDir = dir.path() / "data";
  const int code = e2e::PlayScript(kScript, options.dataDir, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "03-board-two-chests.png"));
  e2e::GameRun reader(options.dataDir);
  // Two chests (at least 10 + 20), a spin (at least 10) and the quests' video (50).
  EXPECT_GE(reader.ResourceAmount(kCoins).value_or(0), kStartingCoins + 90);
}

const std::filesystem::path kMoreScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/rewards-more.txt";

std::size_t UnownedCreatures(const std::filesystem::path& dataDir) {
  e2e::GameRun run(dataDir);
  run.Start();
  return ProductData::GetAllNotBuyProduct().size();
}

// The wheel turned, then a whole board whose done button opens the three-box reward: the board's
// creature and the boxes' best prize end up the player's, the boxes' coins with them.
TEST(RewardsMoreScript, TheWheelAndTheBoardsBoxRewardPlayThrough) {
  testsupport::TempDir dir{"deepfin-e2e-rewards-more"};
  const std::size_t unownedAtFirst = UnownedCreatures(dir.path() / "fresh");
  const std::filesystem::path shots = e2e::ShotDir(dir, "rewards-more");
  const std::filesystem::path data = dir.path() / "data";
  // Five videos in a row: every one of them the placeholder ad, none a forced cross-promotion.
  e2e::GameRun(data).WriteRemoteConfig(R"({"ForcedCrossPromoIndices": "0"})");
  EXPECT_EQ(e2e::PlayScript(kMoreScript, data, shots,
                            [](engine::Process&) { engine::PlayerPrefs::SetInt("LoadSnipe", 2); }),
            0)
      << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "12-box-creature.png"));
  EXPECT_EQ(UnownedCreatures(data), unownedAtFirst - 2) << "the board's and the boxes' creatures";
  e2e::GameRun reader(data);
  // Eight coin chests (at least 320 together) and two coin boxes (at least 45).
  EXPECT_GE(reader.ResourceAmount(kCoins).value_or(0), kStartingCoins + 365);
}

}  // namespace
