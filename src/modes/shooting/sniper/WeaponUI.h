#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace Longsight {

class PlayerController;

// The scope HUD over the Sniper's play: the pulsing scope button, the scope overlay with its
// darkened border, the cancel and shoot buttons, the manual zoom slider, the crosshair and the
// damage marker. It raises scope-in and cancel; the player answers them.
class WeaponUI : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  std::vector<std::function<void()>> ScopedInaction, cancelFireAction;
  ObjectRef weaponUI;  // the HUD's root
  ObjectRef imgScope, imgCrossHair, imgBlurBG, imgHand, damageMarker, imgInvisible;
  ObjectRef NVeffect;  // the night-vision tint, the lookout switches it
  engine::Handle<engine::Button> btnScope, btnShoot, btnCancelFire;
  engine::Handle<engine::Slider> zoomSlider;
  engine::Handle<engine::Text> txtTapToZoom;
  bool isOnSlider = false;
  float damageMarkerAngle = 0;
  engine::Handle<PlayerController> _playerController;
  ObjectRef bombButton;  // the rewarded bomb button (MineReward)

  static WeaponUI* Instance();
  // The HUD's canvas "WeaponUI" with every part of it.
  static engine::GameObject& Build();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ScopedInCallBack();
  void ScopedOut(bool isFire);
  void CancelFireCallBack();
  void OnPointerUpAnim();
  void OnPointerDownSlider() { isOnSlider = true; }
  void OnPointerUpSlider() { isOnSlider = false; }
  void ActivateScopedZoom(bool active);
  void SetDamageMarker(bool damaged, float rotation);
  void WeaponUISetActive(bool active);
  void btnScopeSetactive(bool active);
  void DeactiveScopedBtn();
  void NormalScopedBtn();
  void CrossHairSetActive(bool active);

 private:
  void StartPulse();
  void StopPulse();
};

}  // namespace Longsight
