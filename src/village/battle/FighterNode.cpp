#include "src/village/battle/FighterNode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/battle/FighterObjects.h"
#include "src/village/rules/Elements.h"

namespace {
constexpr engine::Vector2 kNodeSize{300, 170};

engine::Color ElementColour(int element) {
  static constexpr unsigned char kColours[][3] = {
      {70, 140, 220}, {220, 90, 50},  {70, 170, 80},  {150, 200, 230},
      {150, 110, 70}, {230, 200, 60}, {160, 90, 200}, {190, 190, 215},
      {240, 160, 40}, {170, 50, 50},  {200, 160, 30}, {120, 220, 200}};
  const auto* c = element >= 1 && element <= 12 ? kColours[element - 1] : kColours[0];
  return engine::Color::FromRGBA8(c[0], c[1], c[2]);
}
}  // namespace

FighterNode& FighterNode::Build(engine::Transform* parent, engine::Vector2 slot, const char* key) {
  engine::GameObject& root = ShellUi::Rect(std::string("Fighter") + key, parent, slot, kNodeSize);
  auto& node = root.AddComponent<FighterNode>();
  node.origin_ = slot;
  engine::Transform* inside = &root.transform();
  engine::GameObject& holder = ShellUi::Rect("fighterHolder", inside, {0, 10}, {300, 120});
  node.fighterHolder = holder.handle<engine::GameObject>();
  engine::GameObject& body = ShellUi::Rect(key, &holder.transform(), {0, 0}, {170, 110});
  ShellUi::AddImage(body, engine::Color::white());
  node.bodyFighter = body.handle<engine::GameObject>();
  node.lblName = ShellUi::Label("lblName", &body.transform(), {0, 0}, {170, 100}, "", 28)
                     .handle<engine::Text>();

  engine::GameObject& badge = ShellUi::Rect("imgLevelShow", inside, {-125, 40}, {60, 60});
  node.imgLevelShow =
      ShellUi::AddImage(badge, engine::Color::FromRGBA8(40, 40, 60)).handle<engine::Image>();
  node.lblLevel = ShellUi::Label("lblLevel", &badge.transform(), {0, 0}, {60, 60}, "1", 30)
                      .handle<engine::Text>();
  node.lblLevel->setColor(engine::Color::white());

  engine::GameObject& back = ShellUi::Rect("imgProgressBarBack", inside, {0, -68}, {260, 34});
  node.imgProgressBarBack =
      ShellUi::AddImage(back, engine::Color::FromRGBA8(40, 20, 20)).handle<engine::Image>();
  engine::GameObject& bar = ShellUi::Rect("imgProgressBar", &back.transform(), {0, 0}, {260, 34});
  engine::Image& fill = ShellUi::AddImage(bar, engine::Color::FromRGBA8(60, 200, 80));
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  node.imgProgressBar = fill.handle<engine::Image>();
  node.lblHealth = ShellUi::Label("lblHealth", &back.transform(), {0, 0}, {260, 34}, "", 24)
                       .handle<engine::Text>();
  node.lblHealth->setColor(engine::Color::white());
  return node;
}

void FighterNode::LoadFighter(FighterObjects& fighterObjects) {
  fighterObjects_ = &fighterObjects;
  if (auto* body = bodyFighter.get()) {
    if (auto* image = body->GetComponent<engine::Image>())
      image->setColor(ElementColour(fighterObjects.ElementId()));
    const float scale = fighterObjects.fighterScaleFactor;
    body->transform().setLocalScale({scale, scale, 1});
  }
  if (auto* label = lblName.get()) label->setText(fighterObjects.Name());
  if (auto* label = lblLevel.get()) label->setText(std::to_string(fighterObjects.productLevel));
  SetRotation(fighterObjects.isOwned);
  updateProgressBar();
}

void FighterNode::SetRotation(bool isOwned) {
  // The flat body has no back; the node only remembers which way it faces.
  facingOpponents_ = fighterObjects_ && fighterObjects_->isOwned == isOwned;
}

void FighterNode::updateProgressBar() {
  if (!fighterObjects_) return;
  const int health = fighterObjects_->health;
  const int maxHealth = fighterObjects_->maxHealth;
  if (auto* label = lblHealth.get())
    label->setText(std::to_string(health * kHealthMultiplier) + "/" +
                   std::to_string(maxHealth * kHealthMultiplier));
  if (auto* bar = imgProgressBar.get())
    bar->setFillAmount(maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth)
                                     : 0.0f);
}

engine::RectTransform* FighterNode::body() const {
  auto* obj = bodyFighter.get();
  return obj ? &engine::RectTransform::Of(*obj) : nullptr;
}
