#include "src/modes/shooting/submarine/DunetrailReward.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/TagManager.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/PlayerHelper.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"

void DunetrailReward::Start() {
  if (!TagManager::IsRewardBombEnabled()) {
    gameObject().SetActive(false);
    return;
  }
  if (engine::Button* b = button.get())
    b->onClick.AddListener([self = handle<DunetrailReward>()] {
      if (DunetrailReward* r = self.get()) r->OnClick();
    });
}

void DunetrailReward::OnClick() {
  auto* manager = Dunetrail::GameManager::Instance();
  // One helper per chase, and none once the chase is decided.
  if (pending_ || (manager && (manager->isGameOver || manager->outcomeClaimed()))) return;
  pending_ = true;
  gameObject().SetActive(false);
  Dunetrail::SubmarineContext::Current().services().ShowRewarded(
      [self = handle<DunetrailReward>()](bool success) {
        if (DunetrailReward* r = self.get()) r->OnCompleteAd(success);
      },
      kPlacement);
}

void DunetrailReward::OnCompleteAd(bool success) {
  spdlog::info("[submarine] helper ad: {}", success);
  if (!success) return;
  if (PlayerHelper* h = playerHelper.get()) {
    h->gameObject().SetActive(true);
    h->Attack();
  }
}
