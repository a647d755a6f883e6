#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}  // namespace engine

namespace Longsight {

// A button that plays a rewarded video (placement "BombRewarded") and grants its reward when the
// video is watched to its end. Shown only while the remote "BombEnabled" is on.
class AdReward : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "BombRewarded";

  engine::Handle<engine::Button> _btnReward;

  void Start() override;
  void RewardCallBack();
  void ShowRewardedAd();
  virtual void OnCompleteAd(bool success) {}
};

}  // namespace Longsight
