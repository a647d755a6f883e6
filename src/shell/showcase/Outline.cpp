/*
 * Copies the flag and colour into the meshes found at call time; a colour change reuses the
 * remembered flag.
 */
#include "src/shell/showcase/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"

void Outline::SetEnabled(bool on) {
  for (auto* mesh : gameObject().GetComponentsInChildren<engine::MeshView>(true)) {
    mesh->outline = on;
    mesh->outlineColor = OutlineColor;
  }
  enabled_ = on;
}

void Outline::SetColor(engine::Color color) {
  OutlineColor = color;
  SetEnabled(enabled_);
}
