#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// A boat the creatures ram. It moves from the scene start (a small boat forward, a police boat to
// its right), turns at the first wall, and sinks at health 0: a wreck, a splash, two swimmers out
// of a small boat, and the boat gone 3 s later.
class Boat : public engine::Behaviour {
 public:
  enum class BoatType { PoliceBoat = 0, smallBoat = 1 };
  using Spawner = std::function<engine::GameObject&(const engine::Vector3& position)>;

  BoatType boatType = BoatType::smallBoat;
  int boatHealth = 0;
  int smallBoatMaxHealth = 3;
  int PoliceBoatMaxHealth = 4;
  float speed = 6.0f;
  engine::Vector3 direction;
  bool flipped = false;
  bool sinking = false;
  // The life bar: fill and colour (white, yellow at 2, red at 1).
  float lifeBarFill = 1.0f;
  engine::Color lifeBarColor = engine::Color::white();
  // The bar drawn over the boat (on the arena's label canvas).
  engine::Handle<engine::Image> boatLifeBar;
  engine::Handle<engine::GameObject> splashFX;
  engine::Vector3 swimmer1Position{-1.5f, 0, 0}, swimmer2Position{1.5f, 0, 0};  // local
  Spawner wreck, dropSplashFX, swimmer;

  int maxHealth() const;
  void BoatHealth();
  void MoveForword();
  void Flip();
  void Splash();

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine SplashFXRoutine();
  void Sink();
  void ShowLifeBar();
};

}  // namespace Tidebrawl
