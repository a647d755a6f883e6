/*
 * Forwards each request straight to the consent controller or the shared rating prompt. It keeps
 * no state and leaves the decision whether to ask to those services.
 */
#include "src/modes/arena/breach/ServiceBreachServices.h"

#include "src/services/consent/IDFAAccessController.h"
#include "src/services/rating/RateGame.h"

namespace Reefgulp {

void ServiceBreachServices::AskTrackingConsentAtLevel(int level) {
  Tovrik::IDFAAccessController::AskIDFAAccessAtLevel(level);
}

void ServiceBreachServices::RateGameIfEligible() {
  Tovrik::RateGame::Instance().RateGameIfEligible();
}

void ServiceBreachServices::RateGameIfEligibleAtDelay(float delay) {
  Tovrik::RateGame::Instance().RateGameIfEligibleAtDelay(delay);
}

}  // namespace Reefgulp
