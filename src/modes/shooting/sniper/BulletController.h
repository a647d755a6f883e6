#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// A bullet in flight: its parts spin about its forward axis, and a hitting shot of the player is
// seen from the bullet, through a follow camera behind it or a track camera beside its path that
// keeps looking at it.
class BulletController : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  std::vector<ObjectRef> bullet;  // parts that spin
  ObjectRef _cameraOLD;           // the follow camera
  ObjectRef _camera2New;          // the track camera
  ObjectRef _cameraHolder, _cartHolder;
  bool bullettime = false;
  float rotationSpeed = 720;
  float cartSpeed = 8;
  float chance = 0.5f;
  bool ShotMissed = false;

  // A bullet of that colour with both camera rigs under parent (null: the scene root).
  static engine::GameObject& Build(engine::Transform* parent, engine::Color color);
  // The colour of a weapon's bullets ("101" sniper ... "105" missile).
  static engine::Color ColourOf(const std::string& weaponId);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void ShakeCam();
};

}  // namespace Longsight
