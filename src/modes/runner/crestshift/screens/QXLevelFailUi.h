#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quakestride {

// The fail panel: shown when the level fails; retry plays the same level again.
class QXLevelFailUi : public engine::Behaviour {
 public:
  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void OnDestroy() override;
  void EnableUi();
  void Reset();

 private:
  int listener_ = 0;
  bool left_ = false;
};

}  // namespace Quakestride
