/*
 * Hides the home's main canvas in Init and switches it back on in OnDisable through the kept
 * handle, which is empty until Init has run.
 */
#include "src/village/upgrade/CanvasProductUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void CanvasProductUpgrade::Init(engine::GameObject& mainCanvasObject) {
  mainCanvas = mainCanvasObject.handle<engine::GameObject>();
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>())
    canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  mainCanvasObject.SetActive(false);
}

void CanvasProductUpgrade::OnDisable() {
  if (auto* canvas = mainCanvas.get()) canvas->SetActive(true);
}
