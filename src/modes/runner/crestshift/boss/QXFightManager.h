#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Quakestride {

class QXFighter;
class QXFighterBoss;
class QXHelasthBar;

// The "QXBoss" duel: the panel shows after 1 s and the fight starts at 4.2 s; ten accepted taps
// win it, five strikes of the boss lose it. It ends once; nothing of the other side lands after.
class QXFightManager : public engine::Behaviour {
 public:
  static constexpr float kPanelAt = 1.0f;
  static constexpr float kFightAt = 4.2f;
  static constexpr float kWinPanelAfter = 1.5f;

  static QXFightManager* Instance();

  engine::UiEvent<> OnFightStartEvent, OnFightEndEvent;
  engine::Handle<engine::GameObject> _PanelUi, FightPanel, TapFastPanel, FinishHim, CompleteUI,
      EndUi;
  engine::Handle<engine::Text> PopUpText;
  engine::Handle<engine::Image> EnemyBlink;
  engine::Handle<QXHelasthBar> PlayerHealthBar, EnemyHealthBar;
  engine::Handle<QXFighter> Player;
  engine::Handle<QXFighterBoss> Boss;
  bool IsGameOver = false;
  bool startGame = false;
  bool won = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void StartGame();
  // The boss fell: the win panel after a moment.
  void Win();
  // The player's bar ran out.
  void Lose();
  // A praise word for 0.8 s, and the boss bar's blink.
  void EnableTextRoutine();
  void Blink();

 private:
  int praise_ = 0;
};

}  // namespace Quakestride
