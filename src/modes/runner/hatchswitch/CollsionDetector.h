#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class Collider;
class Text;
}  // namespace engine

namespace Beatlaw {

// Which food a hero eats: the first hero birds, the second dinos.
enum class eType { Hero1 = 0, Hero2 = 1 };

// One hero's contacts and growth: it eats its kind of food and picks up gems; every eat raises
// its level; every fifth eat grows its model, every tenth grows it again and speeds the run up;
// lava (second hero only) and spikes kill it.
class CollsionDetector : public engine::Behaviour {
 public:
  static constexpr float kTenthGrowth = 0.3f;
  static constexpr float kTenthSpeedUp = 0.25f;
  static constexpr float kPulse = 0.15f;

  eType Type = eType::Hero1;
  float ScaleAmmount = 0.3f;
  int CollectableCount = 0;
  // The model that grows (its animator plays the eat and death moves) and, below it, what pulses.
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Transform> growth;
  engine::Handle<engine::Transform> pulse;
  // The spot effect where a charge beats a tank: made there, gone after a second.
  std::function<engine::GameObject&(engine::Transform* parent)> HitVFXDino;
  engine::Handle<engine::GameObject> EvolveVFX;
  engine::Handle<engine::Text> LevelText;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void ColleactableIncreae(int ammount);
  // Grows the model by `ammount` when the level is a multiple of 5 (above 1).
  void Scale(float ammount);
  void TextureUpdate();
  void ScaleNormal(float ammount);
  void SpeedUp(float ammount);
  void UiScale();
  void PlayColleactableSound() {}
  // The hero's death: its death move and the level again.
  void Die();
  // The growth the model is heading for (the end of its last growth tween).
  float targetScale() const { return targetScale_; }
  void PlayAttack();

 private:
  void Grow(float ammount, float seconds);
  bool Eats(const engine::GameObject& food) const;
  float targetScale_ = 1;
  float pulseRest_ = 1;
};

}  // namespace Beatlaw
