#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quakestride {

// The level-complete screen: hidden until the level ends, then shown with the paid reward
// (EndSceneUI); Next plays the next level, Home goes back to the home screen.
class FightCompleteUi : public engine::Behaviour {
 public:
  static constexpr int kUnlockFromLevel = 1;

  static engine::GameObject& Build(engine::Transform* canvas);

  void Start() override;
  void OnDestroy() override;
  void Show();
  // The next-level button: the game manager's next-level event.
  void LoadLevel();

 private:
  int listener_ = 0;
  bool left_ = false;
};

}  // namespace Quakestride
