#pragma once

#include "engine/core/Behaviour.h"

namespace Maulfin2 {

// What a survival score is made of.
enum class ScoreType { Fish = 1, Min = 2, Bot = 3 };

// The survival round's score: a small fish 1, a bird 2, a bot shark killed 5 to 8.
class QF_ScoreManager : public engine::Behaviour {
 public:
  static constexpr float fishPoint = 1, minPoint = 2;

  static QF_ScoreManager* Instance();

  int fischCount = 0, minCount = 0;
  int botKillReward = 0;
  float playerScore = 0;

  void Awake() override;
  void OnDestroy() override;
  void UpdateScore(ScoreType type);
  float getPoint(ScoreType type) const;
};

}  // namespace Maulfin2
