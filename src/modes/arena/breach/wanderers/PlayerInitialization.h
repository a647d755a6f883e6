#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Maulfin2 {

// Dresses the survival shark as the player's own creature: SetPlayer puts the selected creature's
// model (else the first owned one) into `playerContainer`, at `modelScale`; WeaponSetActive shows
// or hides the model's part named "weapon" (in any case).
class PlayerInitialization : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> playerContainer;
  engine::Handle<engine::GameObject> playerObj, weaponObj;
  int productId = 2808;
  float modelScale = 2;
  // Dressed on the first frame, in the running scene: the model that stood in (hidden then) and
  // what is told of the new one.
  bool dressOnStart = false;
  engine::Handle<engine::GameObject> plainModel;
  std::function<void(engine::GameObject&)> onDressed;

  void Start() override;

  // True when a model was put in; without an owned creature the container keeps what it holds.
  bool SetPlayer();
  void WeaponSetActive(bool active);
};

}  // namespace Maulfin2
