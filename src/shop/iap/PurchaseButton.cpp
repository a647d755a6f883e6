/*
 * Builds a price button and plays its press animation. The owner sets the value strings and the
 * sprite name on the built button, then calls Initialize to show them and connect the click. A
 * press only animates here; this code does not start a purchase of the product.
 */
#include "src/shop/iap/PurchaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

PurchaseButton& PurchaseButton::Build(engine::Transform* parent, const std::string& name) {
  engine::GameObject& root = ShellUi::Rect(name, parent, {0, 0}, {300, 120});
  // Same as the width of the rect, so a layout group that goes by preferred widths keeps the
  // button at 300.
  root.AddComponent<engine::LayoutElement>().setPreferredWidth(300);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(240, 200, 80));
  auto& purchase = root.AddComponent<PurchaseButton>();
  purchase.button = root.AddComponent<engine::Button>().handle<engine::Button>();
  engine::Transform* r = &root.transform();
  purchase.imgCurrency = ShellUi::AddImage(ShellUi::Rect("imgCurrency", r, {-110, 15}, {56, 56}),
                                           engine::Color::white())
                             .handle<engine::Image>();
  purchase.txtinGameValue =
      ShellUi::Label("txtinGameValue", r, {30, 20}, {200, 60}, "", 40).handle<engine::Text>();
  purchase.txtRealWorldValue =
      ShellUi::Label("txtRealWorldValue", r, {0, -35}, {280, 46}, "", 32).handle<engine::Text>();
  return purchase;
}

// Remembers the resting scale that Purchase returns to, so it has to run before the first press.
void PurchaseButton::Awake() {
  scale_ = transform().localScale();
}

// Copies the strings as they are at this moment; later changes to them do not show by themselves.
// Each call also adds a click listener, so call it once per button.
void PurchaseButton::Initialize() {
  if (auto* text = txtinGameValue.get()) text->setText(inGameValue);
  if (auto* text = txtRealWorldValue.get()) text->setText(realWorldValue);
  if (auto* image = imgCurrency.get()) image->setSprite(imgCurrencySprite);
  if (auto* b = button.get()) {
    auto self = handle<PurchaseButton>();
    b->onClick.AddListener([self] {
      if (auto* me = self.get()) me->Purchase();
    });
  }
}

void PurchaseButton::Purchase() {
  engine::Transform& t = transform();
  // Back to the resting scale first; otherwise a press during an earlier punch would start from a
  // half-stretched size.
  t.setLocalScale(scale_);
  engine::DOPunchScale(t, {0.125f, 0.01f, 0.5f}, 0.25f, 1, 1);
  auto self = handle<PurchaseButton>();
  const engine::Vector3 scale = scale_;
  // Waits the 0.25 s the punch lasts, then sets the exact scale again. The scale is captured by
  // value and the button through a handle, as it may be gone by then.
  engine::DOTween::Sequence().AppendInterval(0.25f).AppendCallback([self, scale] {
    if (auto* me = self.get()) me->transform().setLocalScale(scale);
  });
}
