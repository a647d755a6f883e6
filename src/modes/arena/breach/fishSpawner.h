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

namespace Maulfin2 {

// Brings a group of prey every 3 s, of a template and at a point drawn at random, while a Breach
// round runs; with no round running it brings one group and stops.
class fishSpawner : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;
  static constexpr float kEverySeconds = 3.0f;

  std::vector<Template> fishChunk;
  std::vector<engine::Vector3> positions;
  engine::Handle<engine::Transform> parent;

  void Start() override;
  int groups() const { return groups_; }

 private:
  engine::Routine Spawn();
  int groups_ = 0;
};

}  // namespace Maulfin2
