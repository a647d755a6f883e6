#pragma once

#include "src/modes/shooting/shared/AdReward.h"

namespace Longsight {

// The bomb button: a watched video puts two more mines into the running attempt.
class MineReward : public AdReward {
 public:
  void OnCompleteAd(bool success) override;

 protected:
  Tovrik::ModeServices& Services() const override;
};

}  // namespace Longsight
