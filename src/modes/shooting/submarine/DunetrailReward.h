#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}  // namespace engine
class PlayerHelper;

// The rewarded-ad button of the Submarine chase: shown while the remote switch "BombEnabled" is
// on; a watched ad calls in the helper submarine, which blows the enemy up.
class DunetrailReward : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "BombRewarded";

  engine::Handle<engine::Button> button;
  engine::Handle<PlayerHelper> playerHelper;

  void OnCompleteAd(bool success);
  void OnClick();

  void Start() override;

 private:
  bool pending_ = false;
};
