#include "src/shop/board/PanelClaimProduct.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/shell/format/ShellUi.h"

namespace {
constexpr float kGrowSeconds = 1.0f;
}

engine::GameObject& PanelClaimProduct::Build(engine::Transform* parent, int productId) {
  engine::GameObject& root = ShellUi::Fill("PanelClaimProduct", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.8f});
  auto& panel = root.AddComponent<PanelClaimProduct>();
  engine::GameObject& picture = ShellUi::Rect("Picture", &root.transform(), {0, 150}, {560, 560});
  ShellUi::AddImage(
      picture, engine::Color::white(),
      std::string(Constants::folderResourcesAnimalIcon) + "i" + std::to_string(productId));
  panel.picture = picture.transform().handle<engine::Transform>();
  const auto info = DBProductInfo::FindProductInfo(productId);
  panel.txtName = ShellUi::Label("txtName", &root.transform(), {0, -220}, {900, 100},
                                 info ? info->product_name.value_or("") : "New creature", 56)
                      .handle<engine::Text>();
  panel.btnClaim =
      ShellUi::CaptionButton("btnClaim", &root.transform(), {0, -420}, {460, 140}, "Claim")
          .handle<engine::Button>();
  root.transform().SetAsLastSibling();
  return root;
}

void PanelClaimProduct::Start() {
  if (auto* t = picture.get()) {
    t->setLocalScale({0.1f, 0.1f, 0.1f});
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
  if (onClaim) onClaim();
  gameObject().SetActive(false);
  engine::GameObject::Destroy(gameObject());
}
