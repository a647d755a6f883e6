#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshView;
class Transform;
}  // namespace engine

namespace Dunetrail {

class Player;

// The enemy's driver: every 3 to 5 s it swerves (60 %) or rams the player's vehicle (40 %); a
// ram hits 2.125 s after it begins. Its parts break away one by one as the gun wears it down.
class BotController : public engine::Behaviour {
 public:
  static constexpr float kSwerveChance = 0.6f;
  static constexpr float kRamImpact = 2.125f;

  std::vector<engine::Handle<engine::MeshView>> meshRenderers;
  std::vector<engine::Color> materials;
  std::vector<engine::Handle<engine::Transform>> crumbleBodyParts;

  void Initialize();
  // A ram at once (the B key does it too).
  void Bump();
  void SpeedUp();
  Player* botPlayer() const;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Behave();
  void Impact();

  engine::Handle<Player> botPlayer_;
  engine::Tween ramMove_;
  bool initialized_ = false;
};

}  // namespace Dunetrail
