/*
 * Builds the scope HUD in code and switches its parts as the player aims, cancels or fires. Build
 * makes the canvas, keeps handles to the main parts and wires the scope and cancel buttons; the
 * other methods work through those handles and skip a part that is gone. A press on the scope
 * button runs ScopedInCallBack, which calls the ScopedInaction listeners; ActivateScopedZoom
 * offers the fire button and the slider, and ScopedOut puts the overlay away. Cancel calls the
 * cancelFireAction listeners. No camera is moved and no shot fired here: that is left to listeners
 * and callers.
 */
#include "src/modes/shooting/sniper/WeaponUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/sniper/MineReward.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/SoundManager.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {
constexpr int kCanvasOrder = 20;
// The cancel button is hidden by sliding it off the left side, not by deactivating it. It is 200
// wide, so centred at -760 its right edge is at -660, beyond the -540 edge of a 1080-wide layout.
constexpr float kCancelShownX = -330, kCancelHiddenX = -760;
constexpr float kCancelY = 590;  // below the HUD's health bar
const Color kScopeDark = Color::FromRGBA8(5, 12, 20, 235);
const Color kNightVision = Color::FromRGBA8(60, 255, 90, 70);
const Color kScopeButton = Color::FromRGBA8(240, 200, 80, 255);

// Parts that only show: a press through them reaches the lookout.
void PassThrough(GameObject& obj) {
  // The search includes inactive children, which matters because Build has already switched off
  // several of these parts when it calls this.
  for (auto* graphic : obj.GetComponentsInChildren<engine::Graphic>(true))
    graphic->setRaycastTarget(false);
}

void Show(const WeaponUI::ObjectRef& ref, bool shown) {
  if (auto* obj = ref.get()) obj->SetActive(shown);
}
template <class T>
void ShowOf(const engine::Handle<T>& ref, bool shown) {
  if (auto* c = ref.get()) c->gameObject().SetActive(shown);
}
SoundManager* Sound() {
  return SoundManager::SharedManager();
}

// The scope overlay: the dark border round a round window, the reticle across it.
GameObject& MakeScope(engine::Transform* parent) {
  GameObject& scope = ShellUi::Fill("imgScope", parent);
  // Four dark strips leave a square of side 2r = 860 open in the middle. The top one is 960 - 430
  // = 530 high and centred at (960 + 430) / 2 = 695, so it spans 430 to 960; the left one is 540 -
  // 430 = 110 wide, centred at -485. Changing r moves the strips, ring and reticle together.
  const float w = 1080, h = 1920, r = 430;
  ShellUi::AddImage(ShellUi::Rect("Top", &scope.transform(), {0, (h / 2 + r) / 2}, {w, h / 2 - r}),
                    kScopeDark);
  ShellUi::AddImage(
      ShellUi::Rect("Bottom", &scope.transform(), {0, -(h / 2 + r) / 2}, {w, h / 2 - r}),
      kScopeDark);
  ShellUi::AddImage(
      ShellUi::Rect("Left", &scope.transform(), {-(w / 2 + r) / 2, 0}, {w / 2 - r, 2 * r}),
      kScopeDark);
  ShellUi::AddImage(
      ShellUi::Rect("Right", &scope.transform(), {(w / 2 + r) / 2, 0}, {w / 2 - r, 2 * r}),
      kScopeDark);
  ShellUi::AddImage(ShellUi::Rect("Ring", &scope.transform(), {0, 0}, {2 * r, 2 * r}),
                    Color::FromRGBA8(0, 0, 0, 60), "Annulus");
  const Color line = Color::FromRGBA8(10, 10, 10, 230);
  ShellUi::AddImage(ShellUi::Rect("ReticleH", &scope.transform(), {0, 0}, {2 * r, 5}), line);
  ShellUi::AddImage(ShellUi::Rect("ReticleV", &scope.transform(), {0, 0}, {5, 2 * r}), line);
  ShellUi::AddImage(ShellUi::Rect("Centre", &scope.transform(), {0, 0}, {18, 18}),
                    Color::FromRGBA8(230, 30, 30, 255));
  return scope;
}
}  // namespace

// The HUD is registered in Awake and withdrawn in OnDestroy, so callers have to test the result
// for null.
WeaponUI* WeaponUI::Instance() {
  return core::SceneInstance<WeaponUI>::Get();
}

GameObject& WeaponUI::Build() {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("WeaponUI", kCanvasOrder);
  auto& ui = canvas.gameObject().AddComponent<WeaponUI>();
  GameObject& root = ShellUi::Fill("weaponUI", &canvas.transform());
  ui.weaponUI = root.handle<GameObject>();
  GameObject& blur = ShellUi::Fill("imgBlurBG", &root.transform());
  ShellUi::AddImage(blur, Color::FromRGBA8(10, 30, 50, 0));
  blur.SetActive(false);
  ui.imgBlurBG = blur.handle<GameObject>();
  // The night-vision tint over the scope's window; the lookout switches it at night.
  GameObject& nightVision = ShellUi::Fill("NVeffect", &root.transform());
  ShellUi::AddImage(nightVision, kNightVision).setRaycastTarget(false);
  nightVision.SetActive(false);
  ui.NVeffect = nightVision.handle<GameObject>();
  GameObject& scope = MakeScope(&root.transform());
  scope.SetActive(false);
  ui.imgScope = scope.handle<GameObject>();
  GameObject& invisible = ShellUi::Fill("imgInvisible", &root.transform());
  ShellUi::AddImage(invisible, Color::FromRGBA8(0, 0, 0, 0));
  invisible.SetActive(false);
  ui.imgInvisible = invisible.handle<GameObject>();
  GameObject& cross = ShellUi::Rect("imgCrossHair", &root.transform(), {0, 0}, {90, 90});
  ShellUi::AddImage(ShellUi::Rect("H", &cross.transform(), {0, 0}, {90, 6}), Color::white());
  ShellUi::AddImage(ShellUi::Rect("V", &cross.transform(), {0, 0}, {6, 90}), Color::white());
  ui.imgCrossHair = cross.handle<GameObject>();
  GameObject& marker = ShellUi::Rect("damageMarker", &root.transform(), {0, 0}, {700, 120});
  ShellUi::AddImage(marker, Color::FromRGBA8(230, 20, 20, 170));
  marker.SetActive(false);
  ui.damageMarker = marker.handle<GameObject>();
  engine::Button& scopeButton =
      ShellUi::CaptionButton("btnScope", &root.transform(), {330, -650}, {260, 260}, "SCOPE");
  if (auto* image = scopeButton.gameObject().GetComponent<engine::Image>())
    image->setColor(kScopeButton);
  // The listener holds a handle, not a reference, so a press that arrives after the HUD is
  // destroyed does nothing.
  scopeButton.onClick.AddListener([h = ui.handle<WeaponUI>()] {
    if (h) h->ScopedInCallBack();
  });
  ui.btnScope = scopeButton.handle<engine::Button>();
  GameObject& hand = ShellUi::Rect("imgHand", &root.transform(), {330, -820}, {80, 80});
  ShellUi::AddImage(hand, Color::FromRGBA8(255, 230, 200, 255));
  hand.SetActive(false);  // the hint text says it
  ui.imgHand = hand.handle<GameObject>();
  ui.txtTapToZoom =
      ShellUi::Label("txtTapToZoom", &root.transform(), {330, -480}, {420, 80}, "Tap To Zoom", 44)
          .handle<engine::Text>();
  engine::Button& cancel = ShellUi::CaptionButton("btnCancelFire", &root.transform(),
                                                  {kCancelHiddenX, kCancelY}, {200, 110}, "Cancel");
  cancel.onClick.AddListener([h = ui.handle<WeaponUI>()] {
    if (h) h->OnPointerUpAnim();
  });
  ui.btnCancelFire = cancel.handle<engine::Button>();
  // Takes the same place and size as btnScope, so the two must take turns: ScopedInCallBack hides
  // the scope button, ActivateScopedZoom(true) shows this one and ScopedOut hides it again.
  engine::Button& shoot =
      ShellUi::CaptionButton("btnShoot", &root.transform(), {330, -650}, {260, 260}, "FIRE");
  if (auto* image = shoot.gameObject().GetComponent<engine::Image>())
    image->setColor(Color::FromRGBA8(230, 60, 50, 255));
  shoot.gameObject().SetActive(false);
  ui.btnShoot = shoot.handle<engine::Button>();
  engine::Image& track = engine::UiFactory::CreateImage(
      "zoomSlider", &root.transform(), Color::FromRGBA8(200, 200, 210, 200), {60, 700});
  RectTransform::Of(track.gameObject()).setAnchoredPosition({-440, -200});
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.setDirection(engine::Slider::Direction::BottomToTop);
  // The slider's value is a field of view, not a zoom factor: the bottom end is scopedInFOV and
  // the top end normalFOV.
  slider.setMinValue(PlayerController::scopedInFOV);
  slider.setMaxValue(PlayerController::normalFOV);
  track.gameObject().SetActive(false);
  ui.zoomSlider = slider.handle<engine::Slider>();
  // The buttons and the slider stay out of this list because they must receive presses. The
  // night-vision tint is missing too, as its raycast was turned off when it was made. A new
  // decorative part belongs here, or it would block aiming beneath it.
  for (GameObject* part :
       {&blur, &scope, &invisible, &cross, &marker, &hand, &ui.txtTapToZoom->gameObject()})
    PassThrough(*part);
  engine::Button& bomb =
      ShellUi::CaptionButton("btnBomb", &root.transform(), {-380, -650}, {200, 200}, "BOMB");
  if (auto* image = bomb.gameObject().GetComponent<engine::Image>())
    image->setColor(Color::FromRGBA8(90, 90, 100, 255));
  bomb.gameObject().AddComponent<MineReward>();
  ui.bombButton = bomb.gameObject().handle<GameObject>();
  return canvas.gameObject();
}

void WeaponUI::Awake() {
  core::SceneInstance<WeaponUI>::SetFirst(*this);
}

void WeaponUI::OnDestroy() {
  core::SceneInstance<WeaponUI>::Clear(*this);
}

void WeaponUI::Start() {
  if (auto* hint = txtTapToZoom.get()) hint->setText("Tap To Zoom");
  StartPulse();
}

// Can be called while a pulse is already running, for instance by ScopedOut and then
// CancelFireCallBack. The old tween is therefore killed and the scale put back to 1 first;
// otherwise two tweens would work on one transform and the new one would start from a half-shrunk
// size. One beat takes 1 s: 0.5 s down to 0.9 and 0.5 s back.
void WeaponUI::StartPulse() {
  auto* button = btnScope.get();
  if (!button) return;
  engine::Transform& t = button->transform();
  engine::DOKill(t);
  t.setLocalScale(engine::Vector3::one());
  engine::DOScale(t, {0.9f, 0.9f, 1}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void WeaponUI::StopPulse() {
  if (auto* button = btnScope.get()) {
    engine::DOKill(button->transform());
    // Killing the tween leaves the scale wherever it was, say 0.94, so full size is restored by
    // hand.
    button->transform().setLocalScale(engine::Vector3::one());
  }
}

void WeaponUI::ScopedInCallBack() {
  ShowOf(txtTapToZoom, false);
  Show(imgHand, false);
  StopPulse();
  if (auto* sound = Sound()) sound->PlaySFX(sound->ScopeOn);
  // Listeners run before the overlay is shown and the scope button hidden, so the lines below have
  // the last word on those parts. A listener must not add to or remove from ScopedInaction, since
  // that would invalidate this loop's iterators; the same holds for cancelFireAction.
  for (const auto& action : ScopedInaction) action();
  Show(imgScope, true);
  ShowOf(btnScope, false);
  Show(imgCrossHair, false);
  Show(imgBlurBG, true);
  if (auto* cancel = btnCancelFire.get())
    RectTransform::Of(cancel->gameObject()).setAnchoredPosition({kCancelShownX, kCancelY});
}

// After a shot (isFire true) the scope button stays hidden and does not pulse, so the caller has
// to bring it back, as with btnScopeSetactive. Otherwise it returns pulsing at once. The crosshair
// is not restored here in either case; CancelFireCallBack and CrossHairSetActive do that.
void WeaponUI::ScopedOut(bool isFire) {
  if (auto* sound = Sound()) sound->PlaySFX(sound->ScopeOff);
  if (auto* cancel = btnCancelFire.get())
    RectTransform::Of(cancel->gameObject()).setAnchoredPosition({kCancelHiddenX, kCancelY});
  ShowOf(btnShoot, false);
  ShowOf(btnScope, !isFire);
  if (!isFire) StartPulse();
  Show(imgBlurBG, false);
  Show(imgScope, false);
  ShowOf(zoomSlider, false);
  Show(imgInvisible, false);
}

// Restores the hip view's controls: scope button, crosshair and bomb reward. The overlay, fire
// button and slider are not hidden here, so a listener that ends the aim has to call ScopedOut.
void WeaponUI::CancelFireCallBack() {
  if (auto* sound = Sound()) sound->PlaySFX(sound->btnTap);
  for (const auto& action : cancelFireAction) action();
  ShowOf(btnScope, true);
  StartPulse();
  Show(imgCrossHair, true);
  if (auto* player = _playerController.get()) player->BombRewardSetActive(true);
  // Cancelling can cut a drag short, so the flag is cleared here as well as in OnPointerUpSlider.
  isOnSlider = false;
}

void WeaponUI::OnPointerUpAnim() {
  CancelFireCallBack();
}

void WeaponUI::ActivateScopedZoom(bool active) {
  ShowOf(btnShoot, active);
  ShowOf(zoomSlider, active);
  Show(imgInvisible, active);
  // The handle goes to the default zoom without raising the slider's change event, so listeners do
  // not take it for a drag. This happens on hiding too, so a position left by the last aim is not
  // kept.
  if (auto* slider = zoomSlider.get())
    slider->SetValueWithoutNotify(PlayerController::scopedInZoomedFOV);
}

void WeaponUI::SetDamageMarker(bool damaged, float) {
  Show(damageMarker, damaged);
  // Hiding keeps the last angle; a new one is drawn each time damage is shown.
  if (!damaged) return;
  static constexpr float kAngles[] = {-115, -25, -250};
  // Picks one of the three fixed angles, so index 1 turns the marker to -25 degrees. The bound 3
  // must follow the length of the array.
  damageMarkerAngle = kAngles[SniperContext::Current().random().Range(0, 3)];
  if (auto* marker = damageMarker.get())
    marker->transform().setLocalEulerAngles({0, 0, damageMarkerAngle});
}

// Switches the root below the canvas. The component itself sits on the canvas object and stays
// active, so the HUD can be shown again through Instance().
void WeaponUI::WeaponUISetActive(bool active) {
  Show(weaponUI, active);
}

void WeaponUI::btnScopeSetactive(bool active) {
  ShowOf(btnScope, active);
}

// Changes the tint only: the button still takes presses, and NormalScopedBtn gives the colour
// back.
void WeaponUI::DeactiveScopedBtn() {
  if (auto* button = btnScope.get())
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
      image->setColor(Color::FromRGBA8(150, 130, 70, 255));
}

void WeaponUI::NormalScopedBtn() {
  if (auto* button = btnScope.get())
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
      image->setColor(kScopeButton);
}

void WeaponUI::CrossHairSetActive(bool active) {
  Show(imgCrossHair, active);
}

}  // namespace Longsight
