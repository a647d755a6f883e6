/*
 * Forwards what a game mode asks for (coins, ads, telemetry, panels, scene changes) to the
 * singletons and ports that do the work. It keeps no state of its own; each call looks its target
 * up anew. What it adds is the choice of a fallback when a target is absent, and the rule that a
 * progression key is sent once.
 */
#include "src/shop/modes/GameModeServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/scene/SceneManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/services/ads/VideoAdsManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/crosspromo/AdsLoaderMini.h"
#include "src/services/networking/Networking.h"
#include "src/services/rating/RateGame.h"
#include "src/services/stats/UserStats.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shop/reward/RewardAds.h"

namespace {
// The resource id of coins, used for both reading and adding so that the two act on the same
// balance.
constexpr int kCoins = 1;
}  // namespace

int GameModeServices::Coins() {
  return ResourcesData::sharedManager().AmountOfResources(kCoins);
}

bool GameModeServices::AddCoins(int amount) {
  // The result is the wallet's own, so a caller can tell a refused credit from a kept one.
  return ResourcesData::sharedManager().AddResource(kCoins, amount, true);
}

// A player without a VIP level and a level without a table row both get a default-constructed
// bonus, so callers need no separate case for either.
DBVIPInfo::CoinBonus GameModeServices::VipCoinBonus() {
  const int level = ShellPorts::Current().vip().GetVIPLevel();
  if (level <= 0) return {};
  const auto info = DBVIPInfo::GetVIPInfo(level);
  return info ? info->GetCoinBonus() : DBVIPInfo::CoinBonus{};
}

// The callback is moved on rather than called here; when and with what result it runs is up to the
// ad service.
void GameModeServices::ShowRewarded(BoolCallback done, const std::string& placement) {
  RewardAds::Current().ShowRewarded(std::move(done), placement);
}

bool GameModeServices::ShowInterstitialIfReady(const std::string& source, BoolCallback closed) {
  return RewardAds::Current().ShowInterstitialIfReady(source, std::move(closed));
}

void GameModeServices::ShowBanner() {
  Tovrik::MobileAdsManager::GetInstance().ShowBanner();
}

bool GameModeServices::RateGameIfEligible(int gameLevel) {
  return Tovrik::RateGame::Instance().RateGameIfEligible(gameLevel);
}

void GameModeServices::HideBanner() {
  Tovrik::MobileAdsManager::GetInstance().HideBanner();
}

// Tries the sources in order: a video ad if one is available, else the cross-promotion loader if
// it exists. With neither, done is called at once with false, so a caller waiting for an answer is
// not left hanging. That last call happens before this method returns, so the caller must have its
// own state ready beforehand.
void GameModeServices::ShowVideoAdOrCrossPromoVideo(BoolCallback done) {
  auto& videos = Tovrik::VideoAdsManager::GetInstance();
  if (videos.IsVideoAdsAvailable()) {
    videos.ShowVideoAds(std::move(done));
    return;
  }
  if (auto* crossPromo = Tovrik::AdLoader::Instance()) {
    crossPromo->ShowAd(std::move(done));
    return;
  }
  // An empty callback is allowed here; calling an empty std::function would throw.
  if (done) done(false);
}

void GameModeServices::RemoveMiniCrossPromo() {
  // The small panel exists only in some situations, so a null instance means there is nothing to
  // remove; the two methods below treat null the same way.
  if (auto* mini = Tovrik::AdsLoaderMini::Instance()) mini->RemoveSmallAdPanel();
}

void GameModeServices::SetMiniCrossPromoActive(bool active) {
  if (auto* mini = Tovrik::AdsLoaderMini::Instance()) mini->MakeActive(active);
}

void GameModeServices::SelectCrossPromoMiniAd() {
  if (auto* loader = Tovrik::AdLoader::Instance()) loader->SelectCrossPromoMiniAd(0);
}

void GameModeServices::SendBattleStatus(int attempt, int win, int loss, const std::string& gameName,
                                        GameType gameType) {
  Tovrik::Networking::getInstance().send_unpaid_user_battle_status(attempt, win, loss, gameName,
                                                                   gameType);
}

void GameModeServices::SendUserActivity(const std::string& activity) {
  Tovrik::Networking::getInstance().sendUserActivity(activity);
}

// The events vault is the memory of what was sent: a key found there returns false and sends
// nothing. A new key is sent, then stored, and returns true, so two calls with the same key give
// true and then false.
bool GameModeServices::SendProgressionOnce(const std::string& key) {
  auto& stats = Tovrik::UserStats::GetInstance();
  if (stats.IsKeyPresent(key)) return false;
  stats.SendUnpaidPlayerProgressionStatus(key);
  stats.InsertKeyToEventsVault(key);
  return true;
}

void GameModeServices::LogAnalyticsEvent(const std::string& name) {
  Tovrik::FirebaseManager::GetInstance().LogAnalyticsEvent(name);
}

// The parent decides the route. Without one, the home's UIManager loads the panel, and nothing
// happens when there is no UIManager; with one, the registry builds the panel directly under it.
void GameModeServices::OpenPanel(int panelId, engine::Transform* parent) {
  if (!parent) {
    // The return below stands outside this test, so a missing UIManager never leads on to the
    // registry with a null parent.
    if (UIManager* ui = UIManager::sharedManager()) ui->LoadStorePanel(panelId);
    return;
  }
  // The home loader puts a panel on its own canvas; this one goes over what lies under parent.
  if (engine::GameObject* panel = PanelRegistry::Current().Instantiate(panelId, parent))
    panel->transform().SetAsLastSibling();
}

void GameModeServices::LoadPgBoard(engine::Transform* parent) {
  ShellPorts::Current().pgBoard().LoadPgBoard(parent);
}

void GameModeServices::GoHome() {
  // Scene index 0 is the home screen, so the scene order must keep it first.
  engine::Process::Current().scenes().LoadScene(0);
}

void GameModeServices::RestoreScreenSleep() {
  // The desktop's screen saver stands for the phone's sleep time-out (see the hub's keep-on).
  engine::sdl::AllowScreenSaver();
}
