/*
 * Builds the settings drawer, slides it in and out, and keeps its toggles in step with the
 * preferences. Build places the body and two position markers; Start registers the drawer, binds
 * the buttons and restores the stored settings by calling the same handlers a tap would. Opening,
 * closing and StepAside run through PlaySettingAnim, which flips isSettingsOn when a slide begins.
 * The canvas's override flag is separate from that state: it stays on until a closing slide ends,
 * unless StepAside drops it early.
 */
#include "src/shell/settings/SettingsLayer.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/sound/SoundManager.h"

namespace {
// Drawer geometry on the 1080x1920 reference canvas: the body slides along the right edge.
constexpr engine::Vector2 kBodySize{440, 1000};
// The canvas centre is 0, so its right edge is at 540. Open, the 440 wide body covers x 80 to 520;
// closed, it covers 560 to 1000, fully off screen.
constexpr engine::Vector2 kOpen{300, 40};
constexpr engine::Vector2 kClosed{780, 40};
// The drawer's own button is a tab on the body's left edge: at the screen's right edge while the
// drawer is closed, moving with it.
constexpr engine::Vector2 kTabAt{-265, -200};  // below the village column, above Breach
// Closed, the tab's centre is at 780 - 265 = 515, so it covers 470 to 560 and 70 of its 90 units
// stay on screen. Its right side touches the body's left edge.
constexpr engine::Vector2 kTabSize{90, 110};
constexpr const char* kGear = "\u2699";

std::string Localized(const char* key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

engine::Handle<engine::Button> DrawerButton(const char* name, engine::Transform* parent, float y,
                                            const char* captionKey) {
  return ShellUi::CaptionButton(name, parent, {0, y}, {360, 120}, Localized(captionKey))
      .handle<engine::Button>();
}

void OpenPanel(Panel panel) {
  if (UIManager* manager = UIManager::sharedManager()) manager->LoadStorePanel(PanelId(panel));
}
}  // namespace

// Null also for a drawer that has been built but has not started, since Start does the
// registering.
SettingsLayer* SettingsLayer::SharedManager() {
  return core::SceneInstance<SettingsLayer>::Get();
}

engine::GameObject& SettingsLayer::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("SettingsLayer", parent);
  // Closed, the drawer's tab sits in its canvas among the home screens (a screen opened later
  // covers it); open, the drawer draws over every home button and panel beside it.
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.setSortingOrder(HomeScene::kOrderOpenSettingsDrawer);
  canvas.setOverrideSorting(false);
  auto& layer = root.AddComponent<SettingsLayer>();
  layer.drawerCanvas = canvas.handle<engine::Canvas>();
  // Markers without an image, the same size as the body. A slide reads its target marker's
  // position when it begins, so its end follows the layout instead of a fixed number.
  engine::GameObject& closed = ShellUi::Rect("StartPos", &root.transform(), kClosed, kBodySize);
  engine::GameObject& open = ShellUi::Rect("DesiredPos", &root.transform(), kOpen, kBodySize);
  layer.startPos = engine::RectTransform::Of(closed).handle<engine::RectTransform>();
  layer.desiredPos = engine::RectTransform::Of(open).handle<engine::RectTransform>();

  engine::GameObject& body = ShellUi::Rect("UnderLayer", &root.transform(), kClosed, kBodySize);
  ShellUi::AddImage(body, engine::Color::FromRGBA8(12, 48, 92));
  layer.imgUnderLayer = body.handle<engine::GameObject>();
  engine::Transform* inside = &body.transform();
  layer.btnSettigs = ShellUi::CaptionButton("btnSettigs", inside, kTabAt, kTabSize, kGear)
                         .handle<engine::Button>();
  ShellUi::Label("Title", inside, {0, 410}, {400, 100}, Localized("Settings"), 56)
      .setColor(engine::Color::white());
  // The two buttons of a pair share one place, and both are active until RestoreToggles hides one
  // in Start.
  layer.btnSoundOn = DrawerButton("SoundOn", inside, 250, "Sound On");
  layer.btnSoundOff = DrawerButton("SoundOff", inside, 250, "Sound Off");
  layer.btnVibrationOn = DrawerButton("VibrationOn", inside, 90, "Vibration On");
  layer.btnVibrationOff = DrawerButton("VibrationOff", inside, 90, "Vibration Off");
  layer.btnRestore = DrawerButton("Restore", inside, -70, "User Name");
  // "VIP Level" and the level beside it.
  engine::Button& vip = ShellUi::CaptionButton("VIPStatus", inside, {0, -230}, {360, 120}, "");
  layer.btnVIPStatus = vip.handle<engine::Button>();
  if (auto* caption = vip.gameObject().transform().Find("Text")) {
    engine::RectTransform& rect = engine::RectTransform::Of(caption->gameObject());
    // Anchors the caption to the left 75 percent of the button, 270 of 360 units, leaving the
    // right side for the level number.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({0.75f, 1});
    if (auto* text = caption->gameObject().GetComponent<engine::Text>()) {
      text->setText(Localized("VIP Level"));
      text->setFontSize(40);
    }
  }
  layer.txtVipLvl = ShellUi::Label("VipLvl", &vip.transform(), {125, 0}, {90, 90}, "1", 44)
                        .handle<engine::Text>();
  return root;
}

void SettingsLayer::Start() {
  core::SceneInstance<SettingsLayer>::Set(*this);
  Bind(btnSoundOn, &SettingsLayer::btnSoundOnCallBack);
  Bind(btnSoundOff, &SettingsLayer::btnSoundOffCallBack);
  Bind(btnVibrationOn, &SettingsLayer::btnVibrationOnCallBack);
  Bind(btnVibrationOff, &SettingsLayer::btnVibrationOffCallBack);
  Bind(btnRestore, &SettingsLayer::btnRestoreCallBack);
  Bind(btnVIPStatus, &SettingsLayer::StatusCallBack);
  if (auto* vip = btnVIPStatus.get(); vip && AppDelegate::sharedManager().IsChineseVersion())
    vip->gameObject().SetActive(false);
  RestoreToggles();
  SetVIPStatusButton();
}

// The listener keeps a handle instead of this, so a click after the drawer is gone does nothing. A
// missing button is skipped.
void SettingsLayer::Bind(const ButtonRef& button, void (SettingsLayer::*handler)()) {
  engine::Button* target = button.get();
  if (!target) return;
  auto self = handle<SettingsLayer>();
  target->onClick.AddListener([self, handler] {
    if (SettingsLayer* layer = self.get()) (layer->*handler)();
  });
}

void SettingsLayer::RestoreToggles() {
  if (engine::PlayerPrefs::HasKey(Constants::vibration)) {
    const int value = engine::PlayerPrefs::GetInt(Constants::vibration);
    // The handlers are named after the button tapped, so the pairing looks reversed: a stored 0
    // means off and replays the tap on the On button, which turns the setting off.
    if (value == 0) btnVibrationOnCallBack();
    if (value == 1) btnVibrationOffCallBack();
  } else {
    btnVibrationOffCallBack();
  }
  if (engine::PlayerPrefs::HasKey(Constants::sound)) {
    const int value = engine::PlayerPrefs::GetInt(Constants::sound);
    if (value == 0) btnSoundOnCallBack();
    if (value == 1) btnSoundOffCallBack();
  } else {
    btnSoundOffCallBack();
  }
}

void SettingsLayer::ShowPair(const ButtonRef& shown, const ButtonRef& hidden) {
  if (auto* button = shown.get()) button->gameObject().SetActive(true);
  if (auto* button = hidden.get()) button->gameObject().SetActive(false);
}

void SettingsLayer::btnSoundOnCallBack() {
  engine::AudioListener::setVolume(0);
  ShowPair(btnSoundOff, btnSoundOn);
  engine::PlayerPrefs::SetInt(Constants::sound, 0);
}

void SettingsLayer::btnSoundOffCallBack() {
  engine::AudioListener::setVolume(1);
  ShowPair(btnSoundOn, btnSoundOff);
  engine::PlayerPrefs::SetInt(Constants::sound, 1);
}

// Unlike the sound pair, this changes no engine state: apart from swapping the buttons, the stored
// value is the whole effect.
void SettingsLayer::btnVibrationOnCallBack() {
  ShowPair(btnVibrationOff, btnVibrationOn);
  engine::PlayerPrefs::SetInt(Constants::vibration, 0);
}

void SettingsLayer::btnVibrationOffCallBack() {
  ShowPair(btnVibrationOn, btnVibrationOff);
  engine::PlayerPrefs::SetInt(Constants::vibration, 1);
}

void SettingsLayer::btnRestoreCallBack() {
  OpenPanel(Panel::PanelUser);
}

void SettingsLayer::StatusCallBack() {
  OpenPanel(Panel::VIPInfoPanel);
  SoundManager::PlayShared(&SoundManager::btnVipTap);
}

// Levels count from 0 in the port and from 1 on the button, so level 0 shows as 1.
void SettingsLayer::SetVIPStatusButton() {
  if (engine::Text* text = txtVipLvl.get())
    text->setText(std::to_string(ShellPorts::Current().vip().GetVIPLevel() + 1));
}

void SettingsLayer::SettingsCallBack() {
  PlaySettingAnim();
}

void SettingsLayer::StepAside() {
  // Without this check a closed drawer would be opened, as PlaySettingAnim toggles.
  if (!isSettingsOn) return;
  PlaySettingAnim();  // the closing slide
  SetOnTop(false);    // at once: the screen that opened draws over the slide
}

void SettingsLayer::PlaySettingAnim() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject* body = imgUnderLayer.get();
  engine::RectTransform* target = (isSettingsOn ? startPos : desiredPos).get();
  // Copied now because isSettingsOn is flipped below, before the slide ends, and the completion
  // callback needs the direction of its own slide.
  const bool opening = !isSettingsOn;
  // On top from the start of the opening slide to the end of the closing one.
  if (opening) SetOnTop(true);
  if (body && target) {
    auto rect = engine::RectTransform::Of(*body).handle<engine::RectTransform>();
    // A tap during a slide drops the running tween, and the new one starts from wherever the body
    // is. A killed tween does not run its completion, so an interrupted closing slide cannot take
    // a reopening drawer off the top.
    engine::DOTween::Kill(*body);
    engine::DOTween::To([rect] { return rect ? rect->position() : engine::Vector2{}; },
                        [rect](engine::Vector2 p) {
                          if (rect) rect->setPosition(p);
                        },
                        target->position(), kSlideSeconds)
        .SetTarget(*body)
        .OnComplete([self = handle<SettingsLayer>(), opening] {
          if (SettingsLayer* layer = self.get(); layer && !opening) layer->SetOnTop(false);
        });
  } else if (!opening) {
    // No slide will run to do this on completion, so it is done at once.
    SetOnTop(false);
  }
  isSettingsOn = opening;
}

void SettingsLayer::SetOnTop(bool onTop) {
  if (engine::Canvas* canvas = drawerCanvas.get()) canvas->setOverrideSorting(onTop);
}

bool SettingsLayer::onTop() const {
  const engine::Canvas* canvas = drawerCanvas.get();
  return canvas && canvas->overrideSorting();
}
