#pragma once

#include "src/modes/arena/breach/BreachServices.h"

namespace Reefgulp {

// The Breach rounds' own services over the game's real ones: the consent controller and the
// rating prompt.
class ServiceBreachServices : public BreachServices {
 public:
  void AskTrackingConsentAtLevel(int level) override;
  void RateGameIfEligible() override;
  void RateGameIfEligibleAtDelay(float delay) override;
};

}  // namespace Reefgulp
