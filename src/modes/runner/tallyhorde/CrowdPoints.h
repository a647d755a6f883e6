#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// The points of one crowd runner level (one for every enemy member killed), shown during play,
// paid as the level's coins and added to the runner wallet "LifeTimeScore" when the level is
// paid. Scene-scoped: every level starts at 0.
class CrowdPoints : public engine::Behaviour {
 public:
  static constexpr const char* kWalletKey = "LifeTimeScore";

  static CrowdPoints* Instance();

  int RewardValue = 0;
  engine::Handle<engine::Text> PointText;

  void Awake() override;
  void OnDestroy() override;

  void IncreasePoints(int count);
  // Adds the level's points to the runner wallet, once.
  void SetTotalScore();
  static int GetTotalCoin();

 private:
  bool paid_ = false;
};
