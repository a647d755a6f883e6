#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// Places the arena's prey (150, no respawn) and the board key around its own position on the
// scene's first frame; the key shows at the match start.
class HumanSpawner : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  std::vector<Template> templates;
  engine::Handle<engine::GameObject> NPCContainer;
  int minRange = 0;
  int maxRange = 5;
  float minValue = -70.0f;
  float maxValue = 70.0f;
  int DesiredFishAmount = 150;
  engine::Handle<engine::GameObject> key;
  // Whether this match has a key lying in the arena (the HUD shows its key bar then).
  bool keyPlaced = false;

  void InitSpawner();
  engine::GameObject* Spawn(const Template& prey);
  void SpawnKey();
  void OnGameStart();

  void Start() override;
};

}  // namespace Tidebrawl
