#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}  // namespace engine
namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Longsight {

// A button that plays a rewarded video (placement "BombRewarded") and grants its reward when the
// video is watched to its end. Shown only while the remote "BombEnabled" is on. Each mode's button
// says what the reward is and which mode services play the video.
class AdReward : public engine::Behaviour {
 public:
  static constexpr const char* kPlacement = "BombRewarded";

  engine::Handle<engine::Button> _btnReward;

  void Start() override;
  void RewardCallBack();
  void ShowRewardedAd();
  virtual void OnCompleteAd(bool success) {}

 protected:
  // The running mode's services, which play the video.
  virtual Tovrik::ModeServices& Services() const = 0;
  // Whether a tap may still ask for the video (the reward still means something).
  virtual bool CanOffer() const { return true; }
};

}  // namespace Longsight
