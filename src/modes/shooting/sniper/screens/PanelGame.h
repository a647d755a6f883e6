#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Longsight {

// The in-mission HUD: mission number, kills over the quota, bullets, the health bar, the hit
// pop-up, the missed text and the blinking alert.
class PanelGame : public engine::Behaviour {
 public:
  // True while the warning loop should go on.
  bool alertSound = false;

  void InitPanelGame();
  void UpdateLevel();
  void UpdateKillCount();
  void UpdateHealthBar(float currentHealth);
  void UpdateBulletQuantity();
  void ShowTextFirePopUp(const std::string& text);
  void ShowMissed(float time);
  void ActiveAlert();
};

}  // namespace Longsight
