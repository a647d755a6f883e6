#include "src/modes/arena/brawl/ScreenLabelLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/ScreenLabel.h"

namespace Tidebrawl {

ScreenLabelLayout& ScreenLabelLayout::Of(engine::GameObject& canvas) {
  if (auto* layout = canvas.GetComponent<ScreenLabelLayout>()) return *layout;
  return canvas.AddComponent<ScreenLabelLayout>();
}

void ScreenLabelLayout::Add(ScreenLabel& label) {
  labels_.push_back(label.handle<ScreenLabel>());
}

engine::Camera* ScreenLabelLayout::GameCamera() {
  GameManager* manager = manager_.get();
  if (!manager || manager->pendingDestroy()) {
    manager = GameManager::Instance();
    if (!manager) return nullptr;
    manager_ = manager->handle<GameManager>();
  }
  engine::GameObject* cameraObject = manager->gameCamera.get();
  if (manager->isGameOver || !cameraObject || !cameraObject->activeInHierarchy()) return nullptr;
  engine::Camera* camera = camera_.get();
  if (!camera || camera->pendingDestroy() || &camera->gameObject() != cameraObject) {
    camera = cameraObject->GetComponent<engine::Camera>();
    camera_ = camera ? camera->handle<engine::Camera>() : engine::Handle<engine::Camera>();
  }
  return camera;
}

void ScreenLabelLayout::LateUpdate() {
  engine::Camera* camera = GameCamera();
  const engine::Vector2 size = camera ? engine::Camera::ScreenSize() : engine::Vector2{};
  for (const auto& handle : labels_)
    if (ScreenLabel* label = handle.get(); label && label->runsFrameHooks())
      label->Place(camera, size);
  std::erase_if(labels_, [](const engine::Handle<ScreenLabel>& h) { return !h; });
}

}  // namespace Tidebrawl
