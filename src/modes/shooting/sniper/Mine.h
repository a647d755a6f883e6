#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// A sea mine of a Sniper mission: a shot sets it off, and its blast throws the creatures near it
// away and kills them.
class Mine : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;
  using ObjectRef = engine::Handle<engine::GameObject>;

  std::vector<Template> explosionPrefab;
  ObjectRef Model;
  ObjectRef nukeBarrelExp;
  float timeToDetonate = 6;
  ObjectRef radius;
  bool detonated = false;

  // A spiked mine on a chain, with its blast, under the parent (null: the scene root).
  static engine::GameObject& Build(engine::Transform* parent);

  void Detonate(bool snipingmode);
  void Blast();
  void EnableRadius();
  void Done();
  void LateDetonation();

 private:
  void SpawnExplosion(float delay, const engine::Vector3& euler);
};

}  // namespace Longsight
