#pragma once

#include "src/modes/runner/fishrun/FishRunServices.h"

namespace Quakestride {

// The runner's own services over the game's rating prompt and key bar. Installed by the app.
class ServiceFishRunServices final : public FishRunServices {
 public:
  bool RateGameIfEligible(int level) override;
  void CollectKey() override;
};

}  // namespace Quakestride
