// The mode services every mode gets, over the game's real services: the wallet, the VIP bonus,
// the battle report of the mode that sends it, and the one-time progression events.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/CoreRun.h"
#include "engine/prefs/PrefStore.h"
#include "src/services/networking/ITelemetryClient.h"
#include "src/services/networking/Networking.h"
#include "src/services/stats/UserStats.h"
#include "src/shop/modes/GameModeServices.h"
#include "src/shop/vip/VipProgress.h"
#include "src/shop/vip/VipSetup.h"

namespace {

// Telemetry requests kept instead of sent.
class RecordingTelemetry : public Tovrik::ITelemetryClient {
 public:
  void GetAsync(std::string target, std::function<void(const Tovrik::TelemetryResult&)>) override {
    std::lock_guard lock(mutex_);
    targets_.push_back(std::move(target));
  }
  std::vector<std::string> With(const std::string& part) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& t : targets_)
      if (t.find(part) != std::string::npos) out.push_back(t);
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> targets_;
};

class ModeServicesRun : public shelltest::CoreRun {
 protected:
  void SetUp() override {
    CoreRun::SetUp();
    Tovrik::Networking::getInstance().SetClient(telemetry);
  }

  std::shared_ptr<RecordingTelemetry> telemetry = std::make_shared<RecordingTelemetry>();
  GameModeServices services;
};

TEST_F(ModeServicesRun, CoinsCreditedAreInTheWalletOfTheNextRun) {
  const int before = services.Coins();
  EXPECT_TRUE(services.AddCoins(35));
  EXPECT_EQ(services.Coins(), before + 35);
  Restart();
  EXPECT_EQ(GameModeServices{}.Coins(), before + 35);
}

TEST_F(ModeServicesRun, TheVipBonusIsTheVipFeaturesOwnForEachMode) {
  VipSetup::Register();
  EXPECT_DOUBLE_EQ(services.VipCoinBonus().brawl, 0.0);
  EXPECT_DOUBLE_EQ(services.VipCoinBonus().sniper, 0.0);
  engine::PlayerPrefs::SetInt(VipProgress::tagVIPPoint, 1000);
  VipProgress& vip = VipProgress::Current();
  vip.SetVIPLevel();
  ASSERT_EQ(vip.GetVIPLevel(), 2);
  const DBVIPInfo::CoinBonus bonus = services.VipCoinBonus();
  EXPECT_DOUBLE_EQ(bonus.brawl, 10.0);
  EXPECT_DOUBLE_EQ(bonus.brawl, vip.GetBrawlBonus());
  EXPECT_DOUBLE_EQ(bonus.sniper, vip.GetSnipeBonus());
}

// Each mode's battle report carries its own name and counts under its own game count.
TEST_F(ModeServicesRun, TheBattleReportNamesTheModeThatSendsIt) {
  engine::PlayerPrefs::SetInt("TotalGameCountSnipe", 109412);
  engine::PlayerPrefs::SetInt("TotalGameCountBrawl", 7);
  services.SendBattleStatus(1, 0, 0, "Snipe", GameType::Regular);
  services.SendBattleStatus(0, 1, 0, "Brawl", GameType::Bonus);
  const auto reports = telemetry->With("send_unpaid_user_battle_status");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[0].find("Battle_Id=109412&Attempt=1&Loose=0&Win=0&"), std::string::npos);
  EXPECT_NE(reports[0].find("c5=Snipe"), std::string::npos);
  EXPECT_NE(reports[1].find("Battle_Id=7&Attempt=0&Loose=0&Win=1&"), std::string::npos);
  EXPECT_NE(reports[1].find("c5=Brawl"), std::string::npos);
}

// The review prompt after a won game asks at level 2 only.
TEST_F(ModeServicesRun, TheRatingAskComesAtTheSecondLevel) {
  EXPECT_FALSE(services.RateGameIfEligible(1));
  EXPECT_TRUE(services.RateGameIfEligible(2));
  EXPECT_FALSE(services.RateGameIfEligible(3));
}

// The progression statistics start with the run (as the start-up overlay starts them) and keep
// the events vault in the data folder.
TEST_F(ModeServicesRun, AProgressionEventIsSentOnceAcrossRuns) {
  Tovrik::UserStats::GetInstance().SetUserStatus();
  EXPECT_TRUE(services.SendProgressionOnce("first_sniper_start"));
  EXPECT_FALSE(services.SendProgressionOnce("first_sniper_start"));
  EXPECT_TRUE(Tovrik::UserStats::GetInstance().IsKeyPresent("first_sniper_start"));
  EXPECT_EQ(telemetry->With("first_sniper_start").size(), 1u);
  Restart();
  Tovrik::Networking::getInstance().SetClient(telemetry);
  Tovrik::UserStats::GetInstance().SetUserStatus();
  EXPECT_FALSE(GameModeServices{}.SendProgressionOnce("first_sniper_start"));
  EXPECT_EQ(telemetry->With("first_sniper_start").size(), 1u);
}

}  // namespace
