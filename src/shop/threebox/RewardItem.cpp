#include "src/shop/threebox/RewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

RewardItem& RewardItem::Build(engine::Transform* parent, int index, engine::Vector2 position) {
  engine::Button& button = ShellUi::CaptionButton("RewardItem" + std::to_string(index), parent,
                                                  position, {260, 260}, "FREE");
  auto& item = button.gameObject().AddComponent<RewardItem>();
  item.imageBox = button.handle<engine::Button>();
  if (auto* label = button.gameObject().transform().Find("Text"))
    if (auto* t = label->gameObject().GetComponent<engine::Text>())
      item.txtReward.txtValue = t->handle<engine::Text>();
  return item;
}

void RewardItem::ShowBadge(bool free) {
  if (auto* t = txtReward.txtValue.get()) t->setText(free ? "FREE" : "AD");
}

void RewardItem::ShowOpened(const std::string& reward) {
  if (auto* t = txtReward.txtValue.get()) t->setText(reward);
  if (auto* b = imageBox.get()) b->setInteractable(false);
}
