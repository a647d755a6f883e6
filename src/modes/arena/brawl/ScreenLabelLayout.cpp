/*
 * Drives the labels of one canvas: each LateUpdate finds the match camera once and passes it to
 * Place for the live labels. A null camera is passed on as well, since that is what makes the
 * labels hide. Labels are held by handle, so one destroyed elsewhere reads as empty and is dropped
 * after the pass.
 */
#include "src/modes/arena/brawl/ScreenLabelLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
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
  // Checked every frame and not cached, because the match can end or its camera can go inactive at
  // any time.
  if (manager->isGameOver || !cameraObject || !cameraObject->activeInHierarchy()) return nullptr;
  engine::Camera* camera = camera_.get();
  // The match may point to another camera object, so the cached component must still belong to the
  // current one.
  if (!camera || camera->pendingDestroy() || &camera->gameObject() != cameraObject) {
    camera = cameraObject->GetComponent<engine::Camera>();
    camera_ = camera ? camera->handle<engine::Camera>() : engine::Handle<engine::Camera>();
  }
  return camera;
}

void ScreenLabelLayout::LateUpdate() {
  engine::Camera* camera = GameCamera();
  const engine::Vector2 size = camera ? engine::Camera::ScreenSize() : engine::Vector2{};
  bool gone = false;  // a label of the list was destroyed
  // Nothing is erased inside the loop, so the indices hold even when Place destroys a label.
  const std::size_t count = labels_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The labels and what they read lie scattered on the heap: ask for them ahead.
    if (i + 2 < count) PrefetchLabel(labels_[i + 2].raw());
    // PrefetchParts reads the label's own fields, so the label itself is requested one step
    // earlier, two places ahead.
    if (i + 1 < count)
      if (const ScreenLabel* next = labels_[i + 1].get()) next->PrefetchParts();
    ScreenLabel* label = labels_[i].get();
    if (!label) {
      gone = true;
      continue;
    }
    if (label->runsFrameHooks()) label->Place(camera, size, !indicatorsStopped_);
  }
  if (gone) std::erase_if(labels_, [](const engine::Handle<ScreenLabel>& h) { return !h; });
}

void ScreenLabelLayout::PrefetchLabel(const ScreenLabel* label) {
  if (!label) return;
  // From the handle's liveness count, which sits just before the object, over its first 192 bytes.
  engine::Prefetch(reinterpret_cast<const char*>(label) - 16, 208);
}

}  // namespace Tidebrawl
