#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Reefgulp {

class KillFeed;
class PlayerProgressUI;

// The displays of the player's shark: score pop-ups where something is eaten, the level and kill
// counts, the red flash of a bite, the kill feed and the progress strip with the hearts.
class PlayerUI : public engine::Behaviour {
 public:
  static constexpr float kPopSeconds = 1.5f;

  engine::Handle<engine::Transform> popParent;  // the HUD canvas the pop-ups go on
  engine::Handle<PlayerProgressUI> progressUI;
  engine::Handle<KillFeed> killFeed;
  engine::Handle<engine::Text> levelTxt, killCountTxt;
  engine::Handle<engine::Image> hitImage, scratchImage;

  // A pop-up text over a point of the sea, for 1.5 s.
  void PopScoreText(const engine::Vector3& pos, const std::string& text, engine::Color color);
  void UpdateKillFeed(const std::string& killer, const std::string& killed);
  void UpdateKillTxt(int killCount);
  void UpdateLevelTxt(int level);
  void DamageUI();
  void UpdateHealthBar(int health, int maxHealth);
  void HideProgress();

 private:
  engine::Routine Flash();
};

}  // namespace Reefgulp
