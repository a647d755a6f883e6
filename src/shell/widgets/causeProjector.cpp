/*
 * Looks up the MaterialBlock once in Start and picks its texture from clock time in Update;
 * nothing changes without a block or textures.
 */
#include "src/shell/widgets/causeProjector.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

void causeProjector::Start() {
  projector_ = MaterialBlock::On(gameObject()).handle<MaterialBlock>();
}

void causeProjector::Update() {
  MaterialBlock* projector = projector_.get();
  if (projector == nullptr || causticsTextures.empty()) return;
  const double time = engine::Process::Current().clock().time();
  const auto frame = static_cast<long long>(std::floor(time * FramesPerSecond));
  const auto count = static_cast<long long>(causticsTextures.size());
  // With 3 textures at 30 frames a second, 0.25 s gives frame 7 and index 1; adding count keeps a
  // negative frame in range.
  projector->textures["_MainTex"] =
      causticsTextures[static_cast<std::size_t>(((frame % count) + count) % count)];
}
