#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace Tidebrawl {

// A bot's eating and dying looks: a fish touching the bot sets its animator's "isEating" for half
// a second; Died() sets "isDied".
class BotShark : public engine::Behaviour {
 public:
  static constexpr float kEatingSeconds = 0.5f;

  engine::Handle<engine::Animator> botSharkAnim;

  void Died();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Eat();
};

}  // namespace Tidebrawl
