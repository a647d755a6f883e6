#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/modes/runner/fishrun/RunnerEvent.h"

namespace Quakestride {

class Fighter;
class FighterBoss;

// The "Boss" scene's duel: the panel shows after 1 s and the fight starts at 4.2 s; it ends once,
// won or lost, and nothing of the other side lands after that.
class FightManager : public engine::Behaviour {
 public:
  static constexpr float kPanelAt = 1.0f;
  static constexpr float kFightAt = 4.2f;

  static FightManager* Instance();

  RunnerEvent OnFightStartEvent, OnFightEndEvent;
  engine::Handle<engine::GameObject> _PanelUi, FightPanel, EndUi, CompleteUI;
  engine::Handle<Fighter> Player;
  engine::Handle<FighterBoss> Boss;
  bool IsGameOver = false;
  bool startGame = false;
  bool won = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void GameEnd() { OnFightEndEvent.Invoke(); }
  // The two ends of the duel; the first one holds.
  void Lose();
  void Win();
};

}  // namespace Quakestride
