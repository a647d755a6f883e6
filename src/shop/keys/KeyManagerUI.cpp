/*
 * Shows the player's board-key count on a mode screen and animates each pick-up. The count itself
 * lives in PGBoard: CollectKey raises it there, and a listener on PGBoard::OnUpdateKey writes the
 * new number into the label. Build makes the objects and fills the handles, Awake claims the
 * scene's single place and adds the listener, and OnDestroy gives both up.
 */
#include "src/shop/keys/KeyManagerUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteIcons.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/board/PgBoardLoader.h"

namespace {
// Both the resting place of the icon and the end point of the flight, so Build and CollectKey must
// keep using the same value.
const engine::Vector2 kBarIcon{310, 700};  // the bar's key icon, in the bar object's units
}

KeyManagerUI* KeyManagerUI::Instance() {
  return core::SceneInstance<KeyManagerUI>::Get();
}

engine::GameObject& KeyManagerUI::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("KeyManagerUI", parent);
  auto& keys = root.AddComponent<KeyManagerUI>();
  // The bar sits 70 to the right of kBarIcon and the icon 70 to the left of the bar's middle: 310
  // + 70 - 70 = 310, so the icon rests exactly where a flying key lands.
  engine::GameObject& bar =
      ShellUi::Rect("KeyBar", &root.transform(), {kBarIcon.x + 70, kBarIcon.y}, {260, 100});
  ShellUi::AddImage(bar, engine::Color{0, 0, 0, 0.5f});
  engine::GameObject& icon = ShellUi::Rect("KeyIcon", &bar.transform(), {-70, 0}, {70, 70});
  ShellUi::AddImage(icon, engine::Color::white(), engine::SpriteIcons::kKeys);
  keys.keyFlyDesTr = engine::RectTransform::Of(icon).handle<engine::RectTransform>();
  keys.txtKeyCount = ShellUi::Label("txtKeyCount", &bar.transform(), {40, 0}, {140, 90}, "", 48)
                         .handle<engine::Text>();
  return root;
}

void KeyManagerUI::Awake() {
  // A second bar leaves before it adds a listener, so its keyListener_ stays -1 and its OnDestroy
  // touches no one else's slot.
  if (!core::SceneInstance<KeyManagerUI>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // The size before push_back is the index the new listener gets; taken afterwards it would be one
  // too high.
  keyListener_ = static_cast<int>(PGBoard::OnUpdateKey().size());
  // The callback holds a handle, not this, so a call made after the bar is gone finds null and
  // does nothing.
  PGBoard::OnUpdateKey().push_back([self = handle<KeyManagerUI>()] {
    if (auto* bar = self.get()) bar->Refresh();
  });
  Refresh();
}

void KeyManagerUI::Start() {
  // Build sets txtKeyCount only after adding the component, so a Refresh from Awake may find no
  // label yet; this one fills it in.
  Refresh();
}

void KeyManagerUI::OnDestroy() {
  auto& listeners = PGBoard::OnUpdateKey();
  // The slot is emptied, not erased: erasing would shift later listeners down and make the indexes
  // their owners stored point at the wrong entries.
  if (keyListener_ >= 0 && keyListener_ < static_cast<int>(listeners.size()))
    listeners[keyListener_] = nullptr;
  core::SceneInstance<KeyManagerUI>::Clear(*this);
}

// Hiding the bar also switches CollectKey off, so a call made while it is hidden adds no key. The
// bar is found by position, so KeyBar must stay the first child of this object.
void KeyManagerUI::KeyBarSetActive(bool active) {
  isKeyCollectionEnabled = active;
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(active);
}

void KeyManagerUI::Refresh() {
  if (auto* t = txtKeyCount.get()) t->setText(std::to_string(PGBoard::getUnlockedKeysAmount()));
}

void KeyManagerUI::CollectKey() {
  if (!isKeyCollectionEnabled) return;
  PGBoard::addUnlockedKeysAmount(1);
  engine::GameObject& icon = PgBoardLoader::Instance().GetKeyIcon(&transform());
  // The tween outlives this call and the icon can be destroyed before it ends, so the callbacks
  // below hold handles and test them on each use.
  auto rect = engine::RectTransform::Of(icon).handle<engine::RectTransform>();
  // The key leaves from the middle of the screen, where the camera keeps the player's creature,
  // wherever the screen placed the bar.
  rect->setAnchoredPosition(-engine::RectTransform::Of(gameObject()).anchoredPosition());
  engine::DOTween::To([rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
                      [rect](engine::Vector2 p) {
                        if (rect) rect->setAnchoredPosition(p);
                      },
                      kBarIcon, kFlySeconds)
      .OnComplete([obj = icon.handle<engine::GameObject>()] {
        if (auto* o = obj.get()) engine::GameObject::Destroy(*o);
      });
}
