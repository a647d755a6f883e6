#pragma once

#include <functional>
#include <string>

#include "src/services/networking/GameType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Tidebrawl {

// What the Brawl arena uses of the layers below it: the wallet, the ads, the reports to the
// maker's web service, the analytics, the one-time progression events, the home panels and the
// way back home. The app fills it from the real services when it registers the arena
// (BrawlSetup::Register); the arena's classes reach nothing else of those layers.
class BrawlServices {
 public:
  using BoolCallback = std::function<void(bool)>;

  virtual ~BrawlServices() = default;

  // Wallet: the player's coins, and a credit kept in the player database.
  virtual int Coins() = 0;
  // Credits coins in the wallet; false when the wallet could not be saved.
  virtual bool AddCoins(int amount) = 0;
  // The Brawl coin bonus of the player's VIP level, in percent (0 without VIP).
  virtual double VipBrawlPercent() = 0;

  // Ads.
  virtual void ShowRewarded(BoolCallback done, const std::string& placement) = 0;
  // The video-ad sequence: a provider's video when one is ready, else the cross-promotion video;
  // done(completed) once.
  virtual void ShowVideoAdOrCrossPromoVideo(BoolCallback done) = 0;
  virtual bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) = 0;
  virtual void HideBanner() = 0;
  // The small cross-promotion panel: gone for the match, hidden while a panel covers the start
  // panel, and the next one picked after a round.
  virtual void RemoveMiniCrossPromo() = 0;
  virtual void SetMiniCrossPromoActive(bool active) = 0;
  virtual void SelectCrossPromoMiniAd() = 0;

  // Reports and analytics.
  virtual void SendBattleStatus(int attempt, int win, int loss, GameType gameType) = 0;
  virtual void SendUserActivity(const std::string& activity) = 0;
  // Sends a one-time progression event unless it was sent before; true when sent now.
  virtual bool SendProgressionOnce(const std::string& key) = 0;
  virtual void LogAnalyticsEvent(const std::string& name) = 0;

  // Home: a panel of the home panel loader, the canvas the result screens go on, and home.
  // Opens a panel of the home panel loader on its own canvas, or, when `parent` is given, a new one
  // on top of what lies under parent.
  virtual void OpenPanel(int panelId, engine::Transform* parent = nullptr) = 0;
  virtual engine::Transform* GameCanvas() = 0;
  // The rating panel stays above a result screen just created.
  virtual void KeepRatingPanelOnTop() = 0;
  // Loads the home scene (build index 0): every arena object is made afresh.
  virtual void GoHome() = 0;

  // Opens the key chest board under parent (the player's keys are full).
  virtual void LoadPgBoard(engine::Transform* parent) = 0;

  // The device's screen sleep back to the system's setting (a round keeps the screen on).
  virtual void RestoreScreenSleep() = 0;
};

// Nothing outside: no coins, no ads, no reports. Stands in until the app installs its services.
class NullBrawlServices final : public BrawlServices {
 public:
  int Coins() override { return 0; }
  bool AddCoins(int) override { return false; }
  double VipBrawlPercent() override { return 0.0; }
  void ShowRewarded(BoolCallback done, const std::string&) override {
    if (done) done(false);
  }
  void ShowVideoAdOrCrossPromoVideo(BoolCallback done) override {
    if (done) done(false);
  }
  bool ShowInterstitialIfReady(const std::string&, BoolCallback) override { return false; }
  void HideBanner() override {}
  void RemoveMiniCrossPromo() override {}
  void SetMiniCrossPromoActive(bool) override {}
  void SelectCrossPromoMiniAd() override {}
  void SendBattleStatus(int, int, int, GameType) override {}
  void SendUserActivity(const std::string&) override {}
  bool SendProgressionOnce(const std::string&) override { return false; }
  void LogAnalyticsEvent(const std::string&) override {}
  void OpenPanel(int, engine::Transform*) override {}
  engine::Transform* GameCanvas() override { return nullptr; }
  void KeepRatingPanelOnTop() override {}
  void GoHome() override {}
  void LoadPgBoard(engine::Transform*) override {}
  void RestoreScreenSleep() override {}
};

}  // namespace Tidebrawl
