#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

class MasterManager;

// The other victory panel (template "LevelComplete", by the remote "GameOverPanelSniper2" = 0):
// "Mission" and the number, the coins plus the VIP bonus, doubled for a rewarded ad, Next with a
// paced interstitial, and the list of hunted creatures; it raises the level itself and leads to
// the next briefing or home. One choice is taken, and paid once.
class PanelLevelComplete : public engine::Behaviour {
 public:
  enum class State { Choosing, AdRunning, Paid };

  static constexpr const char* kDoubleRewardSuffix = "DoubleReward";
  static constexpr const char* kInterstitialSource = "brawlVictory";

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Text> txtLevelComplete, txtMissionReward;
  engine::Handle<engine::Button> btnNext, btnRewardMultiplier, btnAllMyAnimal;
  engine::Handle<engine::RectTransform> resIcon;
  engine::Handle<MasterManager> manager;
  int rewardAmount = 0;

  void Start() override;
  void NextCallBack();
  void RewardMultiplierCallBack();
  void AdviewCompleteCallBack(bool complete);
  void AllMyAnimalCallBack();
  void AddReward(int multiplier);
  void GoTOStartPanel();

  State state() const { return state_; }

 private:
  engine::Routine Next(float seconds);
  engine::Routine WaitToLoadRateGameAndIDFAAccess(int gameLevel);
  State state_ = State::Choosing;
};

}  // namespace Longsight
