/*
 * Shared helpers through which the mode's panels make labels and buttons, fetch localized texts,
 * change widgets by handle and play sounds. The handle helpers do nothing when their target is
 * gone, so panels can call them without testing first. FlyCoins joins several of them: it
 * refreshes the bar, plays the sound and starts the claim animation, but never changes the wallet.
 */
#include "src/modes/shooting/sniper/screens/SniperUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/sniper/SoundManager.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/localization/LocalizationManager.h"

namespace Longsight {

const engine::Color SniperUi::kPanelColor = engine::Color::FromRGBA8(8, 28, 48, 255);
const engine::Color SniperUi::kGold = engine::Color::FromRGBA8(255, 211, 0);

std::string SniperUi::L(const std::string& key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

engine::Text& SniperUi::Label(const std::string& name, engine::Transform* parent,
                              engine::Vector2 at, engine::Vector2 size, const std::string& text,
                              int fontSize) {
  engine::Text& label = ShellUi::Label(name, parent, at, size, text, fontSize);
  label.setColor(engine::Color::white());
  return label;
}

engine::Button& SniperUi::Button(const std::string& name, engine::Transform* parent,
                                 engine::Vector2 at, engine::Vector2 size,
                                 const std::string& caption) {
  return ShellUi::CaptionButton(name, parent, at, size, caption);
}

// Depends on the caption being a direct lookup of a child named "Text"; if the child or its text
// component is missing, the result is an empty handle, which SetText accepts.
engine::Handle<engine::Text> SniperUi::CaptionOf(engine::Button& button) {
  engine::Transform* label = button.transform().Find("Text");
  auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->handle<engine::Text>() : engine::Handle<engine::Text>{};
}

// Switches the button's whole object, so its caption and image go with it.
void SniperUi::Show(const engine::Handle<engine::Button>& button, bool show) {
  if (auto* b = button.get()) b->gameObject().SetActive(show);
}

void SniperUi::Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (auto* o = object.get()) o->SetActive(show);
}

void SniperUi::SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->setText(value);
}

// Call it after the coins are credited, since it only reads the balance. Without a UIManager there
// is no bar to fly to, and it returns before the sound.
void SniperUi::FlyCoins(const engine::Handle<engine::RectTransform>& from, int icons, bool haptic) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->UpdateResourceBar();
  PlaySFX("coinFly");
  ResourceClaimAnimation* fly = ResourceClaimAnimation::Instance();
  // The animation object is built on first use under the UI root, and later flights reuse the
  // instance if it is still there.
  if (!fly)
    fly = ResourceClaimAnimation::Build(&ui->transform()).GetComponent<ResourceClaimAnimation>();
  if (!fly) return;
  fly->PlayResourceClaimAnimation(
      ResourceClaimAnimation::kCoins, icons, from, ui->imgCoinRect, &ui->transform(),
      [] {
        // Looks the UIManager up again instead of capturing `ui`, because the scene may have been
        // left by the time the animation calls back.
        if (UIManager* u = UIManager::Instance()) u->UpdateResourceBar();
      },
      haptic, false);
}

void SniperUi::PlaySFX(const std::string& clip) {
  // Without a sound manager the clip is skipped, so panels work silently.
  if (auto* sound = SoundManager::SharedManager()) sound->PlaySFX(clip);
}

}  // namespace Longsight
