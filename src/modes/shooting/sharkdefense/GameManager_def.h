#pragma once

#include <functional>
#include <vector>

#include "src/core/Singleton.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace wall_keep {

// The battle's manager: builds the level layout of the stored level (the layouts repeat in a
// cycle), holds the game-over flag every tower and unit reads, and raises the level when the
// victory panel closes.
class GameManager_def : public Singleton::Singleton<GameManager_def> {
 public:
  static constexpr const char* kLevelKey = "current_Level_defense";
  static constexpr int kStarsOnClose = 2;
  using LevelTemplate = std::function<engine::GameObject&()>;

  std::vector<LevelTemplate> levelPrefabList;
  int levelNo = 0;
  bool isGameOver = false;

  static int StoredLevel();

  void Start() override;
  void OnDestroy() override;

 protected:
  void OnAwakeEvent() override;

 private:
  void LoadLvlPrefab();
  void UpdateLevelCount();
  bool subscribed_ = false;
  bool changedPhysics_ = false;
  bool keptKinematicContacts_ = false;
};

}  // namespace wall_keep
