/*
 * Builds a pop-up that announces a creature and closes when its button is pressed. Build lays
 * everything out around the window it is given and stores the handles; Start then begins the
 * growth of the frame and connects the button to OnClaim. It grants nothing itself: the caller has
 * done that, and may set onClaim on the panel after building it.
 */
#include "src/shop/board/PanelClaimProduct.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/rewards/CreaturePreview.h"

namespace {
constexpr float kGrowSeconds = 1.0f;
const engine::Color kGold = engine::Color::FromRGBA8(250, 210, 60);
}  // namespace

engine::GameObject& PanelClaimProduct::Build(engine::Transform* parent, int productId,
                                             engine::Vector2 window, engine::Vector2 windowSize) {
  engine::GameObject& root = ShellUi::Fill("PanelClaimProduct", parent);
  ShellUi::AddImage(root,
                    engine::Color{0, 0, 0, 0});  // catches the taps meant for the screen below
  auto& panel = root.AddComponent<PanelClaimProduct>();
  engine::GameObject& picture = CreaturePreview::Backdrop(&root.transform(), window, windowSize,
                                                          engine::Color{0, 0, 0, 0.8f});
  CreaturePreview::Open(picture);
  if (auto* frame = picture.transform().Find("Frame"))
    panel.picture = frame->handle<engine::Transform>();
  // The layout follows the window: for one at y 475 and 190 high, the title is at 650, the name at
  // 300 and the button at 140.
  const float below = window.y - windowSize.y / 2;
  ShellUi::Label("Title", &root.transform(), {0, window.y + windowSize.y / 2 + 80}, {900, 100},
                 "NEW CREATURE!", 64)
      .setColor(kGold);
  const auto info = DBProductInfo::FindProductInfo(productId);
  // An unknown product reads "New creature"; a known one without a name leaves the line empty.
  auto& name = ShellUi::Label("txtName", &root.transform(), {0, below - 80}, {900, 100},
                              info ? info->product_name.value_or("") : "New creature", 56);
  name.setColor(engine::Color::white());
  panel.txtName = name.handle<engine::Text>();
  panel.btnClaim =
      ShellUi::CaptionButton("btnClaim", &root.transform(), {0, below - 240}, {460, 140}, "Claim")
          .handle<engine::Button>();
  // Last among its siblings, so it is drawn over the screen and gets the taps first.
  root.transform().SetAsLastSibling();
  return root;
}

void PanelClaimProduct::Start() {
  if (auto* t = picture.get()) {
    t->setLocalScale({0.1f, 0.1f, 0.1f});
    // Claim can be pressed before the growth ends, so the tween holds its own handle and checks it
    // on each step.
    auto target = picture;
    engine::DOTween::To([target] { return target ? target->localScale() : engine::Vector3::one(); },
                        [target](engine::Vector3 s) {
                          if (target) target->setLocalScale(s);
                        },
                        engine::Vector3::one(), kGrowSeconds);
  }
  if (auto* b = btnClaim.get())
    b->onClick.AddListener([self = handle<PanelClaimProduct>()] {
      if (auto* p = self.get()) p->OnClaim();
    });
}

void PanelClaimProduct::OnClaim() {
  // Runs while the panel still exists. An unset function must not be called, as that throws.
  if (onClaim) onClaim();
  gameObject().SetActive(false);
  engine::GameObject::Destroy(gameObject());
}
