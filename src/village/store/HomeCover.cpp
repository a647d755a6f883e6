/*
 * Start saves the alpha and tap blocking of two home canvases and of the panel's siblings, then
 * zeroes both; OnDestroy writes the saved values back through handles, passing over groups that
 * are gone by then.
 */
#include "src/village/store/HomeCover.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "src/shell/home/UIManager.h"

void HomeCover::Start() {
  UIManager* manager = UIManager::sharedManager();
  if (!manager) return;
  for (auto* canvas : {manager->Canvas1080_1920.get(), manager->Canvas.get()})
    if (canvas) Fade(*canvas);
  engine::Transform* own = transform().parent();
  if (!own) return;
  for (engine::Transform* sibling : own->children())
    if (sibling != &transform()) Fade(sibling->gameObject());
}

void HomeCover::Fade(engine::GameObject& obj) {
  auto* group = obj.GetComponent<engine::CanvasGroup>();
  // An added group's own defaults get saved, so OnDestroy restores those and the component stays.
  if (!group) group = &obj.AddComponent<engine::CanvasGroup>();
  faded_.push_back({group->handle<engine::CanvasGroup>(), group->alpha(), group->blocksRaycasts()});
  group->setAlpha(0);
  group->setBlocksRaycasts(false);
}

void HomeCover::OnDestroy() {
  for (const Faded& f : faded_)
    if (auto* group = f.group.get()) {
      group->setAlpha(f.alpha);
      group->setBlocksRaycasts(f.blocksRaycasts);
    }
  faded_.clear();
}
