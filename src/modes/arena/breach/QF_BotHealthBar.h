#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Reefgulp {

// The health bar over a bot shark: 100 at start, a flash per bite, and at 0 the bot's death, once:
// it stops, rolls over, stops biting and colliding, sinks and is gone 2.5 s after the roll.
class QF_BotHealthBar : public engine::Behaviour {
 public:
  static constexpr float kFlashStep = 0.15f;
  static constexpr float kFullHealth = 100.0f;
  static constexpr float kRollSeconds = 0.3f;
  static constexpr float kGoneAfterRoll = 2.5f;
  static constexpr float kHeightOverBot = 4.0f;

  float healthValue = kFullHealth;
  engine::Handle<engine::Image> imgProgress;
  engine::Handle<engine::GameObject> healthbar;
  engine::Handle<engine::GameObject> playerObj;  // the bot
  engine::Handle<engine::GameObject> fill;       // a bar in the sea, scaled to the health left
  engine::Handle<engine::GameObject> indicator;  // the bot's marker on the screen, if any

  void Start() override;
  void LateUpdate() override;
  // `onDiedCallBack` gets the bot when this bite is the one that kills it.
  void TakeDamage(float damageAmount, std::function<void(engine::Transform&)> onDiedCallBack);
  bool dead() const { return dead_; }

 private:
  void Die();
  engine::Routine Sink();
  void ShowFill();
  bool dead_ = false;
};

}  // namespace Reefgulp
