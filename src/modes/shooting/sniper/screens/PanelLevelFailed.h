#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

class MasterManager;

// The failed mission (template "LevelFailed"): what was not hunted, Restart (the same mission, with
// an interstitial when one is loaded) and Skip Mission for a rewarded ad (the next mission). Both
// open a new briefing with the player's creature rebuilt. The player takes one way: a second tap,
// or a tap while the skip ad runs, does nothing more.
class PanelLevelFailed : public engine::Behaviour {
 public:
  static constexpr const char* kSkipPlacement = "SkipRewAd";
  static constexpr const char* kInterstitialSource = "sniperLoose";

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Button> btnRestart, btnSkipMission;
  engine::Handle<engine::Text> missionFailText, staticMissionFailText, txtRestart;
  engine::Handle<MasterManager> manager;
  engine::Handle<engine::Image> animalIcon;

  void Start() override;
  void RestartCallBack();
  void SkipMissionCallBack();
  void AdViewCompleteCallback(bool success);
  void Reload();

 private:
  enum class State { Choosing, SkipAdRunning, Done };
  State state_ = State::Choosing;
};

}  // namespace Longsight
