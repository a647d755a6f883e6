/*
 * Derives the offset from clock time with no stored state: at 3 s and speed 0.5 it is (-1.5, 0).
 */
#include "src/shell/widgets/UvScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/shell/widgets/MaterialBlock.h"

void UvScroll::Update() {
  const auto time = static_cast<float>(engine::Process::Current().clock().time());
  MaterialBlock::On(gameObject()).textureOffsets["_MainTex"] = {-time * scrollSpeed, 0};
}
