#pragma once

#include <array>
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
//
// The side buttons stand in two columns by the screen's edges: the hand cards, the base defence and
// the crowd runner on the left, the key-chest board and the shop on the right. A tap slides them
// all out sideways first; closing the panel it opened slides them back in.
class UiManager : public engine::Behaviour {
 public:
  static constexpr const char* kDefenseScene = "Wall_keep";
  static constexpr const char* kTransformScene = "Crestshift";
  static constexpr std::array<const char*, 3> kCrowdScenes{"Tallyhorde", "Tallyhorde1",
                                                           "Tallyhorde2"};
  // How far a side button slides out (left column to the left, right column to the right).
  static constexpr float kSlideOut = 200;

  static UiManager* Instance();
  // The screen under a canvas, with its own object "RunnerUi".
  static engine::GameObject& Build(engine::Transform* canvas);

  engine::Handle<engine::GameObject> StartUI, SideButtons, ProgressBar, FightUi, TapFastPanel,
      FinishHim, playerEvolvePanel;
  // The sliding side buttons.
  engine::Handle<engine::GameObject> Tallyhorde, btnWall_keep, btnShop, btnPgBoard, btnCreature;
  engine::Handle<engine::Image> ProgressbarImg;
  engine::Handle<HelasthBar> EnemyHealthBar, PlayerHealthBar;
  engine::Handle<engine::Text> praiseText, popUpText, PointText, CurrencyText, LevelText;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void ShowRunning();
  void HideProgress();
  void SideButtonsSetActive(bool active);
  // Slides the side buttons in (to where the screen puts them) and out.
  void AnimateSideButtons();
  void ResetSideButtonsTr();
  // The scene switches of the side buttons: one of the crowd runner's three levels at random, the
  // base defence, and the transform runner.
  void TallyhordeBtn();
  void WallKeepBtn();
  void WallKeepBtn1();
  // The panels of the side buttons, over the screen's canvas.
  void OpenShop();
  void OpenCards();
  void OpenPgBoard();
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
  struct Slide {
    engine::Handle<engine::GameObject> button;
    float inX = 0;
    float outX = 0;
    float duration = 0;
  };
  // The side buttons with their slides, by the handles above.
  std::array<Slide, 5> Slides() const;
  void SlideTo(bool in);

  engine::Handle<engine::Transform> canvas_;
  engine::Handle<engine::Image> flash_;
  int praise_ = 0;
  int coinListener_ = 0;
  int boardListener_ = -1;
};

}  // namespace Quakestride
