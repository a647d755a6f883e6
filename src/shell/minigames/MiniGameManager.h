#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shell/minigames/MiniGameInfoSO.h"

namespace engine {
class AsyncOperation;
class GameObject;
class Transform;
}  // namespace engine

// The home's mini-game list: every mode as a tile in two rows (trending, creature games) with the
// player's level in the mode and a NEW tag for modes not played yet. Built once per home load;
// the distinct tiles of both rows make the player's total level.
class MiniGameManager : public engine::Behaviour {
 public:
  using InfoPtr = std::shared_ptr<MiniGameInfoSO>;
  using InfoList = std::vector<InfoPtr>;

  static MiniGameManager* Instance();
  // Every distinct tile of both rows after population (empty before).
  static const InfoList& allMiniGameInfoSO();
  static int GetTotalUserLevel();
  // The level a mode's tile shows; 0 (with a log line) for a value outside the enum.
  static int GetLevel(const MiniGameInfoSO& info);
  // The list with its two rows and the shipped tiles (Sniper first in the trending row).
  static engine::GameObject& Build(engine::Transform* parent);
  static InfoList DefaultTrending();
  static InfoList DefaultCreatureGames();
  // Fisher-Yates over entries 1..n-1: the first entry stays first.
  static void ShuffleKeepFirst(InfoList& list);

  InfoList trendingInfoList, dinoGameInfoList;
  engine::Handle<engine::GameObject> trendingGameContent, dinoGameContent;
  // The runner load in progress (FishRun), while the home lives.
  std::shared_ptr<engine::AsyncOperation> runnerLoad;

  void Awake() override;
  // Loads the runner scene in the background, filling the overlay's bar; activation is allowed
  // once progress reaches 0.9.
  void LoadRunnerScene(const std::string& sceneName);

 private:
  void Populate();
  void FillLevels(InfoList& list);
  void CreateTiles(const InfoList& list, engine::GameObject* content);
};
