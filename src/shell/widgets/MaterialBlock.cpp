/*
 * Gives effects one find-or-add property block per object, with lookups that fall back to zero
 * values.
 */
#include "src/shell/widgets/MaterialBlock.h"

#include "engine/core/GameObject.h"

MaterialBlock& MaterialBlock::On(engine::GameObject& object) {
  if (auto* block = object.GetComponent<MaterialBlock>()) return *block;
  return object.AddComponent<MaterialBlock>();
}

engine::Vector2 MaterialBlock::GetTextureOffset(const std::string& slot) const {
  // Uses find because operator[] would insert a missing slot and cannot be called on a const map.
  const auto it = textureOffsets.find(slot);
  return it == textureOffsets.end() ? engine::Vector2{0, 0} : it->second;
}

engine::Color MaterialBlock::GetColor(const std::string& name) const {
  const auto it = colors.find(name);
  return it == colors.end() ? engine::Color{0, 0, 0, 0} : it->second;
}
