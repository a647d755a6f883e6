#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "src/modes/arena/breach/SharkLeap.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Reefgulp {
class FloatingJoystick;
}  // namespace Reefgulp

namespace Maulfin2 {

enum class ScoreType;

// The survival round's shark: it cruises forward on its own, a drag of 150 px or more steers it
// with the floating joystick, and the first touch starts the round. A small fish gives 3 hunger
// back and 1 point, a bird 10 and 2; a bite on a bot shark costs 5 and takes 20 of the bot's 100
// (one bite per contact; the killing bite scores 5 to 8); a jellyfish costs 5 and shocks it.
class PlayerController : public engine::Behaviour {
 public:
  static constexpr float kMaxDragDistance = 150;
  static constexpr float kMinY = -45, kMaxY = 28, kMaxZ = 149;
  static constexpr float kFishFood = 3, kBirdFood = 10, kBiteCost = 5, kStingCost = 5;
  static constexpr float kBiteOnBot = 20;
  static constexpr float kShockSpeed = 0.2f, kShockSeconds = 2.0f;

  float speed = 0.7f;
  float joySpeed = 25;
  float maxDragDistance = kMaxDragDistance;
  float Zmovement = 0, Ymovement = 0;
  engine::Vector2 mouseCurrentPos, mouseStartPos;
  float currentDragDistance = 0;
  bool isDead = false, started = false, canMove = false;
  bool botCanEat = true;
  // The leap at a "Jump" spot: up 12, then a steady sink back under the water. The first leap of
  // the scene makes the beach scream.
  Reefgulp::SharkLeap leap{Reefgulp::SharkLeap::Fall::Steady};
  bool playedAgain = false;
  bool isFlipping = false;  // the turn at a "Wall" runs
  // Switched by the water volume: the bubbles before the lens under water, the island on the
  // horizon at the surface.
  engine::Handle<engine::GameObject> waterBubble, island;
  // The shock's x-ray look: the model and the skeleton flicker, the sparks stay on.
  engine::Handle<engine::GameObject> mainPalyerObj, skeleton, electricFX;
  static constexpr float kFlickerStep = 0.1f;
  static constexpr float kTakeDamageStep = 0.25f;  // the bite's red flashes
  engine::Handle<Reefgulp::FloatingJoystick> fj;
  engine::Handle<engine::GameObject> tutorial, coinBar;
  engine::Handle<engine::Text> coinText;
  engine::Handle<engine::Transform> popParent;
  float count = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void Attack();
  void Die();
  void Electricuted();
  void ResetInput();
  void PlayDefeatFX();

 private:
  void Cruise();
  void Steer();
  void Clamp();
  void BiteBot(engine::Collider& other);
  void Jump();
  void TurnAtWall();
  void AtSurface(bool atSurface);
  void Scored(ScoreType type, engine::GameObject& at);
  engine::Routine Shock();
  int shocks_ = 0;
  float speedBeforeShock_ = 0;
};

}  // namespace Maulfin2
