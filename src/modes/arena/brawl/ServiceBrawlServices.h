#pragma once

#include "src/modes/arena/brawl/BrawlServices.h"

namespace Tidebrawl {

// The arena's services over the game's real ones: the resources of the player database, the ad
// services and their stand-ins, the telemetry and its events vault, the analytics facade, the home
// panel loader and the scene manager. Installed by the app for every run.
class ServiceBrawlServices : public BrawlServices {
 public:
  int Coins() override;
  bool AddCoins(int amount) override;
  double VipBrawlPercent() override;
  void ShowRewarded(BoolCallback done, const std::string& placement) override;
  void ShowVideoAdOrCrossPromoVideo(BoolCallback done) override;
  bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) override;
  void HideBanner() override;
  void RemoveMiniCrossPromo() override;
  void SetMiniCrossPromoActive(bool active) override;
  void SelectCrossPromoMiniAd() override;
  void SendBattleStatus(int attempt, int win, int loss, GameType gameType) override;
  void SendUserActivity(const std::string& activity) override;
  bool SendProgressionOnce(const std::string& key) override;
  void LogAnalyticsEvent(const std::string& name) override;
  void OpenPanel(int panelId, engine::Transform* parent) override;
  engine::Transform* GameCanvas() override;
  void KeepRatingPanelOnTop() override;
  void GoHome() override;
  void LoadPgBoard(engine::Transform* parent) override;
  void RestoreScreenSleep() override;
};

}  // namespace Tidebrawl
