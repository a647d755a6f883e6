#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"

namespace Stillfire {

namespace {

// "TotalGameCount" + 1 after every finished game of any mode. The sniper's game manager will own
// this count for all modes; until it is installed, the match keeps the same rule here.
void UpdateTotalGameCount() {
  const int games = engine::PlayerPrefs::GetInt(GameManagerIdle::kTotalGameCountKey, 1);
  engine::PlayerPrefs::SetInt(GameManagerIdle::kTotalGameCountKey, games + 1);
}

}  // namespace

GameManagerIdle* GameManagerIdle::Instance() {
  return core::SceneInstance<GameManagerIdle>::Get();
}

void GameManagerIdle::Awake() {
  core::SceneInstance<GameManagerIdle>::SetFirst(*this);
}

void GameManagerIdle::OnDestroy() {
  core::SceneInstance<GameManagerIdle>::Clear(*this);
}

void GameManagerIdle::Start() {
  const int n = engine::PlayerPrefs::GetInt(kLevelKey, 0);
  if (n <= kProgressionLevels)
    BrawlShootContext::Current().services().SendProgressionOnce(
        n == 1 ? std::string("FirstOpen_Brawl_Shooter")
               : "Brawl_Shooter_Start_" + std::to_string(n));
  if (engine::GameObject* enemies = engine::GameObject::Find("Enemies"))
    BotCount = BotCountMax = static_cast<int>(enemies->transform().childCount());
}

void GameManagerIdle::Update() {
  if (!gameOver && BotCount <= 0 && BotCountMax > 0) win();
}

bool GameManagerIdle::PlayerDead() const {
  engine::GameObject* obj = playerGameObject.get();
  auto* player = obj ? obj->GetComponent<playerControllerStillfire>() : nullptr;
  return !player || player->dead;
}

void GameManagerIdle::win() {
  End(true);
}

void GameManagerIdle::loose() {
  End(false);
}

void GameManagerIdle::End(bool win) {
  // One outcome per match: a death after a time-out, or a kill by a bullet in flight after the
  // player's death, changes nothing.
  if (outcomeSet_) {
    spdlog::info("[brawlshoot] the match was already decided; a later end is ignored");
    return;
  }
  // A dead player's match is lost: the time running out, or the last enemy falling to a bullet in
  // flight, during the second before the loss wins nothing.
  if (win && PlayerDead()) return;
  outcomeSet_ = true;
  won_ = win;
  if (win) SendPlayerProgressionData();
  sendGameEndData(win);
  gameOver = true;
  StartCoroutine(GameOver(win));
}

void GameManagerIdle::SendPlayerProgressionData() {
  const int n = engine::PlayerPrefs::GetInt(kLevelKey, 0);
  auto& services = BrawlShootContext::Current().services();
  if (n <= kProgressionLevels)
    services.SendProgressionOnce("BrawlShooterComplete_" + std::to_string(n));
  services.LogAnalyticsEvent("BrawlShooterComplete_" + std::to_string(n));
}

void GameManagerIdle::sendGameEndData(bool win) {
  auto& services = BrawlShootContext::Current().services();
  services.SendBattleStatus(0, win ? 1 : 0, win ? 0 : 1, "BrawlShoot", GameType::Regular);
  const int t = engine::PlayerPrefs::GetInt(kTotalGameCountKey, 1);
  if (t <= kReportedGames)
    services.SendUserActivity((win ? "BattleWin_" : "Battleloose_") + std::to_string(t));
  if (win) engine::PlayerPrefs::SetInt(kLevelKey, engine::PlayerPrefs::GetInt(kLevelKey, 0) + 1);
  UpdateTotalGameCount();
}

engine::Routine GameManagerIdle::GameOver(bool win) {
  co_await engine::WaitForSeconds(kPanelDelay);
  if (UIManagerIdle* ui = UIManagerIdle::instance()) ui->ShowEnd(win);
}

void GameManagerIdle::updateZombieCountBar() {
  UIManagerIdle* ui = UIManagerIdle::instance();
  if (!ui || BotCountMax <= 0) return;
  if (auto* bar = ui->zombieCountImg.get())
    bar->setFillAmount(static_cast<float>(BotCountMax - BotCount) /
                       static_cast<float>(BotCountMax));
}

}  // namespace Stillfire
