#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The village's buttons on the home screen (the Home behaviour): the campaign map, the team, the
// map hub, the fight of the current campaign battle, the farm and land shops and the market. They
// show while the hub shows its play buttons and hide with them (during a round in the home scene).
class VillageButtons : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> bar;

  static void Build(engine::Scene& scene);
  void LateUpdate() override;
};
