/*
 * Swaps two canvases: starting an animation turns the main canvas off, and ending it turns the
 * kept canvas on again if it still exists.
 */
#include "src/shell/settings/AnimationCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void AnimationCanvas::Init(engine::Canvas& main) {
  mainCanvas = main.handle<engine::Canvas>();
  if (auto* own = gameObject().GetComponent<engine::Canvas>())
    own->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  main.setEnabled(false);
}

void AnimationCanvas::Disable() {
  if (engine::Canvas* main = mainCanvas.get()) main->setEnabled(true);
}
