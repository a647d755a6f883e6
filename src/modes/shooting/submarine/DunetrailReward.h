#pragma once

#include "engine/core/Handle.h"
#include "src/modes/shooting/shared/AdReward.h"

class PlayerHelper;

// The rewarded-ad button of the Submarine chase: shown while the remote switch "BombEnabled" is
// on; a watched ad calls in the helper submarine, which blows the enemy up with its mine.
class DunetrailReward : public Longsight::AdReward {
 public:
  engine::Handle<PlayerHelper> playerHelper;

  void OnCompleteAd(bool success) override;

 protected:
  Tovrik::ModeServices& Services() const override;
  // One helper per chase, and none once the chase is decided.
  bool CanOffer() const override;
};
