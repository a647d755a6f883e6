/*
 * Lists the creatures the player has hunted, one row for each product that can be found. Start
 * takes the ids from the shared product list, looks up their data, builds the rows inside the
 * scroll content and sizes that content to fit. The list is read once, so a kill made while the
 * panel is open does not appear.
 */
#include "src/modes/shooting/sniper/screens/PanelMyAnimal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/screens/ItemMyAnimal.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

namespace {
// Serves both as the gap between rows and in the content height, so the two stay in step.
constexpr float kSpacing = 20.0f;
}  // namespace

engine::GameObject& PanelMyAnimal::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelMyAnimal", parent);
  ShellUi::AddImage(root, SniperUi::kPanelColor);
  auto& panel = root.AddComponent<PanelMyAnimal>();
  engine::Transform* r = &root.transform();
  SniperUi::Label("txtTitle", r, {0, 730}, {900, 120}, "Hunted", 90).setColor(SniperUi::kGold);
  panel.content =
      ShellUi::ScrollList(r, {0, -60}, {960, 1440}, kSpacing, engine::Color::FromRGBA8(0, 0, 0, 80))
          .handle<engine::RectTransform>();
  panel.btnCross =
      SniperUi::Button("btnCross", r, {440, 860}, {140, 140}, "X").handle<engine::Button>();
  return root;
}

void PanelMyAnimal::Start() {
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { CrossCallBack(); });
  allProductId = MasterManager::myProductList().allMyProductId();
  // An id without a product is dropped, so allProductData may be shorter than allProductId and
  // their indexes need not match.
  for (int id : allProductId)
    if (auto info = DBProductInfo::GetProductInfo(id)) allProductData.push_back(std::move(info));
  auto* list = content.get();
  if (!list) return;
  for (const auto& product : allProductData) {
    engine::GameObject& row = ItemMyAnimal::Build(&list->transform());
    row.GetComponent<ItemMyAnimal>()->Init(*product);
  }
  // Counts the rows built, not the ids. Three rows give three row heights plus 60 for spacing; no
  // rows give a height of 0. The width is kept.
  const float rows = static_cast<float>(allProductData.size());
  list->setSizeDelta({list->sizeDelta().x, rows * (ItemMyAnimal::kHeight + kSpacing)});
}

void PanelMyAnimal::CrossCallBack() {
  SniperUi::PlaySFX("btnTap");
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Longsight
