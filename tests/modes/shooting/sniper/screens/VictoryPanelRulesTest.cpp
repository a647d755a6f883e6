// The victory panels' rules and the payment of a won mission in the player's data.
#include <gtest/gtest.h>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "src/modes/shooting/sniper/screens/MissionReward.h"
#include "src/modes/shooting/sniper/screens/VictoryPanelRules.h"
#include "src/shop/pass/PanelFreePass.h"
#include "tests/modes/shooting/sniper/screens/FakeModeServices.h"
#include "tests/support/TempDir.h"

namespace Longsight {
namespace {

TEST(VictoryPanelRulesTest, MultiplierAlternatesFromX2AndTheVipBonusAddsAtLeastACoin) {
  EXPECT_EQ(VictoryPanelRules::CheckMultiplier(1), 2);  // the first victory after installation
  EXPECT_EQ(VictoryPanelRules::CheckMultiplier(2), 3);
  EXPECT_EQ(VictoryPanelRules::CheckMultiplier(7), 2);
  struct Case {
    int reward;
    double percent;
    int expected;
  };
  for (const Case& c : {Case{15, 0, 15}, Case{15, 10, 17}, Case{15, 1, 16}, Case{70, 25, 88}})
    EXPECT_EQ(VictoryPanelRules::RewardAmount(c.reward, c.percent), c.expected)
        << c.reward << " at " << c.percent << "%";
}

TEST(VictoryPanelRulesTest, SpinWheelNeverOnTheFirstMissionChestOnEveryChestPanelTh) {
  EXPECT_FALSE(VictoryPanelRules::OpensSpinWheel(true, 1));
  EXPECT_TRUE(VictoryPanelRules::OpensSpinWheel(true, 2));
  EXPECT_FALSE(VictoryPanelRules::OpensSpinWheel(false, 9));
  for (int mission : {3, 6, 9}) EXPECT_TRUE(VictoryPanelRules::OpensChestReward(3, mission));
  for (int mission : {1, 2, 4, 5}) EXPECT_FALSE(VictoryPanelRules::OpensChestReward(3, mission));
  EXPECT_FALSE(VictoryPanelRules::OpensChestReward(0, 3));
}

TEST(VictoryPanelRulesTest, AnAdThatDidNotCompleteOrAMeterWithoutBandPaysThePlainReward) {
  EXPECT_EQ(VictoryPanelRules::PaidMultiplier(false, 5), 1);
  EXPECT_EQ(VictoryPanelRules::PaidMultiplier(true, 0), 1);
  EXPECT_EQ(VictoryPanelRules::PaidMultiplier(true, 5), 5);
  EXPECT_FLOAT_EQ(VictoryPanelRules::HandOverSeconds(true), 2.5f);
  EXPECT_FLOAT_EQ(VictoryPanelRules::HandOverSeconds(false), 2.0f);
}

class MissionRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    engine::Process::Start(options);
  }
  void TearDown() override { engine::Process::End(); }
  static int Level() { return engine::PlayerPrefs::GetInt("LSLevel", 0); }

  testsupport::TempDir dir_{"deepfin-sniper-reward"};
  screenstest::FakeModeServices services;
};

// A win is paid once per won level: the same level won again (the game stopped before the player
// continued) pays nothing; once the player has continued, the next level's win pays.
TEST_F(MissionRewardTest, AWinIsPaidOncePerWonLevel) {
  engine::PlayerPrefs::SetInt("LSLevel", 4);
  EXPECT_EQ(MissionReward::Pay(services, 50), MissionReward::Payment::Paid);
  EXPECT_EQ(MissionReward::Pay(services, 50), MissionReward::Payment::PaidBefore);
  EXPECT_EQ(services.coins, 50);
  ASSERT_TRUE(
      MissionReward::ContinueAfterWin([] { engine::PlayerPrefs::SetInt("LSLevel", Level() + 1); }));
  EXPECT_EQ(Level(), 5);
  EXPECT_FALSE(MissionReward::PaidForCurrentLevel());
  EXPECT_EQ(MissionReward::Pay(services, 20), MissionReward::Payment::Paid);
  EXPECT_EQ(services.coins, 70);
}

// A wallet that could not be saved pays nothing and leaves no mark: the win can still be paid.
TEST_F(MissionRewardTest, AWalletThatWasNotSavedLeavesTheWinUnpaid) {
  services.walletFails = true;
  EXPECT_EQ(MissionReward::Pay(services, 15), MissionReward::Payment::NotSaved);
  EXPECT_FALSE(MissionReward::PaidForCurrentLevel());
  services.walletFails = false;
  EXPECT_EQ(MissionReward::Pay(services, 15), MissionReward::Payment::Paid);
  EXPECT_EQ(services.credits, std::vector<int>{15});
}

// Each won level's panel counts once and adds two stars; the same win's panel opened again (the
// game stopped before the player continued) keeps its count and gives no more stars.
TEST_F(MissionRewardTest, EachWinsOpeningCountsOnceAndAddsTwoStars) {
  engine::PlayerPrefs::SetInt("LSLevel", 3);
  EXPECT_EQ(MissionReward::CountVictoryOpening(), 1);
  EXPECT_EQ(MissionReward::CountVictoryOpening(), 1);
  EXPECT_EQ(PanelFreePass::StarCount(), 2);
  ASSERT_TRUE(
      MissionReward::ContinueAfterWin([] { engine::PlayerPrefs::SetInt("LSLevel", Level() + 1); }));
  EXPECT_EQ(MissionReward::CountVictoryOpening(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VictoryPanelCount", 0), 2);
  EXPECT_EQ(PanelFreePass::StarCount(), 4);
}

}  // namespace
}  // namespace Longsight
