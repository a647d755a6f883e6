#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/arena/breach/ResultType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Maulfin2 {

// The evolution round's end screens: the loss panel, or the shared victory panel with the round's
// coins. Leaving the victory panel counts the round as played.
class GameUI : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> panelGameEndCanvas, panelGameEndCanvas1080_1920;

  static GameUI* Instance();
  void Awake() override;
  void OnDestroy() override;

  void FinriseGameOver(Reefgulp::ResultType resultType);
  // The victory panel has paid and is leaving for home.
  void OnCloseLevelComplete();
  // The round's coins: the player's score, or 5 when it is 0 or less.
  static int RewardOf(float score);

 private:
  bool shown_ = false;
  bool closeCounted_ = false;
};

}  // namespace Maulfin2
