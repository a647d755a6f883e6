#pragma once

#include <functional>
#include <string>

#include "src/data/vip/DBVIPInfo.h"
#include "src/services/networking/GameType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Tovrik {

// What every mode uses of the layers below it: the wallet, the VIP coin bonus, the rewarded and
// interstitial ads, the banner, the small cross-promotion panel, the reports to the maker's web
// service, the one-time progression events, the analytics, the home panels and the way back home.
// The app makes one for the run from the game's real services and hands that same one to every
// mode's ...Setup::Register; a mode keeps it in its context beside its own extras and reaches none
// of these services any other way.
class ModeServices {
 public:
  using BoolCallback = std::function<void(bool)>;

  virtual ~ModeServices() = default;

  // Wallet: the player's coins, and a credit kept in the player database.
  virtual int Coins() = 0;
  // Credits coins in the wallet; false when the wallet could not be saved.
  virtual bool AddCoins(int amount) = 0;
  // The coin bonuses of the player's VIP level, in percent, one per mode the VIP table names
  // (all 0 without VIP).
  virtual DBVIPInfo::CoinBonus VipCoinBonus() = 0;

  // Ads: a rewarded video for a placement (done(rewarded) once), an interstitial when one is ready
  // (false and nothing shown otherwise), and the banner.
  virtual void ShowRewarded(BoolCallback done, const std::string& placement) = 0;
  virtual bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The video-ad sequence: a provider's video when one is ready, else the cross-promotion video;
  // done(completed) once.
  virtual void ShowVideoAdOrCrossPromoVideo(BoolCallback done) = 0;
  // The small cross-promotion panel: gone for the game, hidden while a panel covers the mode's
  // menu, and the next one picked after a game.
  virtual void RemoveMiniCrossPromo() = 0;
  virtual void SetMiniCrossPromoActive(bool active) = 0;
  virtual void SelectCrossPromoMiniAd() = 0;

  // Reports and analytics. `gameName` names the mode in the battle report ("Brawl", "Snipe"); the
  // report's battle id is that mode's game count.
  virtual void SendBattleStatus(int attempt, int win, int loss, const std::string& gameName,
                                GameType gameType) = 0;
  virtual void SendUserActivity(const std::string& activity) = 0;
  // Sends a one-time progression event unless it was sent before; true when sent now.
  virtual bool SendProgressionOnce(const std::string& key) = 0;
  virtual void LogAnalyticsEvent(const std::string& name) = 0;
  // The store review prompt, asked after a won game of that level; true when it was shown.
  virtual bool RateGameIfEligible(int gameLevel) = 0;

  // Home: opens a panel of the home panel loader on its own canvas, or, when `parent` is given, a
  // new one on top of what lies under parent.
  virtual void OpenPanel(int panelId, engine::Transform* parent = nullptr) = 0;
  // Opens the key-chest board under parent (the player holds enough board keys).
  virtual void LoadPgBoard(engine::Transform* parent) = 0;
  // Loads the home scene (build index 0).
  virtual void GoHome() = 0;
  // The device's screen sleep back to the system's setting (a game keeps the screen on).
  virtual void RestoreScreenSleep() = 0;
};

}  // namespace Tovrik
