/*
 * Runs one match from start to result. Awake reads the game type from the preferences, StartGame
 * creates the player, wakes the bots and starts the timer, and GameOver stops the timer, reports,
 * advances the stored counters and takes a snapshot of the result. Listeners receive that snapshot
 * at once, and the result panel gets it after a delay. Both StartGame and GameOver act once per
 * scene instance, and Restart loads the scene again for another match.
 */
#include "src/modes/arena/brawl/GameManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/CameraController.h"
#include "src/modes/arena/brawl/CreatureFactory.h"
#include "src/modes/arena/brawl/HumanSpawner.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/NPC.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/RoundTimer.h"

namespace Tidebrawl {

namespace {
constexpr const char* kGameName = "Brawl";
constexpr const char* kGameTypeKey = "GameType";
constexpr const char* kTotalGameCount = "TotalGameCount";
constexpr const char* kTotalGameCountBrawl = "TotalGameCountBrawl";
constexpr const char* kTotalBonusGameCount = "TotalBonusGameCount";
constexpr int kBonusGameCountStart = 10991000;

void Raise(const std::vector<std::function<void()>>& handlers) {
  // Runs over a copy, so a handler may add or remove handlers without disturbing the loop.
  for (const auto& fn : std::vector<std::function<void()>>(handlers)) fn();
}
}  // namespace

GameManager* GameManager::Instance() {
  return core::SceneInstance<GameManager>::Get();
}

void GameManager::Awake() {
  if (!core::SceneInstance<GameManager>::Get()) core::SceneInstance<GameManager>::Set(*this);
  // The type is read once, so a change to the stored value during the match does not alter this
  // one.
  gameType =
      engine::PlayerPrefs::GetString(kGameTypeKey) == "Bonus" ? GameType::Bonus : GameType::Regular;
  TotalGameCount = engine::PlayerPrefs::GetInt(kTotalGameCount, 1);
  engine::Application::Current().targetFrameRate = BrawlTuning::kTargetFrameRate;
  // Boats are met by solid contacts between kinematic bodies.
  engine::PhysicsWorld::Current().setKinematicContactEvents(true);
}

void GameManager::OnDestroy() {
  core::SceneInstance<GameManager>::Clear(*this);
}

// onGameStart fires before the player exists and onPlayerCreated right after. The started flag is
// set only later, so these handlers must not call StartGame themselves.
void GameManager::StartGame() {
  if (isGameStarted) return;
  Raise(onGameStart);
  selectedShark = 2808;
  CreatePlayer();
  Raise(onPlayerCreated);
  if (gameType == GameType::Bonus) {
    if (botManager) botManager->gameObject().SetActive(false);
  } else if (gameType == GameType::Regular) {
    if (botManager) botManager->ActivateBots();
  }
  ActivateNPCRenderer();
  isGameStarted = true;
  if (uiCamera) uiCamera->SetActive(false);
  if (gameCamera) gameCamera->SetActive(true);
  if (const auto& remove = ArenaContext::Current().removeMiniCrossPromo) remove();
  ReportStart();
  if (roundTimer) roundTimer->Begin();
}

void GameManager::CreatePlayer() {
  engine::GameObject& model = CreatureFactory::GetRunningAnimObject();
  model.setTag("PlayerShark");
  // DressBody tagged this hull "Bot" because the model was built untagged.
  if (engine::Transform* hull = model.transform().Find("Hull"))
    hull->gameObject().setTag("PlayerShark");
  auto& controller = model.AddComponent<PlayerController>();
  controller.playerType = PlayerController::PlayerType::Human;
  playerClone = model.handle<engine::GameObject>();
  // CameraController::Start reads the player's scale through this link, so the link has to be in
  // place before that Start runs.
  if (cameraController) cameraController->playerController = controller.handle<PlayerController>();
}

void GameManager::Restart() {
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

void GameManager::InitializeLevel() {
  selectedShark = 2808;
}

void GameManager::ActivateUnderwater() {
  if (underWaterMap) underWaterMap->SetActive(true);
}

void GameManager::ActivateNPCRenderer() {
  if (!NPCContainer) return;
  for (engine::Transform* child : NPCContainer->transform().children())
    if (auto* npc = child->gameObject().GetComponent<NPC>()) npc->UpdateSMR(true);
}

bool GameManager::HasKey() const {
  return humanSpawner && humanSpawner->keyPlaced;
}

// Keeps the controller between calls to save the lookup. The kept one is used only while it is
// alive and still belongs to the current clone; otherwise it is looked up again. The result is
// null when there is no clone or it has no controller.
PlayerController* GameManager::player() const {
  engine::GameObject* clone = playerClone.get();
  if (!clone) return nullptr;
  PlayerController* kept = player_.get();
  if (kept && !kept->pendingDestroy() && &kept->gameObject() == clone) return kept;
  PlayerController* found = clone->GetComponent<PlayerController>();
  player_ = found ? found->handle<PlayerController>() : engine::Handle<PlayerController>();
  return found;
}

// Lists living creatures by score, highest first. Bots go in before the player and the sort is
// stable, so a bot and the player both on 50 leave the bot ahead. A bonus match ranks the player
// alone, and a killed player is absent.
std::vector<PlayerController*> GameManager::RankedCreatures() const {
  std::vector<PlayerController*> out;
  auto add = [&out](PlayerController* c) {
    if (c && !c->isKilled && !c->pendingDestroy()) out.push_back(c);
  };
  if (botManager && gameType == GameType::Regular)
    for (PlayerController* bot : botManager->Bots()) add(bot);
  add(player());
  std::stable_sort(
      out.begin(), out.end(),
      [](const PlayerController* a, const PlayerController* b) { return a->score > b->score; });
  return out;
}

std::vector<BrawlResult::Entry> GameManager::Ranking() const {
  std::vector<BrawlResult::Entry> out;
  for (PlayerController* c : RankedCreatures())
    out.push_back({RankName(*c), c->score, c->level, c->isHuman(), c->handle<PlayerController>()});
  return out;
}

std::string GameManager::RankName(const PlayerController& creature) {
  return creature.isHuman() ? "You" : creature.PlayerName;
}

// Only the first call counts, so a death and the end of the timer cannot both close the match.
void GameManager::GameOver(ResultType resultType) {
  if (isGameOver) return;
  isGameOver = true;
  if (roundTimer) roundTimer->Stop();
  // The report goes out before the counters advance, so the start and end of game 3 both carry the
  // number 3.
  ReportEnd(resultType);
  // The panel type is 2 for a death in either mode, 1 for a bonus match that ends otherwise and 0
  // for a regular one. A death in a bonus match therefore skips the bonus counters and leaves the
  // stored "Bonus" in place.
  int type = 0;
  if (resultType == ResultType::KilledInAction) {
    type = 2;
  } else if (gameType == GameType::Bonus) {
    type = 1;
    if (auto* maps = MapManager::Instance()) maps->SetGameCount();
    UpdateTotalBonusGameCount();
  }
  UpdateTotalGameCount();
  UpdateTotalBrawlGameCount();
  // A stored bonus type lasts for the one match it was meant for.
  if (engine::PlayerPrefs::GetString(kGameTypeKey) == "Bonus" && type != 2)
    engine::PlayerPrefs::SetString(kGameTypeKey, "");

  result_ = {};
  result_.resultType = resultType;
  result_.gameType = gameType;
  result_.panelType = type;
  if (auto* maps = MapManager::Instance()) result_.mapIndex = maps->currentMapIndex;
  // With no player the score and prey count keep the values of the fresh result.
  if (PlayerController* p = player()) {
    result_.score = p->score;
    result_.preyEaten = p->humanKillCount;
  }
  result_.kills = botKills;
  result_.ranking = Ranking();
  // Copied for the same reason as in Raise.
  for (const auto& fn : std::vector<std::function<void(const BrawlResult&)>>(onGameOver))
    fn(result_);
  StartCoroutine(ShowResult());
}

// The result is read from the member after the wait, so it has to stay unchanged until the panel
// has loaded.
engine::Routine GameManager::ShowResult() {
  co_await engine::WaitForSeconds(BrawlTuning::kResultDelay);
  ArenaContext::Current().gamePanel().LoadGameOver(result_);
}

void GameManager::ReportStart() const {
  Tovrik::ModeServices& services = ArenaContext::Current().services();
  services.SendBattleStatus(1, 0, 0, kGameName, gameType);
  const int n = engine::PlayerPrefs::GetInt(kTotalGameCount, 1);
  if (n <= BrawlTuning::kReportActivityMaxGames)
    services.SendUserActivity("BattleStart_" + std::to_string(n));
}

void GameManager::ReportEnd(ResultType resultType) const {
  // Only running out the time is reported as a win, whatever the player's rank; any other result
  // is a loss.
  const bool win = resultType == ResultType::TimeOver;
  Tovrik::ModeServices& services = ArenaContext::Current().services();
  services.SendBattleStatus(0, win ? 1 : 0, win ? 0 : 1, kGameName, gameType);
  const int n = engine::PlayerPrefs::GetInt(kTotalGameCount, 1);
  if (n <= BrawlTuning::kReportActivityMaxGames)
    services.SendUserActivity((win ? "BattleWin_" : "Battleloose_") + std::to_string(n));
}

int GameManager::getBrawlTotalGameCount() {
  return engine::PlayerPrefs::GetInt(kTotalGameCountBrawl, 1);
}

// With nothing stored this gives the starting number, so the first bonus match to be counted
// stores 10991001.
int GameManager::GetTotalBonusGameCount() {
  return engine::PlayerPrefs::GetInt(kTotalBonusGameCount, kBonusGameCountStart);
}

void GameManager::UpdateTotalBonusGameCount() {
  engine::PlayerPrefs::SetInt(kTotalBonusGameCount, GetTotalBonusGameCount() + 1);
}

void GameManager::UpdateTotalBrawlGameCount() {
  engine::PlayerPrefs::SetInt(kTotalGameCountBrawl, getBrawlTotalGameCount() + 1);
}

// A missing count reads as 1, the number of the game being played, so finishing the first match
// stores 2.
void GameManager::UpdateTotalGameCount() {
  engine::PlayerPrefs::SetInt(kTotalGameCount, engine::PlayerPrefs::GetInt(kTotalGameCount, 1) + 1);
}

}  // namespace Tidebrawl
