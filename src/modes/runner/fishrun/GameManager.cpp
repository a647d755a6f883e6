/*
 * Runs one play of the runner scene, from building it to loading the next level. Start reads the
 * stored level index, spawns the selected creature, builds the level template and only then looks
 * up the boss and the path, because both come with the built level. After that, other behaviours
 * call the small methods here, which invoke events that their listeners react to, while private
 * flags keep start, end, fail and load from taking effect twice. The level index passes from one
 * run to the next through the preferences: AdvanceLevel writes it and the next Start reads it.
 */
#include "src/modes/runner/fishrun/GameManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/PathCreator.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/fishrun/Collsion.h"
#include "src/modes/runner/fishrun/LevelDetails.h"
#include "src/modes/runner/fishrun/LevelPrefabManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/modes/runner/shared/PathFollower.h"

namespace Quakestride {

namespace {

// Colours a number outside 1 to 7, including the default 0, with the normal sky.
engine::Color SkyColor(int sky) {
  switch (sky) {
    case 1:
      return engine::Color::FromRGBA8(12, 18, 48);  // night
    case 2:
      return engine::Color::FromRGBA8(235, 140, 70);  // orange
    case 3:
      return engine::Color::FromRGBA8(90, 160, 90);  // green
    case 4:
      return engine::Color::FromRGBA8(120, 190, 150);  // sky green
    case 5:
      return engine::Color::FromRGBA8(80, 150, 230);  // sky blue
    case 6:
      return engine::Color::FromRGBA8(150, 120, 200);  // gradient
    case 7:
      return engine::Color::FromRGBA8(10, 60, 110);  // under water
    default:
      return engine::Color::FromRGBA8(120, 180, 230);
  }
}

}  // namespace

GameManager* GameManager::Instance() {
  return core::SceneInstance<GameManager>::Get();
}

// The path pointer is null when FindPath found none, even while the second value is true, so a
// reader has to test both.
RunState GameManager::FollowerState() {
  GameManager* manager = Instance();
  if (!manager) return {};
  return {manager->path.get(), manager->StartGame && !manager->GameOver};
}

// With 5 templates, 3 gives 4, while 4 gives 2, so a wrapped player does not see indices 0 and 1
// again.
int GameManager::NextLevelIndex(int current, int templates) {
  return current + 1 < templates ? current + 1 : 2;
}

int GameManager::GetCurrentLevel() {
  return engine::PlayerPrefs::GetInt(LevelPrefabManager::kLevelKey, 0);
}

void GameManager::Awake() {
  // The first manager keeps the instance; a later one destroys its own object and returns before
  // doing anything else.
  if (!core::SceneInstance<GameManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  fogOn = true;
}

void GameManager::OnDestroy() {
  core::SceneInstance<GameManager>::Clear(*this);
}

void GameManager::Start() {
  // NextLevelLoad only invokes the event, so this handler is what makes it load the scene.
  OnNextLevelLoad.Add([this] { LoadNextLevel(); });
  currentLevel = GetCurrentLevel();
  PlayerSpawner();
  LoadLvlPrefab();
  FindBoss();
  // This must follow LoadLvlPrefab, which creates the "pathWAY" object, and precede PlaceNow,
  // since the follower gets its road from FollowerState.
  FindPath();
  if (p) p->PlaceNow();
  OnNewHandSelectEvent.Add([this] { PlayerSpawner(); });
  OnLevelEndEvent.Add([this] { RequestAppRate(); });
  OnLevelEndEvent.Add([this] { SendEvent(); });
}

// Listeners of the start event run while StartGame is still false; the flag and the follower are
// switched on only after them. A second call returns at once and so fires no second event.
void GameManager::StartIt() {
  if (StartGame) return;
  OnGameStartEvent.Invoke();
  if (UiManager* ui = UiManager::Instance()) ui->ShowRunning();
  UiButtonsSetActive(false);
  StartGame = true;
  if (p) p->setEnabled(true);
  // The key is stored at the first start whether or not services are present, so this block runs
  // once for as long as the preferences are kept.
  if (engine::PlayerPrefs::GetInt(kPlayedKey, 0) == 0) {
    engine::PlayerPrefs::SetInt(kPlayedKey, 1);
    if (RunnerContext::Current().HasServices())
      RunnerContext::Current().services().SendProgressionOnce("first_battle_start");
  }
}

void GameManager::FightStart() {
  OnGFightStartEvent.Invoke();
}

void GameManager::GameEndUi() {
  // The flag is set before the event is invoked, so a listener that calls back into an end or a
  // fail is ignored. GameOver blocks LevelFail but not this method.
  if (ended_ || failed_) return;
  ended_ = true;
  OnLevelEndEvent.Invoke();
}

void GameManager::NextLevelLoad() {
  OnNextLevelLoad.Invoke();
}

void GameManager::LevelFail() {
  if (ended_ || failed_ || GameOver) return;
  failed_ = true;
  OnLevelFailEvent.Invoke();
}

void GameManager::SpawnNewHand() {
  OnNewHandSelectEvent.Invoke();
}

void GameManager::EatHuman() {
  OnHumanEat.Invoke();
}

void GameManager::UnderWaterEffect() {
  OnUnderWater.Invoke();
}

void GameManager::UiButtonsSetActive(bool active) {
  if (UiManager* ui = UiManager::Instance()) ui->SideButtonsSetActive(active);
}

// Falls back to the first creature when the stored id is not in the catalogue. The pointer refers
// into Hands and is valid only until that vector changes.
const HandItem* GameManager::GetSelectedHand() const {
  if (Hands.empty()) return nullptr;
  const int selected = ShopDataManager::GetSelectedItemId();
  for (const auto& hand : Hands)
    if (hand.itemId == selected) return &hand;
  return &Hands.front();
}

// Swaps creatures through _spawnHands, which holds one id between calls. With 3 running and 5
// selected the list becomes 3, 5; the old creature is destroyed and the front erased, leaving 5.
void GameManager::PlayerSpawner() {
  const HandItem* hand = GetSelectedHand();
  if (!hand || !hand->itemPrefab) {
    spdlog::error("[runner] the creature catalogue is empty; no creature is spawned");
    return;
  }
  if (std::find(_spawnHands.begin(), _spawnHands.end(), hand->itemId) != _spawnHands.end())
    return;  // the running creature was selected again: it stays
  engine::GameObject& creature = hand->itemPrefab(nullptr);
  creature.transform().setPosition(transform().position());
  _spawnHands.push_back(hand->itemId);
  // The old creature is searched for while the new one still has no parent, so the search below
  // the follower cannot find the new one.
  if (_spawnHands.size() >= 2) {
    if (p)
      if (auto* old = p->gameObject().GetComponentInChildren<Collsion>(true))
        engine::GameObject::Destroy(old->gameObject());
    _spawnHands.erase(_spawnHands.begin());
  }
  engine::Transform* parent = MainParent ? MainParent.get() : nullptr;
  creature.transform().SetParent(parent, false);
  // The local pose is reset after parenting so that the creature sits exactly on MainParent,
  // whatever pose its template gave it.
  creature.transform().setLocalPosition({0, 0, 0});
  creature.transform().setLocalRotation(engine::Quaternion::identity());
  creature.transform().setLocalScale({1, 1, 1});
  player_ = creature.handle<engine::GameObject>();
}

// The names are passed in the order of LevelPrefabs, so the returned index can be used on that
// vector directly. A negative index or an empty factory leaves the scene without a level.
void GameManager::LoadLvlPrefab() {
  std::vector<std::string> names;
  names.reserve(LevelPrefabs.size());
  for (const auto& level : LevelPrefabs) names.push_back(level.name);
  const int index = LevelPrefabManager::Instance().GetCurrentLevelPrefab(names);
  if (index < 0 || !LevelPrefabs[static_cast<std::size_t>(index)].build) {
    spdlog::error("[runner] the scene holds no level template");
    return;
  }
  engine::GameObject& level = LevelPrefabs[static_cast<std::size_t>(index)].build(nullptr);
  currentLvlPrefab = level.handle<engine::GameObject>();
  SetLevelDetails(level);
}

void GameManager::SetLevelDetails(engine::GameObject& level) {
  // A level without details keeps the camera and the fog as they were.
  auto* details = level.GetComponent<LevelDetails>();
  if (!details) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera) camera->backgroundColor = SkyColor(details->sky);
  // Only looks 1, 2 and 5 turn the fog on; 0, 3, 4 and unknown numbers turn it off.
  switch (details->fogColor) {
    case 1:
    case 2:
    case 5:
      fogOn = true;
      break;
    default:
      fogOn = false;
      break;
  }
  if (camera) {
    engine::Transform& t = camera->transform();
    if (details->cam == 1) {
      t.setLocalPosition({-12.7f, 7.52f, 0.3f});
      t.setLocalEulerAngles({15.9f, 90, 0});
    } else if (details->cam == 2) {
      t.setLocalPosition({-12.7f, 13.78f, 0});
      t.setLocalEulerAngles({30, 90, 0});
    }
  }
  fogDensity = 0.02f;
}

void GameManager::FindBoss() {
  if (engine::GameObject* boss = engine::GameObject::FindWithTag("Boss"))
    Boss = boss->handle<engine::GameObject>();
}

void GameManager::FindPath() {
  // A path that is already set wins over the search by name.
  if (path) return;
  engine::GameObject* holder = engine::GameObject::Find("pathWAY");
  if (!holder) {
    spdlog::error("[runner] the level has no path \"pathWAY\"");
    return;
  }
  if (auto* creator = holder->GetComponent<engine::PathCreator>())
    path = creator->handle<engine::PathCreator>();
}

void GameManager::LoadNextLevel() {
  if (loading_) return;
  loading_ = true;
  // The index has to be stored before the load, because the new scene's manager reads it in Start.
  AdvanceLevel();
  spdlog::info("[runner] load");
  engine::Process::Current().scenes().LoadScene(kSceneName);
}

void GameManager::AdvanceLevel() {
  if (advanced_) return;
  advanced_ = true;
  // The step is taken from currentLevel, which was read in Start, and not from the preference.
  const int next = NextLevelIndex(currentLevel, static_cast<int>(LevelPrefabs.size()));
  engine::PlayerPrefs::SetInt(LevelPrefabManager::kLevelKey, next);
  spdlog::info("[runner] {}", next == currentLevel + 1 ? "next" : "Reload");
}

void GameManager::RequestAppRate() {
  if (RunnerContext::Current().HasServices())
    RunnerContext::Current().fishRunServices().RateGameIfEligible(currentLevel);
}

void GameManager::SendEvent() {
  // The count starts at 1, so the first finished battle sends "battle_complete_1" and stores 2.
  // The counter keeps rising after 30, but nothing more is sent.
  const int n = engine::PlayerPrefs::GetInt(kBattleCountKey, 1);
  engine::PlayerPrefs::SetInt(kBattleCountKey, n + 1);
  if (n > kLastCountedBattle || !RunnerContext::Current().HasServices()) return;
  const std::string name = "battle_complete_" + std::to_string(n);
  auto& services = RunnerContext::Current().services();
  services.SendProgressionOnce(name);
  services.LogAnalyticsEvent(name);
}

}  // namespace Quakestride
