#pragma once

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// A bots' score counter carried by the arena: four points a count.
class BotScore : public engine::Behaviour {
 public:
  static constexpr int kPointsPerCount = 4;
  static BotScore* instance();

  int score = 0;

  void ScoreCount();
  int GetScore() const { return score; }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tidebrawl
