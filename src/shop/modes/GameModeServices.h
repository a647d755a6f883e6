#pragma once

#include "src/services/ports/ModeServices.h"

// The modes' services over the game's real ones: the resources of the player database, the VIP
// level and its table row, the ad services and their stand-ins, the telemetry and its events
// vault, the analytics facade, the home panel loader, the key-chest board loader and the scene
// manager. The app makes one for every run and hands it to each mode.
class GameModeServices : public Tovrik::ModeServices {
 public:
  int Coins() override;
  bool AddCoins(int amount) override;
  DBVIPInfo::CoinBonus VipCoinBonus() override;
  void ShowRewarded(BoolCallback done, const std::string& placement) override;
  bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowVideoAdOrCrossPromoVideo(BoolCallback done) override;
  void RemoveMiniCrossPromo() override;
  void SetMiniCrossPromoActive(bool active) override;
  void SelectCrossPromoMiniAd() override;
  void SendBattleStatus(int attempt, int win, int loss, const std::string& gameName,
                        GameType gameType) override;
  void SendUserActivity(const std::string& activity) override;
  bool SendProgressionOnce(const std::string& key) override;
  void LogAnalyticsEvent(const std::string& name) override;
  bool RateGameIfEligible(int gameLevel) override;
  void OpenPanel(int panelId, engine::Transform* parent) override;
  void LoadPgBoard(engine::Transform* parent) override;
  void GoHome() override;
  void RestoreScreenSleep() override;
};
