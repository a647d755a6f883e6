/*
 * Offers a rewarded ad while the chase is open and, when the ad succeeds, activates the helper and
 * starts its attack.
 */
#include "src/modes/shooting/submarine/DunetrailReward.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/PlayerHelper.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"

namespace {
// Without a manager the chase counts as undecided.
bool ChaseDecided() {
  auto* manager = Dunetrail::GameManager::Instance();
  return manager && (manager->isGameOver || manager->outcomeClaimed());
}
}  // namespace

Tovrik::ModeServices& DunetrailReward::Services() const {
  return Dunetrail::SubmarineContext::Current().services();
}

bool DunetrailReward::CanOffer() const {
  const PlayerHelper* helper = playerHelper.get();
  return !ChaseDecided() && !(helper && helper->called());
}

void DunetrailReward::OnCompleteAd(bool success) {
  spdlog::info("[submarine] helper ad: {}", success);
  // The chase may be decided while the ad is on screen, so the answer CanOffer gave earlier is
  // checked again.
  if (!success || ChaseDecided()) return;
  if (PlayerHelper* h = playerHelper.get()) {
    h->gameObject().SetActive(true);
    h->Attack();
  }
}
