#pragma once

namespace Longsight {

// What a Sniper target's alert and attack routines do to the scene: its label, the HUD, its turn
// towards the lookout and its shots. The target behaviour of the scene implements it; the rule
// state (AnimalState) only decides when.
class TargetReactions {
 public:
  virtual ~TargetReactions() = default;
  // The HUD's "missed" text, once per target and miss.
  virtual void ShowMissed() = 0;
  // Turns the target to face the player's lookout over `seconds`.
  virtual void LookAtLookout(float seconds) = 0;
  // The alert icon of the target's label.
  virtual void AlertSwitch(bool on) = 0;
  // The HUD's blinking "ALERT" with its warning sound.
  virtual void ActiveAlert() = 0;
  // The warning text of the target's label.
  virtual void WarningText(bool shown) = 0;
  // Fires one bullet at the lookout; it hurts the player by 1 when it arrives, 1.1 s later.
  virtual void ShootAtPlayer() = 0;
};

}  // namespace Longsight
