/*
 * Builds the worlds panel and its numbered buttons. Build makes the empty list and stores
 * BuildItem as the item factory; Start then calls that factory once per world, numbers each button
 * through Initialize and sizes the list to fit.
 */
#include "src/village/book/PanelSharkWorlds.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/book/SharkWorldItem.h"

namespace {
constexpr float kItemHeight = 200;
constexpr float kSpacing = 20;
}  // namespace

engine::GameObject& PanelSharkWorlds::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelSharkWorlds", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(12, 40, 70));
  auto& panel = root.AddComponent<PanelSharkWorlds>();
  ShellUi::Label("Title", &root.transform(), {0, 800}, {700, 110}, "Worlds", 80)
      .setColor(engine::Color::white());
  engine::RectTransform& list = ShellUi::ScrollList(&root.transform(), {0, -60}, {900, 1500},
                                                    kSpacing, engine::Color::FromRGBA8(8, 28, 50));
  panel.content = list.gameObject().handle<engine::GameObject>();
  // Kept as a replaceable function: Start makes its buttons only through it, so another factory or
  // worldCount has to be in place before Start runs.
  panel.sharkWorldItem = &PanelSharkWorlds::BuildItem;
  return root;
}

SharkWorldItem& PanelSharkWorlds::BuildItem(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("SharkWorldItem", parent, {0, 0}, {860, kItemHeight});
  // The preferred height matches kItemHeight, which Start also uses to size the list; the two must
  // stay equal.
  root.AddComponent<engine::LayoutElement>().setPreferredHeight(kItemHeight);
  auto& item = root.AddComponent<SharkWorldItem>();
  engine::Button& equip =
      ShellUi::CaptionButton("btnEquip", &root.transform(), {0, 0}, {840, kItemHeight - 20}, "");
  item.btnEquip = equip.handle<engine::Button>();
  if (auto* image = equip.gameObject().GetComponent<engine::Image>())
    item.imgProdImage = image->handle<engine::Image>();
  return item;
}

void PanelSharkWorlds::Start() {
  engine::GameObject* parent = content.get();
  // Without a list or a factory the panel stays empty.
  if (!parent || !sharkWorldItem) return;
  for (int k = 0; k < worldCount; ++k) {
    SharkWorldItem& item = sharkWorldItem(&parent->transform());
    item.gameObject().setName("World" + std::to_string(k));
    // Initialize attaches the tap listener to btnEquip, so the factory must have set that handle
    // before returning.
    item.Initialize(k);
    sharkWorlds.push_back(item.handle<SharkWorldItem>());
  }
  // Five worlds take 5 * (200 + 20) = 1100.
  engine::RectTransform::Of(*parent).setSizeDelta(
      {0, static_cast<float>(worldCount) * (kItemHeight + kSpacing)});
}
