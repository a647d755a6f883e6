#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/sniper/PlayerHealth.h"
#include "src/modes/shooting/sniper/ScopeHold.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class DBProductInfo;

namespace Longsight {

// The Sniper's player: the lookout that turns with the finger, looks through the scope and fires
// one shot at a time; its creature stands at the lookout and is the gun. The targets' bullets hurt
// it; health 0 fails the attempt.
class PlayerController : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr float scopedInFOV = 15;
  static constexpr float scopedInZoomedFOV = 33;
  static constexpr float normalFOV = 60;

  ObjectRef mainCamera;    // the aiming camera, a child of the lookout
  ObjectRef playerCamera;  // hidden while the scope is up
  ObjectRef playerHolder;  // parent of the creature model
  ObjectRef playerGameobject;
  engine::Handle<engine::Transform> firePoint;
  std::shared_ptr<DBProductInfo> productInfo;
  bool nvIsOnSettings = true;

  void Start() override;

  // Puts the player's creature at the lookout (a trial creature for a trial's two loads).
  void LoadPlayer();
  // The creature the next load stands at the lookout, and the trial keys it moves on.
  static int TakeLoadedCreatureId(bool& trialLoad);

  float health() const { return health_.health(); }
  PlayerHealth& playerHealth() { return health_; }
  const ScopeHold& scope() const { return scope_; }
  ScopeHold& scope() { return scope_; }

 private:
  PlayerHealth health_;
  ScopeHold scope_;
};

}  // namespace Longsight
