/*
 * Turns the stored level number into a built layout when the manager awakes, and stores the next
 * number when the level-complete listener fires. The kinematic contact setting of the shared
 * physics world is changed for the battle and put back on destroy.
 */
#include "src/modes/shooting/sharkdefense/GameManager_def.h"

#include <spdlog/spdlog.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/reward/LevelCompleteListener.h"

namespace wall_keep {

int GameManager_def::StoredLevel() {
  return engine::PlayerPrefs::GetInt(kLevelKey, 0);
}

void GameManager_def::OnAwakeEvent() {
  // The units are kinematic bodies moved by the battle; their meetings are contacts all the same.
  auto& physics = engine::PhysicsWorld::Current();
  keptKinematicContacts_ = physics.kinematicContactEvents();
  physics.setKinematicContactEvents(true);
  changedPhysics_ = true;
  LoadLvlPrefab();
}

void GameManager_def::LoadLvlPrefab() {
  levelNo = StoredLevel();
  if (levelPrefabList.empty()) {
    spdlog::error("[defense] the battle has no level layouts; nothing is built");
    return;
  }
  const int count = static_cast<int>(levelPrefabList.size());
  // The second remainder keeps the index in range for a negative level too: with 4 layouts, level
  // 6 gives 2 and level -1 gives (-1 + 4) % 4 = 3.
  const int index = ((levelNo % count) + count) % count;
  levelPrefabList[static_cast<std::size_t>(index)]();
}

void GameManager_def::Start() {
  LevelCompleteListener::Add(this, [self = handle<GameManager_def>()] {
    if (GameManager_def* manager = self.get()) manager->UpdateLevelCount();
  });
  subscribed_ = true;
}

void GameManager_def::OnDestroy() {
  if (subscribed_) LevelCompleteListener::Remove(this);
  if (changedPhysics_ && engine::Process::Running())
    engine::PhysicsWorld::Current().setKinematicContactEvents(keptKinematicContacts_);
}

void GameManager_def::UpdateLevelCount() {
  // levelNo itself stays as it was read at awake, so the next layout appears only when the scene
  // is built again.
  engine::PlayerPrefs::SetInt(kLevelKey, levelNo + 1);
  PanelFreePass::SetStarCount(PanelFreePass::StarCount() + kStarsOnClose);
}

}  // namespace wall_keep
