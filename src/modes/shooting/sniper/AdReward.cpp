/*
 * Offers a rewarded video from a button: a click requests the video and hides the button whatever
 * the outcome, and the result is passed to the virtual OnCompleteAd.
 */
#include "src/modes/shooting/sniper/AdReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/TagManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"

namespace Longsight {

void AdReward::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    _btnReward = button->handle<engine::Button>();
    // The listener holds a handle, so a click after this component is gone does nothing.
    button->onClick.AddListener([self = handle<AdReward>()] {
      if (self) self->RewardCallBack();
    });
  }
  gameObject().SetActive(TagManager::IsRewardBombEnabled());
}

void AdReward::RewardCallBack() {
  ShowRewardedAd();
  gameObject().SetActive(false);
}

void AdReward::ShowRewardedAd() {
  SniperContext::Current().services().ShowRewarded(
      [self = handle<AdReward>()](bool success) {
        if (self) self->OnCompleteAd(success);
      },
      kPlacement);
}

}  // namespace Longsight
