#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Maulfin2 {

// Surface prey of the survival round (people in the water, birds): they swim at 5 while the
// round runs and turn back every 2 to 4 s; a shark coming close makes them flee the other way at
// 25 for 2 s.
class botBehave : public engine::Behaviour {
 public:
  enum class botType { male = 0, female = 1, scuba = 2, bird = 3 };
  static constexpr float kSpeed = 5, kPanicSpeed = 25, kPanicSeconds = 2;

  botType type = botType::bird;
  float speed = kSpeed, currentSpeed = kSpeed, panicSpeed = kPanicSpeed;
  engine::Vector3 direction;
  bool panic = false;
  engine::Handle<engine::GameObject> panicUi;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine changeDir();
  engine::Routine PanicTime();
  void Reverse();
};

}  // namespace Maulfin2
