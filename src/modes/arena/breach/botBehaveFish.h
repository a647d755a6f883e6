#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace Reefgulp {
class GameManagerFA;
}

namespace Maulfin2 {

class GameManager;

// A prey fish of the Breach seas: it swims straight on with an up-and-down swing reversed every
// 2 s, while a Breach round runs, and turns back at a wall ("WallMaulfinS"), ready to turn again
// 0.5 s later.
class botBehaveFish : public engine::Behaviour {
 public:
  enum class botType { male = 0, female = 1 };
  static constexpr float kSwingSeconds = 2.0f;
  static constexpr float kWallRearm = 0.5f;

  botType type = botType::male;
  float currentSpeed = 4;
  float speed = 0;
  engine::Vector3 direction;
  float updowSpeed = 1;
  engine::Vector3 directionupDown{0, 1, 0};
  bool dirChangeActive = true;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // A Breach round (evolution or survival) is going on.
  static bool RoundRunning();

 private:
  // The same test through the managers found at the start (a fish asks every frame; the
  // managers live as long as their scene, longer than any fish of it).
  bool Running();
  engine::Routine changeDirupDown();
  engine::Routine TurnBack();
  engine::Handle<Reefgulp::GameManagerFA> evolution_;
  engine::Handle<GameManager> survival_;
  bool looked_ = false;
};

}  // namespace Maulfin2
