#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The settings drawer of the home hub: it slides in from the side with the sound and vibration
// toggles, a button to the user-name panel (302) and the VIP level button (402).
//
// Each toggle is a pair of buttons of which one is visible: btnSoundOn while sound is on (tapping
// it turns sound off), btnSoundOff while it is off (tapping it turns sound on); the vibration pair
// works the same way. The state is stored in the preference ints "sound" and "virbration" (1 on,
// 0 off) and applied again each time a drawer starts: sound sets the run's listener volume (1 or
// 0). A missing key turns the setting on and stores 1; another stored value changes nothing.
class SettingsLayer : public engine::Behaviour {
 public:
  using ButtonRef = engine::Handle<engine::Button>;

  // The drawer of the current home scene (set when it starts); null when there is none.
  static SettingsLayer* SharedManager();
  // Builds a closed drawer under parent (the home's main canvas).
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> imgUnderLayer;  // the drawer body that moves
  ButtonRef btnSettigs;  // the drawer's own open/close button (the home hub takes it over)
  ButtonRef btnSoundOn, btnSoundOff, btnVibrationOn, btnVibrationOff, btnRestore, btnVIPStatus;
  engine::Handle<engine::Text> txtVipLvl;
  engine::Handle<engine::RectTransform> startPos;    // closed position
  engine::Handle<engine::RectTransform> desiredPos;  // open position
  bool isSettingsOn = false;                         // false: closed
  // The drawer's own canvas: drawn with the main canvas while closed, above the home's screens
  // while open or sliding.
  engine::Handle<engine::Canvas> drawerCanvas;
  bool onTop() const;

  static constexpr float kSlideSeconds = 0.5f;

  void Start() override;

  // Opens or closes the drawer (the home hub's settings button).
  void SettingsCallBack();
  // A home screen that draws under the open drawer has opened: the drawer closes at once below
  // it (drawn with the main canvas again), so the screen is not covered by the drawer's body.
  void StepAside();
  // Sound off / on, vibration off / on (named after the button that calls them).
  void btnSoundOnCallBack();
  void btnSoundOffCallBack();
  void btnVibrationOnCallBack();
  void btnVibrationOffCallBack();
  // Opens the user-name panel.
  void btnRestoreCallBack();
  // Opens the VIP information panel.
  void StatusCallBack();
  // Shows the VIP level + 1.
  void SetVIPStatusButton();

 private:
  void Bind(const ButtonRef& button, void (SettingsLayer::*handler)());
  void RestoreToggles();
  void PlaySettingAnim();
  void SetOnTop(bool onTop);
  static void ShowPair(const ButtonRef& shown, const ButtonRef& hidden);
};
