/*
 * Fills the home's two rows of mode tiles and keeps a process-wide list of their infos for the
 * static level queries. Build assembles the inactive object, gives it both info lists and both
 * content objects, then activates it, and Awake runs Populate. Populate reads the saved levels
 * into the infos, shuffles each row, creates the tiles and last publishes the distinct infos,
 * which GetTotalUserLevel sums. LoadRunnerScene is a separate path that loads a scene behind the
 * home's loading overlay.
 */
#include "src/shell/minigames/MiniGameManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/minigames/MiniGameItem.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/settings/PanelHomeHelper.h"

namespace {
// Held apart from the manager, so allMiniGameInfoSO and GetTotalUserLevel work without an
// instance.
struct Shared {
  MiniGameManager::InfoList all;
};
Shared& State() {
  return core::ProcessSingleton<Shared>::Get();
}

constexpr float kTileWidth = 196.0f;
constexpr float kTileGap = 10.0f;
constexpr float kActivationProgress = 0.9f;

// The level is not set here; FillLevels writes it before the tiles are made.
MiniGameManager::InfoPtr Tile(GameName name, const char* scene) {
  auto info = std::make_shared<MiniGameInfoSO>();
  info->gameName = name;
  info->sceneName = scene;
  info->spriteGameIcon = "Images/MiniGame/" + GameNames::ToString(name);
  info->hasLevel = true;
  return info;
}

// A mode with no saved value reads as 0.
int Pref(const char* key) {
  return engine::PlayerPrefs::GetInt(key, 0);
}
}  // namespace

MiniGameManager* MiniGameManager::Instance() {
  return core::SceneInstance<MiniGameManager>::Get();
}

const MiniGameManager::InfoList& MiniGameManager::allMiniGameInfoSO() {
  return State().all;
}

// The sum uses the levels stored by the last Populate, not fresh preferences, and is 0 while the
// list is empty.
int MiniGameManager::GetTotalUserLevel() {
  int total = 0;
  for (const auto& info : State().all)
    if (info->hasLevel) total += info->gameLevel;
  return total;
}

int MiniGameManager::GetLevel(const MiniGameInfoSO& info) {
  switch (info.gameName) {
    case GameName::Sniper:
      return Pref("LSLevel");  // Longsight.LevelManager.GetSniperLevelCount
    // The shown level is one below a positive saved value: a saved 5 gives 4, while 0 stays 0
    // instead of becoming -1.
    case GameName::Brawl: {
      const int v = Pref(Constants::levelUnderWater);
      return v > 0 ? v - 1 : v;
    }
    case GameName::Breach:
      return Pref(Constants::gamePlayCounterGillstorm);
    case GameName::Submarine:
      return Pref("SubmarineLevel");
    case GameName::FishRun:
      return Pref("current_scene");
    case GameName::FishCount:
      return Pref("current_Level_Tallyhorde");
    case GameName::SharkDefense:
      return Pref("current_Level_defense");
    case GameName::BrawlShoot:
      return Pref(Constants::BrawlShooterLevelCountKey);
  }
  spdlog::error("[minigames] tile of unknown mode {}; level 0", static_cast<int>(info.gameName));
  return 0;
}

// Sniper has to be the first entry, because ShuffleKeepFirst pins whatever stands at index 0.
MiniGameManager::InfoList MiniGameManager::DefaultTrending() {
  return {Tile(GameName::Sniper, "Longsight"), Tile(GameName::Brawl, "RPGScene_Portrait"),
          Tile(GameName::Breach, "ReefgulpIO")};
}

MiniGameManager::InfoList MiniGameManager::DefaultCreatureGames() {
  return {Tile(GameName::Submarine, "103"), Tile(GameName::FishRun, "Quakestride"),
          Tile(GameName::FishCount, "Tallyhorde"), Tile(GameName::SharkDefense, "Wall_Keep"),
          Tile(GameName::BrawlShoot, "Stillfire")};
}

engine::GameObject& MiniGameManager::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("MiniGameList", parent, {0, -680}, {1080, 460});
  root.SetActive(false);  // wakes once its rows are set
  auto& manager = root.AddComponent<MiniGameManager>();
  manager.trendingInfoList = DefaultTrending();
  manager.dinoGameInfoList = DefaultCreatureGames();
  ShellUi::AddImage(root, engine::Color{0.02f, 0.1f, 0.2f, 0.55f}).setRaycastTarget(false);
  manager.trendingGameContent =
      ShellUi::Rect("TrendingContent", &root.transform(), {0, 110}, {1080, 200})
          .handle<engine::GameObject>();
  manager.dinoGameContent =
      ShellUi::Rect("DinoGameContent", &root.transform(), {0, -110}, {1080, 200})
          .handle<engine::GameObject>();
  // Activation comes last because Populate needs both lists and both content handles; a null
  // content handle would leave its row without tiles.
  root.SetActive(true);
  return root;
}

void MiniGameManager::Awake() {
  // A second manager leaves before Populate, so it neither creates tiles nor replaces the
  // published list.
  if (!core::SceneInstance<MiniGameManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Populate();
}

void MiniGameManager::ShuffleKeepFirst(InfoList& list) {
  auto& random = engine::Process::Current().random();
  for (int n = static_cast<int>(list.size()) - 1; n >= 2; --n) {
    // This relies on Range leaving out its upper bound, which keeps 1 + j within 1..n. With four
    // entries n is 3 and then 2, so index 0 is never touched; lists of up to two entries stay as
    // they are.
    const int j = random.Range(0, n);
    std::swap(list[static_cast<std::size_t>(1 + j)], list[static_cast<std::size_t>(n)]);
  }
}

void MiniGameManager::FillLevels(InfoList& list) {
  for (auto& info : list)
    if (info->hasLevel) info->gameLevel = GetLevel(*info);
}

// Levels are filled before the tiles are created, so Init receives infos that already carry them.
// The creature row is shuffled whole, unlike the trending row.
void MiniGameManager::Populate() {
  FillLevels(trendingInfoList);
  ShuffleKeepFirst(trendingInfoList);
  CreateTiles(trendingInfoList, trendingGameContent.get());
  FillLevels(dinoGameInfoList);
  std::shuffle(dinoGameInfoList.begin(), dinoGameInfoList.end(),
               engine::Process::Current().random().Generator());
  CreateTiles(dinoGameInfoList, dinoGameContent.get());
  InfoList all;
  // Duplicates are found by pointer, not by mode: an info object shared by both rows counts once,
  // but two separate infos of the same mode would both add to the total.
  for (const auto* row : {&trendingInfoList, &dinoGameInfoList})
    for (const auto& info : *row)
      if (std::find(all.begin(), all.end(), info) == all.end()) all.push_back(info);
  State().all = std::move(all);
}

void MiniGameManager::CreateTiles(const InfoList& list, engine::GameObject* content) {
  if (!content) return;
  // Centres the row on its content: three tiles are 3 * 206 - 10 = 608 wide, so their centres lie
  // at -206, 0 and 206. Five tiles take 1020 of the 1080 units.
  const float width = static_cast<float>(list.size()) * (kTileWidth + kTileGap) - kTileGap;
  float x = -width / 2 + kTileWidth / 2;
  for (const auto& info : list) {
    engine::GameObject& tile =
        MiniGameItem::Build(&content->transform(), GameNames::ToString(info->gameName));
    engine::RectTransform::Of(tile).setAnchoredPosition({x, 0});
    if (auto* item = tile.GetComponent<MiniGameItem>()) item->Init(info, *this);
    x += kTileWidth + kTileGap;
  }
}

void MiniGameManager::LoadRunnerScene(const std::string& sceneName) {
  PanelHomeHelper* overlay = PanelHomeHelper::Instance();
  if (overlay && overlay->fishRunLoading) overlay->fishRunLoading->SetActive(true);
  runnerLoad = ModeLauncher::Current().LoadModeSceneAsync(sceneName);
  if (!runnerLoad) return;
  // Activation is held back until the coroutine below has seen enough progress.
  runnerLoad->allowSceneActivation = false;
  // The operation is passed as a parameter rather than captured, so the coroutine keeps its own
  // reference after the temporary lambda is gone.
  StartCoroutine([](std::shared_ptr<engine::AsyncOperation> op) -> engine::Routine {
    while (!op->isDone()) {
      // The overlay is looked up again on each pass, since it may be gone while the load is still
      // running.
      if (PanelHomeHelper* helper = PanelHomeHelper::Instance())
        if (auto* fill = helper->fillImage.get()) fill->setFillAmount(op->progress());
      if (op->progress() >= kActivationProgress) op->allowSceneActivation = true;
      co_await engine::NextFrame();
    }
  }(runnerLoad));
}
