/*
 * Walks every loaded scene from the roots down and records each enabled graphic under a shown
 * canvas, with its placement, group state and clip. Visit hands each child a copy of the Walk
 * state, so what a parent sets reaches its descendants but not its siblings. The walk also runs
 * fitters and layout groups, so building a tree changes rects as well as reading them. Raycasts
 * then go through the finished batches backwards.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

UiTree UiTree::Build() {
  UiTree tree;
  if (!Process::Running()) return tree;
  for (Scene* scene : Process::Current().scenes().loadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) tree.Visit(*root, Walk{});
  // Must wait until the walk is over, because Walk::batch holds indices into this vector. The sort
  // is stable so equal orders keep the order they were found in: 0, 10, 0 becomes first 0, second
  // 0, 10.
  std::stable_sort(tree.batches_.begin(), tree.batches_.end(),
                   [](const UiCanvasBatch& a, const UiCanvasBatch& b) {
                     return a.sortingOrder < b.sortingOrder;
                   });
  return tree;
}

void UiTree::Visit(GameObject& obj, const Walk& parent) {
  if (!obj.activeSelf() || obj.pendingDestroy()) return;
  Walk here = parent;
  auto* canvas = obj.GetComponent<Canvas>();
  bool rootCanvas = canvas && here.batch < 0;
  if (canvas) {
    // Returning here hides the whole subtree, nested canvases included.
    if (!canvas->enabled()) return;
    if (rootCanvas && !canvas->onScreen()) return;
    // A nested canvas that does not override sorting adds its elements to the batch it is already
    // in.
    if (rootCanvas || canvas->overrideSorting()) {
      batches_.push_back({canvas, canvas->sortingOrder(), {}});
      // An index rather than a pointer, as later canvases may make the vector reallocate.
      here.batch = static_cast<int>(batches_.size()) - 1;
    }
  }
  if (here.batch >= 0) {
    auto* rt = obj.GetComponent<RectTransform>();
    if (rootCanvas) {
      here.placement = canvas->RootPlacement();
    } else if (rt) {
      // The order matters: the fitter settles this object's size, PlaceIn turns it into a
      // placement, and the layout group then arranges the children inside that rect before they
      // are visited.
      if (auto* fitter = obj.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->Fit(parent.placement.rect);
      here.placement = rt->PlaceIn(parent.placement);
    }
    if (auto* layout = obj.GetComponent<LayoutGroup>(); layout && layout->enabled())
      layout->Apply(here.placement.rect);
    for (auto* g : obj.GetComponents<CanvasGroup>()) here.group = g->Apply(here.group);
    if (auto* graphic = obj.GetComponent<Graphic>(); graphic && graphic->enabled()) {
      UiElement e;
      e.object = &obj;
      e.graphic = graphic;
      e.canvas = batches_[static_cast<size_t>(here.batch)].canvas;
      e.placement = here.placement;
      e.screenRect = here.placement.screenRect();
      e.group = here.group;
      e.clipped = here.clipped;
      e.clip = here.clip;
      batches_[static_cast<size_t>(here.batch)].elements.push_back(e);
    }
    // Comes after the graphic is recorded, so a mask clips its descendants but not its own
    // graphic. Nested masks intersect.
    if (auto* mask = obj.GetComponent<RectMask2D>(); mask && mask->enabled()) {
      Rect own = here.placement.screenRect();
      here.clip = here.clipped ? here.clip.Intersect(own) : own;
      here.clipped = true;
    }
  }
  // Copy: layout never changes the hierarchy, but be safe against hooks that might.
  auto children = obj.transform().children();
  for (Transform* child : children) Visit(child->gameObject(), here);
}

bool UiTree::TakesPointer(const UiElement& e, Vector2 p) {
  if (!e.graphic->raycastTarget() || !e.group.blocksRaycasts) return false;
  if (!e.canvas->raycasting()) return false;
  if (e.clipped && !e.clip.Contains(p)) return false;
  return e.screenRect.Contains(p);
}

const UiElement* UiTree::Raycast(Vector2 p) const {
  // What is drawn last lies on top, so both loops run in reverse. The pointer returned points into
  // this tree and dies with it.
  for (auto b = batches_.rbegin(); b != batches_.rend(); ++b)
    for (auto e = b->elements.rbegin(); e != b->elements.rend(); ++e)
      if (TakesPointer(*e, p)) return &*e;
  return nullptr;
}

std::vector<const UiElement*> UiTree::RaycastAll(Vector2 p) const {
  std::vector<const UiElement*> out;
  for (auto b = batches_.rbegin(); b != batches_.rend(); ++b)
    for (auto e = b->elements.rbegin(); e != b->elements.rend(); ++e)
      if (TakesPointer(*e, p)) out.push_back(&*e);
  return out;
}

int UiTree::elementCount() const {
  int n = 0;
  for (auto& b : batches_) n += static_cast<int>(b.elements.size());
  return n;
}

}  // namespace engine
