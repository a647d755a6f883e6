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

// A sea mine: a shot (the Sniper) or the helper submarine's drop (the Submarine) sets it off, and
// its blast throws the creatures near it away and kills them. The mode that places it may pick the
// blast's template and react to a shot's detonation through the two hooks.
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
  // Picks one of `count` explosion templates (0 to count - 1); unset, the first.
  std::function<int(int count)> pickExplosion;
  // Runs after a shot's detonation has set off the blast.
  std::function<void()> onDetonated;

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
