#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace IAP {

class IapScoreBar;

// "Free coins for an ad": a rewarded ad watched to its end credits the amount, as often as the
// player watches one. A closed-early ad gives nothing.
class FreeResoursePrompt : public engine::Behaviour {
 public:
  static FreeResoursePrompt& Build(engine::Transform* parent);

  int currencyType = 1;
  int resourceValue = 100;
  std::string AdSource;
  engine::Handle<engine::Text> txtTitle, txtValue;
  engine::Handle<engine::Image> imgProduct, imgResource;
  engine::Handle<engine::Button> btnConfirm;
  engine::Handle<engine::GameObject> objClaimBUtton;
  engine::Handle<engine::RectTransform> dummyPlace;
  engine::Handle<IapScoreBar> myIapScoreBar;

  void Start() override;
  void Assign(int type, int value, engine::Handle<IapScoreBar> scoreBar);
  void OnConfirmCallback();
  void OnVideoClosed(bool watched);
  void SetTitle(const std::string& text);
  void SetResourceString(const std::string& text);
  void SetProductImage(const std::string& sprite);
  void SetResourceImage(const std::string& sprite);

 private:
  engine::Routine ClaimPulse();
  bool waitingForAd_ = false;
};

}  // namespace IAP
