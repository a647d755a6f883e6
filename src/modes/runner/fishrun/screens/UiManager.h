#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

class HelasthBar;

// The runner screen: the start control and side buttons, the level's progress bar and reward, the
// finale's health bars and tap call, the praise words and the hit labels, and the wallet's slot.
class UiManager : public engine::Behaviour {
 public:
  static UiManager* Instance();
  // The screen under a canvas, with its own object "RunnerUi".
  static engine::GameObject& Build(engine::Transform* canvas);

  engine::Handle<engine::GameObject> StartUI, SideButtons, ProgressBar, FightUi, TapFastPanel,
      FinishHim, playerEvolvePanel;
  engine::Handle<engine::Image> ProgressbarImg;
  engine::Handle<HelasthBar> EnemyHealthBar, PlayerHealthBar;
  engine::Handle<engine::Text> praiseText, popUpText, PointText, CurrencyText, LevelText;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void ShowRunning();
  void HideProgress();
  void SideButtonsSetActive(bool active);
  void FillAmount(float delta);
  float fillAmount() const;
  // The bar empties 0.3 s after an evolution.
  void ResetFillLater();
  void ShowFight();
  void HideFight();
  void SetTapFast(bool shown);
  void SetFinishHim(bool shown);
  // The red flash of a spike.
  void FadeDelayRoutine();
  // A praise word for 0.8 s.
  void EnableTextRoutine();
  void Blink();
  void ShowPopUp(const std::string& text);
  // The wallet's slot and the level number.
  void RefreshCurrency();

 private:
  engine::Handle<engine::Image> flash_;
  int praise_ = 0;
  int coinListener_ = 0;
};

}  // namespace Quakestride
