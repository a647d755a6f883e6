#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/modes/runner/crestshift/QXProgression.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

// The transform runner's screen: the start control and side buttons, the level's progress and
// gems, the tap meter of the finish, the completion panel with its three ways on, the unlock
// panel, the fail panel and the red screen of a death. Each way on leaves the level once.
class QXUiManager : public engine::Behaviour {
 public:
  static constexpr const char* kAdPlacement = "DefaultAdSource";
  static constexpr const char* kDefenseScene = "Wall_keep";

  static QXUiManager* Instance();
  static engine::GameObject& Build(engine::Transform* canvas);

  engine::Handle<engine::GameObject> TapFastPanel, StartUI, btnWall_keep, CompleteUI, UnlockPanel,
      ProgressBar, EndUi, FightUi, FadeIn;
  engine::Handle<engine::Image> Timer;
  engine::Handle<engine::Text> LevelText, PointText, TotalText;
  float timerInitvalue = 0;
  int multiplyValue = 2;
  int currentLevel = 0;
  int currentLevelText = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void ShowRunning();
  void HideProgress();
  void SetTapFast(bool shown);
  // The meter's fill as the image shows it (within 0..1).
  float TimerFill() const;
  void ShowTimer();
  // The level is won: the completion panel shows and pays.
  void ShowComplete();
  // The completion panel's way on through the unlock panel.
  void NextCallBack();
  // The completion panel's ad: the reward times `multiplyValue` when watched.
  void MultiplyCoins();
  // The completion panel's skip: an interstitial when one is ready, then the next scene.
  void NextBtnInterstitial();
  // The unlock panel's end.
  void LoadSelectionMenu();
  bool left() const { return left_; }
  // The scene the last way on loaded (empty until then).
  const std::string& loadedScene() const { return loadedScene_; }

 private:
  void Next(QXFlow flow);
  bool left_ = false;
  std::string loadedScene_;
};

}  // namespace Quakestride
