/*
 * Changes the texture scale once in Start and the offset on each Update, both in the MaterialBlock
 * of the object that Target picks.
 */
#include "src/shell/widgets/UVPanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "src/shell/widgets/MaterialBlock.h"

namespace MySDK {

engine::GameObject& UVPanner::Target() {
  if (engine::MeshView* mesh = MeshFilter.get()) return mesh->gameObject();
  return gameObject();
}

void UVPanner::Start() {
  MaterialBlock& block = MaterialBlock::On(Target());
  // A texture with no scale yet counts as (1, 1); an existing (2, 1) with UVScale (3, 1) becomes
  // (6, 1).
  const auto it = block.textureScales.find(kTexture);
  const engine::Vector2 scale =
      it == block.textureScales.end() ? engine::Vector2{1, 1} : it->second;
  block.textureScales[kTexture] = {scale.x * UVScale.x, scale.y * UVScale.y};
}

void UVPanner::Update() {
  MaterialBlock& block = MaterialBlock::On(Target());
  block.textureOffsets[kTexture] +=
      UVPanDirection * (AnimationSpeed * engine::Process::Current().clock().deltaTime());
}

}  // namespace MySDK
