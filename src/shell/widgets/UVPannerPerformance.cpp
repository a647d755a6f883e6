/*
 * Writes the current offset before advancing it, so the first frame shows m_TextureOffset as it
 * was set, and later speed changes cause no jump.
 */
#include "src/shell/widgets/UVPannerPerformance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/shell/widgets/MaterialBlock.h"

namespace MySDK {

void UVPannerPerformance::Update() {
  MaterialBlock::On(gameObject()).textureOffsets[TextureName] = m_TextureOffset;
  m_TextureOffset +=
      AnimationDir * (AnimationSpeed * engine::Process::Current().clock().deltaTime());
}

}  // namespace MySDK
