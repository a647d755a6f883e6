/*
 * Assembles a bar from two boxes under a fighter and resizes the front one as health changes. The
 * component sits on the bar object and reaches the front box through a handle, so a fill whose box
 * is gone still updates the stored amount.
 */
#include "src/modes/shooting/brawlshoot/FighterHealthBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshView.h"
#include "src/shell/widgets/LookAtCam.h"

namespace Stillfire {

FighterHealthBar& FighterHealthBar::Build(engine::Transform& fighter, engine::Color color,
                                          float height) {
  engine::GameObject& bar = engine::GameObject::Create("HealthBar", &fighter);
  bar.transform().setLocalPosition({0, height, 0});
  bar.AddComponent<LookAtCam>();
  engine::GameObject& back = engine::GameObject::Create("Back", &bar.transform());
  back.AddComponent<engine::MeshView>("Box", engine::Color::FromRGBA8(25, 20, 30));
  back.transform().setLocalScale({kWidth + 0.1f, 0.26f, 0.04f});
  engine::GameObject& fill = engine::GameObject::Create("Fill", &bar.transform());
  fill.AddComponent<engine::MeshView>("Box", color);
  // The shift along z keeps the fill's face in front of the equally deep back, which would
  // otherwise hide it.
  fill.transform().setLocalPosition({0, 0, -0.03f});
  fill.transform().setLocalScale({kWidth, 0.18f, 0.04f});
  auto& view = bar.AddComponent<FighterHealthBar>();
  view.fill = fill.handle<engine::GameObject>();
  return view;
}

void FighterHealthBar::SetFill(float amount) {
  fill_ = std::clamp(amount, 0.0f, 1.0f);
  engine::GameObject* f = fill.get();
  if (!f) return;
  f->transform().setLocalScale({kWidth * fill_, 0.18f, 0.04f});
  // Scaling works about the centre, so the box moves left by half the lost width. At 0.25 the
  // width is 0.4 and the centre -0.6, which leaves the left end at -0.8 as when full.
  f->transform().setLocalPosition({-kWidth * (1 - fill_) / 2, 0, -0.03f});
}

}  // namespace Stillfire
