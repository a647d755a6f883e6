#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Dunetrail {

// The chase's screen effects: speed lines, the boost warp and the level-complete burst.
class FxManager : public engine::Behaviour {
 public:
  static FxManager* Instance();

  engine::Handle<engine::GameObject> speedFx, wrapFx, levelCompleteFx;

  void PlayBoostFx(bool play);
  void PlaySpeedFx(bool play);
  void PlayLevelCompleteFx(bool play);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Dunetrail
