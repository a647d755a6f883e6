#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quakestride {

// The level-failed screen: shown when the creature dies on the road; Retry plays the same level
// again, Home goes back to the home screen.
class LevelFailUI : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* canvas);

  void Start() override;
  void OnDestroy() override;
  void Reload();

 private:
  int listener_ = 0;
  bool left_ = false;
};

}  // namespace Quakestride
