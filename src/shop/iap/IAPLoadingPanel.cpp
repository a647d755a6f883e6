/*
 * Builds a half-transparent black veil with a square image on it and turns that image on every
 * Update. The panel starts inactive, so its owner has to activate the game object to show it.
 */
#include "src/shop/iap/IAPLoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"

namespace IAP {

IAPLoadingPanel& IAPLoadingPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("loadingPanel", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.5f});
  auto& panel = root.AddComponent<IAPLoadingPanel>();
  engine::GameObject& image = ShellUi::Rect("loadingImage", &root.transform(), {0, 0}, {160, 160});
  panel.loadingImage =
      ShellUi::AddImage(image, engine::Color::FromRGBA8(250, 210, 80)).handle<engine::Image>();
  root.SetActive(false);
  return panel;
}

void IAPLoadingPanel::Update() {
  if (auto* image = loadingImage.get()) {
    engine::Transform& t = image->transform();
    // The step is fixed per call, so the speed follows the frame rate; 72 calls make one turn.
    t.setLocalEulerAngles(t.localEulerAngles() + engine::Vector3{0, 0, 5});
  }
}

}  // namespace IAP
