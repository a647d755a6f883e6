#include "src/shell/showcase/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"

void Outline::SetEnabled(bool on) {
  if (on == enabled_) return;
  const auto meshes = gameObject().GetComponentsInChildren<engine::MeshView>(true);
  if (on) {
    saved_.clear();
    for (auto* mesh : meshes) {
      saved_.push_back(mesh->color);
      const engine::Color c = mesh->color;
      mesh->color = {c.r + (OutlineColor.r - c.r) * 0.6f, c.g + (OutlineColor.g - c.g) * 0.6f,
                     c.b + (OutlineColor.b - c.b) * 0.6f, c.a};
    }
  } else {
    for (std::size_t i = 0; i < meshes.size() && i < saved_.size(); ++i)
      meshes[i]->color = saved_[i];
  }
  enabled_ = on;
}

void Outline::SetColor(engine::Color color) {
  const bool wasOn = enabled_;
  SetEnabled(false);
  OutlineColor = color;
  SetEnabled(wasOn);
}
