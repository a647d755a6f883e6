#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

// The failure panel of a submarine fight in the Sniper scene: Restart plays the scene again (with
// an interstitial when one is loaded, the start reported), Skip Mission for a rewarded ad raises
// the level and loads the Sniper anew. The player takes one way: a second tap, or a tap while the
// skip ad runs, does nothing more.
class PanelLoseSF : public engine::Behaviour {
 public:
  static constexpr const char* kSkipPlacement = "SkipRewAd";
  static constexpr const char* kInterstitialSource = "submarineLoose";
  static constexpr float kRateSeconds = 0.2f;

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Button> btnRestart, btnSkipMission;
  engine::Handle<engine::Text> missionFailText, staticMissionFailText, txtRestart;

  void Start() override;
  void RestartCallBack();
  void SkipMissionCallBack();
  void AdViewCompleteCallback(bool success);

 private:
  engine::Routine WaitToLoadRateGameAndIDFAAccess();
  enum class State { Choosing, SkipAdRunning, Done };
  State state_ = State::Choosing;
};

}  // namespace Longsight
