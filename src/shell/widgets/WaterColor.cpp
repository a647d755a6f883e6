/*
 * Sets colours and tiling for both water parts in Awake, then drifts two texture layers in Update
 * from offsets that the parts share. A part whose handle is empty is skipped throughout.
 */
#include "src/shell/widgets/WaterColor.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "src/shell/widgets/MaterialBlock.h"

namespace {
constexpr const char* kMain = "_MainTex";
constexpr const char* kDetail = "_DetailAlbedoMap";
}  // namespace

void WaterColor::Awake() {
  if (surface) MaterialBlock::On(*surface).colors["_Color"] = SurfaceColor;
  if (under) MaterialBlock::On(*under).colors["_Color"] = UnderColor;
  OnValidate();
}

void WaterColor::OnValidate() {
  const engine::Vector3 scale = transform().localScale();
  // Local x and z drive the tiling, so a larger surface repeats the texture more: textureTilling 2
  // at scale x 5 gives 10, while scale 0 is raised to 0.001.
  const engine::Vector2 tiling{std::clamp(textureTilling * scale.x, 0.001f, 1000.0f),
                               std::clamp(textureTilling * scale.z, 0.001f, 1000.0f)};
  for (const auto* part : {&surface, &under}) {
    if (!*part) continue;
    MaterialBlock& block = MaterialBlock::On(**part);
    block.textureScales[kMain] = tiling;
    block.textureScales[kDetail] = tiling;
  }
}

void WaterColor::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  // The offsets advance once per frame, outside the loop, so both parts stay in step.
  offset1_ += engine::Vector2{0.01f, 0.02f} * dt;
  offset2_ += engine::Vector2{-0.02f, -0.015f} * dt;
  for (const auto* part : {&surface, &under}) {
    if (!*part) continue;
    MaterialBlock& block = MaterialBlock::On(**part);
    block.textureOffsets[kMain] = offset1_;
    block.textureOffsets[kDetail] = offset2_;
  }
}
