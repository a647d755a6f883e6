#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/brawl/BotFX.h"

namespace engine {
class GameObject;
}

namespace Tidebrawl {

class PlayerController;

// The arena's effect pool: a few inactive objects per effect type (0 the rising death effect,
// 1 the magic circle) and the leader's crown. The crown sits on a creature's visual; when that
// creature dies or leaves the scene the crown is taken back (or made again), so it never hangs on
// a creature that is gone.
class FXObjectPooler : public engine::Behaviour {
 public:
  static FXObjectPooler* Instance();
  static FXObjectPooler* SharedManager() { return Instance(); }

  std::vector<BotFX> BotFxList;
  engine::Handle<engine::GameObject> crown;

  // The first inactive object of the type, or null when all are in use (or the type is unknown).
  engine::GameObject* GetPooledObject(int type) const;
  // Puts a pooled object of the type back under the pool (nothing in the arena calls it).
  void ReturnToPool(int type, engine::GameObject& object);
  // Puts the crown over the creature (null or a dead creature: the crown is hidden).
  void SetCrownPosition(PlayerController* player);
  // The creature wearing the crown, or null.
  PlayerController* crownCarrier() const;
  // The crown's local height over its carrier's visual for a creature scale and visual height.
  static float CrownHeight(float visualWorldHeight, float scale);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::GameObject& MakeCrown();
  void Park();
  engine::Handle<PlayerController> carrier_;
  bool hasCarrier_ = false;
};

}  // namespace Tidebrawl
