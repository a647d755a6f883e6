/*
 * Each call tints from baseColor, not from the current mesh colour, so repeated age changes do not
 * add up; mesh alpha survives.
 */
#include "src/shell/models/CreatureSkin.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"
#include "src/shell/models/CreatureLook.h"

void CreatureSkin::SetMainTexture(const std::string& path) {
  mainTexture_ = path;
  const engine::Color tinted = CreatureLook::Tinted(baseColor, path);
  for (auto* mesh : gameObject().GetComponentsInChildren<engine::MeshView>(true)) {
    mesh->color = {tinted.r, tinted.g, tinted.b, mesh->color.a};
  }
}
