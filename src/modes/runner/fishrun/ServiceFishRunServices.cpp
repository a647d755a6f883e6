/*
 * Forwards the runner's calls to the rating prompt and the key bar. A key collected while there is
 * no bar is dropped.
 */
#include "src/modes/runner/fishrun/ServiceFishRunServices.h"

#include "src/services/rating/RateGame.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Quakestride {

bool ServiceFishRunServices::RateGameIfEligible(int level) {
  return Tovrik::RateGame::Instance().RateGameIfEligible(level);
}

void ServiceFishRunServices::CollectKey() {
  if (KeyManagerUI* bar = KeyManagerUI::Instance()) bar->CollectKey();
}

}  // namespace Quakestride
