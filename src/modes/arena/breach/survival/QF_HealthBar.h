#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Maulfin2 {

// The survival shark's hunger bar: it drains 0.5 a second from the round's start, food refills it
// and bites and stings empty it, and the round ends (once) when it runs out. Below 30 % a starve
// warning shows.
class QF_HealthBar : public engine::Behaviour {
 public:
  static constexpr float kStarveFill = 0.3f;

  static QF_HealthBar* Instance();

  int minimum = 0, maximum = 100;
  float current = 100;
  float healthLoseRate = 0.5f;
  bool isDead = false, activateHealth = false;
  engine::Handle<engine::Image> mask;
  engine::Handle<engine::GameObject> starveImage;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void Heal(float amount);
  void Damage(float amount);
  float GetCurrentFill() const;

 private:
  void Died();
  void ShowFill();
};

}  // namespace Maulfin2
