/*
 * A tap requests the video and hides the button at once, whatever the outcome, which reaches
 * OnCompleteAd later if the button object still exists.
 */
#include "src/modes/shooting/shared/AdReward.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/TagManager.h"
#include "src/services/ports/ModeServices.h"

namespace Longsight {

void AdReward::Start() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) {
    _btnReward = button->handle<engine::Button>();
    button->onClick.AddListener([self = handle<AdReward>()] {
      if (self) self->RewardCallBack();
    });
  }
  // Comes after the listener is added, so a button hidden here is already wired if shown later.
  gameObject().SetActive(TagManager::IsRewardBombEnabled());
}

void AdReward::RewardCallBack() {
  if (!CanOffer()) return;
  ShowRewardedAd();
  gameObject().SetActive(false);
}

void AdReward::ShowRewardedAd() {
  Services().ShowRewarded(
      [self = handle<AdReward>()](bool success) {
        if (self) self->OnCompleteAd(success);
      },
      kPlacement);
}

}  // namespace Longsight
