/*
 * Joins a fighter's model in the world to its labels on the canvas. Build makes both halves empty,
 * and LoadFighter fills them from a FighterObjects, after which updateProgressBar redraws the
 * health whenever it is called. The two halves hang under different parents, so the enable,
 * disable and destroy hooks pass the node's state on to the labels, and LateUpdate keeps them
 * under the slot on screen.
 */
#include "src/village/battle/FighterNode.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Constants.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/village/battle/FighterObjects.h"

namespace {
constexpr engine::Vector2 kLabelsSize{300, 120};
// PlaceLabels spreads the screen over a canvas of this size, so these two must match the size the
// battle canvas is laid out for.
constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 1920;
constexpr float kFacingOpponents = 90;
constexpr float kFacingAway = 270;
}  // namespace

std::string FighterNode::LevelBadgeSprite(int elementId) {
  return std::string(Constants::folderResourcesImagesElementLevelBG) + "fighter-level-element-" +
         std::to_string(elementId);
}

FighterNode& FighterNode::Build(engine::Transform* field, engine::Transform* canvas,
                                engine::Vector3 slot, const char* key) {
  engine::GameObject& root = engine::GameObject::Create(std::string("Fighter") + key, field);
  root.transform().setPosition(slot);
  auto& node = root.AddComponent<FighterNode>();
  // Kept apart from the transform: the labels are placed from this point and so ignore attack
  // moves.
  node.origin_ = slot;
  engine::GameObject& holder = engine::GameObject::Create("fighterHolder", &root.transform());
  holder.transform().setLocalScale({kHolderScale, kHolderScale, kHolderScale});
  node.fighterHolder = holder.handle<engine::GameObject>();

  // The labels live on the canvas (drawn over the world) and follow the slot there.
  engine::GameObject& body = ShellUi::Rect(key, canvas, {0, 0}, kLabelsSize);
  node.bodyFighter = body.handle<engine::GameObject>();
  engine::Transform* inside = &body.transform();
  engine::Text& name = ShellUi::Label("lblName", inside, {20, 32}, {260, 40}, "", 26);
  name.setColor(engine::Color::white());
  node.lblName = name.handle<engine::Text>();

  engine::GameObject& badge = ShellUi::Rect("imgLevelShow", inside, {-125, 20}, {60, 60});
  node.imgLevelShow = ShellUi::AddImage(badge, engine::Color::white()).handle<engine::Image>();
  node.lblLevel = ShellUi::Label("lblLevel", &badge.transform(), {0, 0}, {60, 60}, "1", 30)
                      .handle<engine::Text>();

  engine::GameObject& back = ShellUi::Rect("imgProgressBarBack", inside, {0, -28}, {260, 34});
  node.imgProgressBarBack =
      ShellUi::AddImage(back, engine::Color::FromRGBA8(40, 20, 20)).handle<engine::Image>();
  engine::GameObject& bar = ShellUi::Rect("imgProgressBar", &back.transform(), {0, 0}, {260, 34});
  engine::Image& fill = ShellUi::AddImage(bar, engine::Color::FromRGBA8(60, 200, 80));
  // A filled image is cut off by its fill amount, so the health bar shortens without its rect
  // being resized.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  node.imgProgressBar = fill.handle<engine::Image>();
  // Made after the fill under the same parent, so that the numbers are drawn on top of it.
  node.lblHealth = ShellUi::Label("lblHealth", &back.transform(), {0, 0}, {260, 34}, "", 24)
                       .handle<engine::Text>();
  node.lblHealth->setColor(engine::Color::white());
  // Runs once the badge, the back and the fill all exist; an image added below this loop would
  // keep its own raycast setting.
  for (auto* image : body.GetComponentsInChildren<engine::Image>(true))
    image->setRaycastTarget(false);  // the field takes no taps
  return node;
}

void FighterNode::LateUpdate() {
  // Repeated every frame because the slot's screen point shifts when the camera or the screen size
  // changes.
  PlaceLabels();
}

void FighterNode::OnEnable() {
  // The labels are not children of the node, so switching the node on or off does not reach them
  // by itself.
  if (auto* body = bodyFighter.get()) body->SetActive(true);
}

void FighterNode::OnDisable() {
  // A fighter taken off the field takes its labels with it.
  if (auto* body = bodyFighter.get()) body->SetActive(false);
}

void FighterNode::OnDestroy() {
  // Likewise, destroying the node would leave its labels behind on the canvas.
  if (auto* body = bodyFighter.get()) engine::GameObject::Destroy(*body);
}

void FighterNode::PlaceLabels() {
  auto* body = bodyFighter.get();
  const engine::Camera* camera = engine::Camera::main();
  if (!body || !camera) return;
  const engine::Vector2 size = engine::Camera::ScreenSize();
  // Each axis becomes a share of the screen measured from its middle. On a screen of 540 by 960,
  // the point (405, 240) gives shares of 0.25 and -0.25, which puts the labels at (270, -480).
  const engine::Vector3 screen = camera->WorldToScreenPoint(origin_ + kLabelOffset, size);
  // Screen point to the centre-anchored reference canvas.
  engine::RectTransform::Of(*body).setAnchoredPosition(
      {(screen.x / size.x - 0.5f) * kReferenceWidth,
       (screen.y / size.y - 0.5f) * kReferenceHeight});
}

void FighterNode::LoadFighter(FighterObjects& fighterObjects) {
  // Only a plain pointer is kept, so the fighter must outlive the node's use of it. It is set
  // first because SetRotation and updateProgressBar below read it.
  fighterObjects_ = &fighterObjects;
  if (auto* holder = fighterHolder.get()) {
    engine::GameObject& made = AnimPreFabsList::Ensure().GetAnimObject(
        fighterObjects.ProductId(), fighterObjects.ageLevel, false, &holder->transform());
    made.transform().setLocalPosition({0, 0, 0});
    // The holder's scale of 4 cancels the base scale of 0.25, so the model ends up at the
    // fighter's own factor: 4 * 0.25 * 1.15 = 1.15.
    const float scale = fighterObjects.fighterScaleFactor;
    made.transform().setLocalScale({animFighterBaseScale.x * scale, animFighterBaseScale.y * scale,
                                    animFighterBaseScale.z * scale});
    animFighter = made.handle<engine::GameObject>();
  }
  if (auto* image = imgLevelShow.get())
    image->setSprite(LevelBadgeSprite(fighterObjects.ElementId()));
  if (auto* label = lblName.get()) label->setText(fighterObjects.Name());
  if (auto* label = lblLevel.get()) label->setText(std::to_string(fighterObjects.FighterLevel()));
  SetRotation(fighterObjects.isOwned);
  updateProgressBar();
  PlaceLabels();
}

void FighterNode::SetRotation(bool isOwned) {
  // True when the model is turned the way its own side looks. An opponent given false stands at
  // 270 degrees and counts as facing; given true, it has turned its back. With no fighter loaded
  // the result is false.
  facingOpponents_ = fighterObjects_ && fighterObjects_->isOwned == isOwned;
  if (auto* made = animFighter.get())
    made->transform().setLocalEulerAngles({0, isOwned ? kFacingOpponents : kFacingAway, 0});
}

// The factor of ten touches only the text. Health 45 of 60 reads "450/600" and fills 0.75 of the
// bar; a maximum of zero gives an empty bar instead of a division by zero.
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

engine::Transform* FighterNode::model() const {
  // Hands out the holder and not the creature, so moving it shifts the model while the node
  // remains in its slot.
  auto* holder = fighterHolder.get();
  return holder ? &holder->transform() : nullptr;
}
