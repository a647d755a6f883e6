#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/sniper/Level.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

// The in-mission HUD: the mission number, the target's round icon and name, the kills over the
// quota, the bullets, the health bar, a pop-up after each hit, "MISSED !" after a miss, and a
// blinking alert with a warning sound while a target attacks. It keeps no game state: the counters
// are the game manager's.
class PanelGame : public engine::Behaviour {
 public:
  static constexpr float kHealthPerFullBar = 5.0f;
  static constexpr float kPopUpSeconds = 1.25f;
  static constexpr float kWarningSeconds = 1.9f;
  static constexpr int kWarningVibrationMs = 200;

  // The HUD template "PanelGame" (inactive until Play shows it).
  static engine::GameObject& Build(engine::Transform* parent);
  // The bar's fill for a health: health / 5, within 0 and 1.
  static float HealthFill(float currentHealth);

  engine::Handle<engine::GameObject> playerHealthBar;
  engine::Handle<engine::Image> imgFill, imgIcon, imgAlert, imgAlertSign;
  engine::Handle<engine::Text> txtTarget, txtTargetText, txtLevelNo, txtKillCount,
      txtBulletQuantity, txtFirePopUp, txtAlertText, txtStaticAlert, txtMissed;
  Level levelInfo;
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

 private:
  engine::Routine HidePopUp();
  engine::Routine HideMissed(float time);
  engine::Routine WarningLoop();
};

}  // namespace Longsight
