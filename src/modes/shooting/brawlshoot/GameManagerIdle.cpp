#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"
#include "src/modes/shooting/brawlshoot/GameLeaderBoardIdle.h"
#include "src/modes/shooting/brawlshoot/LeaderBoardScore.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"
#include "src/shop/reward/LevelCompleteListener.h"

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
  GetCurrentEnvironment();
  core::SceneInstance<GameManagerIdle>::SetFirst(*this);
}

void GameManagerIdle::GetCurrentEnvironment() {
  const int count = static_cast<int>(environmentObjects.size());
  if (count == 0) return;
  int i = engine::PlayerPrefs::GetInt(mapCountKey, 0);
  // A stored index past the list (or below it) starts the round again.
  if (i < 0 || i >= count) i = 0;
  if (auto* environment = environmentObjects[static_cast<std::size_t>(i)].get())
    environment->SetActive(true);
  mapCount = i + 1;
  engine::PlayerPrefs::SetInt(mapCountKey, mapCount);
}

std::vector<engine::GameObject*> GameManagerIdle::MatchEnemies() const {
  std::vector<engine::GameObject*> list;
  engine::GameObject* enemies = engine::GameObject::Find("Enemies");
  for (int i = 0; enemies && i < enemies->transform().childCount(); ++i) {
    engine::GameObject& child = enemies->transform().GetChild(i)->gameObject();
    auto* bot = child.GetComponent<BotControllerStillfire>();
    if (bot && !bot->PlaysIn(isBossMode)) continue;
    list.push_back(&child);
  }
  return list;
}

void GameManagerIdle::OnDestroy() {
  if (subscribed_) LevelCompleteListener::Remove(this);
  core::SceneInstance<GameManagerIdle>::Clear(*this);
}

void GameManagerIdle::CountWonLevel() {
  if (won_) engine::PlayerPrefs::SetInt(kLevelKey, engine::PlayerPrefs::GetInt(kLevelKey, 0) + 1);
}

void GameManagerIdle::Start() {
  // A won match counts its level in the victory panel's grant, with the coins it pays: a stop in
  // between keeps both or neither.
  LevelCompleteListener::Add(this, [self = handle<GameManagerIdle>()] {
    if (GameManagerIdle* manager = self.get()) manager->CountWonLevel();
  });
  subscribed_ = true;
  const int n = engine::PlayerPrefs::GetInt(kLevelKey, 0);
  if (n <= kProgressionLevels)
    BrawlShootContext::Current().services().SendProgressionOnce(
        n == 1 ? std::string("FirstOpen_Brawl_Shooter")
               : "Brawl_Shooter_Start_" + std::to_string(n));
  // Only the enemies that stay count: a regular enemy leaves a boss match, a boss a normal one.
  const std::vector<engine::GameObject*> enemies = MatchEnemies();
  BotCount = BotCountMax = static_cast<int>(enemies.size());
  if (auto* board =
          gameLeaderBoard.get() ? gameLeaderBoard->GetComponent<GameLeaderBoardIdle>() : nullptr) {
    std::vector<LeaderBoardScore*> scores;
    for (engine::GameObject* e : enemies) scores.push_back(e->GetComponent<LeaderBoardScore>());
    engine::GameObject* player = playerGameObject.get();
    board->InitPlayersList(scores, player ? player->GetComponent<LeaderBoardScore>() : nullptr);
    board->startRefresh();
  }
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
  UpdateTotalGameCount();
}

engine::Routine GameManagerIdle::GameOver(bool win) {
  if (auto* board = gameLeaderBoard.get()) board->SetActive(false);
  if (auto* music = backgroundAudio.get()) music->SetActive(false);
  engine::Camera* camera = engine::Camera::main();
  if (camera) {
    engine::Handle<engine::Camera> cam = camera->handle<engine::Camera>();
    engine::DOTween::To([cam] { return cam ? cam->fieldOfView : kZoomFov; },
                        [cam](float fov) {
                          if (engine::Camera* c = cam.get()) c->fieldOfView = fov;
                        },
                        kZoomFov, kZoomSeconds)
        .SetTarget(*camera);
  }
  co_await engine::WaitForSeconds(kShakeWait);
  if ((camera = engine::Camera::main()))
    engine::DOShakePosition(camera->transform(), kShakeSeconds, 0.1f, 5, 90, true);
  co_await engine::WaitForSeconds(kShakeSeconds);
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
