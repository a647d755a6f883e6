/*
 * Builds one chest as a stack of images and a label on a square button, then changes its look by
 * turning those layers on and off. Build fills the handles and leaves the chest closed; its owner
 * then calls ShowClosed, ShowLidOpen and ShowReward as the chest is opened. No field records which
 * look is on, so the order of those calls matters.
 */
#include "src/shop/board/ButtonReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteIcons.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

namespace {

const engine::Color kSlot = engine::Color::FromRGBA8(20, 60, 110);
const engine::Color kAdBadge = engine::Color::FromRGBA8(210, 40, 50);

// An empty handle is skipped, so a look can be set while a layer is missing.
template <class T>
void Show(const engine::Handle<T>& ref, bool shown) {
  if (auto* target = ref.get()) target->gameObject().SetActive(shown);
}

}  // namespace

// The object's name is the position in digits; the board parses it back to learn which chest was
// tapped.
ButtonReward& ButtonReward::Build(engine::Transform* parent, int position, float size) {
  engine::GameObject& root = ShellUi::Rect(std::to_string(position), parent, {0, 0}, {size, size});
  ShellUi::AddImage(root, kSlot);
  root.AddComponent<engine::Button>();
  auto& chest = root.AddComponent<ButtonReward>();
  engine::Transform* inside = &root.transform();
  const float icon = size * 0.8f;
  const auto image = [inside](const char* name, engine::Vector2 at, engine::Vector2 box,
                              const std::string& sprite, engine::Color color) {
    engine::Image& made = ShellUi::AddImage(ShellUi::Rect(name, inside, at, box), color, sprite);
    // The pictures lie over the button and must let taps through to the root's image.
    made.setRaycastTarget(false);
    return made.handle<engine::Image>();
  };
  chest.imgLocked = image("imgLocked", {0, 0}, {icon, icon}, kLockedSprite, engine::Color::white());
  chest.imgUnLocked =
      image("imgUnLocked", {0, 0}, {icon, icon}, kUnLockedSprite, engine::Color::white());
  // The layout scales with size: at 230 the coin is a 115 box set 27.6 above the middle, and the
  // amount sits 69 below it. The badge alone keeps a fixed 84 by 56.
  chest.coinImage = image("coinImage", {0, size * 0.12f}, {size * 0.5f, size * 0.5f},
                          engine::SpriteIcons::kCoins, engine::Color::white());
  chest.buckImage = image("buckImage", {0, size * 0.12f}, {size * 0.5f, size * 0.5f},
                          engine::SpriteIcons::kBucks, engine::Color::white());
  engine::Text& amount =
      ShellUi::Label("lblAMount", inside, {0, -size * 0.3f}, {size, size * 0.3f}, "", 44);
  amount.setColor(engine::Color::white());
  chest.lblAMount = amount.handle<engine::Text>();
  engine::GameObject& badge =
      ShellUi::Rect("imgAdIcon", inside, {size * 0.32f, size * 0.34f}, {84, 56});
  chest.imgAdIcon = ShellUi::AddImage(badge, kAdBadge).handle<engine::Image>();
  chest.imgAdIcon->setRaycastTarget(false);
  ShellUi::Label("Text", &badge.transform(), {0, 0}, {84, 56}, "AD", 32)
      .setColor(engine::Color::white());
  chest.ShowClosed(false);
  Show(chest.buckImage, false);  // the board pays coins only
  return chest;
}

engine::Button* ButtonReward::button() const {
  return gameObject().GetComponent<engine::Button>();
}

void ButtonReward::LoadAnimation() {
  if (auto* locked = imgLocked.get()) {
    // Starting from zero makes the spin a full turn. FastBeyond360 is needed because 360 degrees
    // is the same pose as 0, and the shortest way there is no turn.
    locked->transform().setLocalEulerAngles({0, 0, 0});
    engine::DOLocalRotate(locked->transform(), {0, 360, 0}, 0.3f,
                          engine::RotateMode::FastBeyond360);
  }
}

void ButtonReward::ShowClosed(bool adBadge) {
  Show(imgLocked, true);
  Show(imgUnLocked, false);
  Show(coinImage, false);
  Show(lblAMount, false);
  Show(imgAdIcon, adBadge);
}

// The coin and the amount are not touched: ShowClosed has already hidden them.
void ButtonReward::ShowLidOpen() {
  Show(imgLocked, false);
  Show(imgUnLocked, true);
  Show(imgAdIcon, false);
}

void ButtonReward::ShowReward(const std::string& iconSprite, int amount) {
  Show(imgLocked, false);
  Show(imgUnLocked, false);
  Show(imgAdIcon, false);
  if (auto* icon = coinImage.get()) {
    icon->setSprite(iconSprite);
    icon->gameObject().SetActive(true);
  }
  if (auto* label = lblAMount.get()) {
    // An amount of 50 reads "+50"; 0, passed for a creature, empties and hides the label.
    label->setText(amount > 0 ? "+" + std::to_string(amount) : "");
    label->gameObject().SetActive(amount > 0);
  }
}
