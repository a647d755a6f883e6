/*
 * Shows a turning creature from the 3D world through an opening in a UI panel. Backdrop surrounds
 * the opening with four bands, and Show builds a separate stage that Follow keeps in front of the
 * main camera, at the window's place and size. The stage is not built under the window, so the
 * enable, disable and destroy hooks carry the window's state over to it. HideHome puts away the
 * home screen's objects meanwhile and brings back those it hid.
 */
#include "src/shop/rewards/CreaturePreview.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/models/RenderTextureContainer.h"
#include "src/shell/ports/HubServices.h"

namespace {

constexpr float kBand = 4000;  // long enough to reach past any screen's edge
constexpr float kFrame = 10;
constexpr float kCorner = 26;  // the largest round corner an image is drawn with
const engine::Color kFrameColor = engine::Color::FromRGBA8(250, 200, 40);

void Band(engine::Transform* panel, const char* name, engine::Vector2 at, engine::Vector2 size,
          engine::Color color) {
  ShellUi::AddImage(ShellUi::Rect(name, panel, at, size), color);
}

}  // namespace

engine::GameObject& CreaturePreview::Backdrop(engine::Transform* panel, engine::Vector2 centre,
                                              engine::Vector2 size, engine::Color color) {
  // For a window 800 high centred at y 100, top is 500 and the upper band's centre is 2500, so the
  // band spans 500 to 4500. The side bands are just as tall as the window, so the bands do not
  // overlap, which would show as darker patches in a translucent colour.
  const float top = centre.y + size.y / 2, bottom = centre.y - size.y / 2;
  const float left = centre.x - size.x / 2, right = centre.x + size.x / 2;
  Band(panel, "BackdropTop", {0, top + kBand / 2}, {kBand, kBand}, color);
  Band(panel, "BackdropBottom", {0, bottom - kBand / 2}, {kBand, kBand}, color);
  Band(panel, "BackdropLeft", {left - kBand / 2, centre.y}, {kBand, size.y}, color);
  Band(panel, "BackdropRight", {right + kBand / 2, centre.y}, {kBand, size.y}, color);
  // The window catches the taps meant for the screens below, open or not.
  engine::GameObject& window = ShellUi::Rect("PreviewWindow", panel, centre, size);
  ShellUi::AddImage(window, engine::Color{0, 0, 0, 0});
  // Closed, a cover of the backdrop's colour hides it, wide enough to hide the bands' round
  // corners too.
  engine::GameObject& cover = ShellUi::Rect("Cover", &window.transform(), {0, 0},
                                            {size.x + 2 * kCorner, size.y + 2 * kCorner});
  ShellUi::AddImage(cover, color).setRaycastTarget(false);
  // Open, a frame shows it, its corner blocks over those round corners.
  engine::GameObject& frame = ShellUi::Fill("Frame", &window.transform());
  frame.SetActive(false);
  engine::Transform* f = &frame.transform();
  // The horizontal edges are longer by one frame width at both ends and so close the corners. With
  // a height of 800 their centres lie at 405 and -405, just outside the window.
  const engine::Vector2 across{size.x + 2 * kFrame, kFrame}, down{kFrame, size.y};
  for (const float side : {1.0f, -1.0f}) {
    ShellUi::AddImage(ShellUi::Rect("Edge", f, {0, side * (size.y + kFrame) / 2}, across),
                      kFrameColor)
        .setRaycastTarget(false);
    ShellUi::AddImage(ShellUi::Rect("Edge", f, {side * (size.x + kFrame) / 2, 0}, down),
                      kFrameColor)
        .setRaycastTarget(false);
    // Each block is 2 * 26 + 4 = 56 wide and centred on a window corner, so it reaches 28
    // outwards, a little past the 26 of a round corner.
    for (const float other : {1.0f, -1.0f})
      ShellUi::AddImage(ShellUi::Rect("Corner", f, {side * size.x / 2, other * size.y / 2},
                                      {2 * kCorner + 4, 2 * kCorner + 4}),
                        kFrameColor)
          .setRaycastTarget(false);
  }
  return window;
}

CreaturePreview* CreaturePreview::Of(engine::GameObject& window) {
  return window.GetComponent<CreaturePreview>();
}

// Finds the two children by the names Backdrop gives them, so a rename has to be made in both
// places.
void CreaturePreview::Open(engine::GameObject& window) {
  if (auto* cover = window.transform().Find("Cover")) cover->gameObject().SetActive(false);
  if (auto* frame = window.transform().Find("Frame")) frame->gameObject().SetActive(true);
}

CreaturePreview& CreaturePreview::Show(engine::GameObject& window, int productId) {
  // A window carries one preview; the old one's OnDestroy takes its stage along.
  if (auto* shown = Of(window)) engine::GameObject::Destroy(*shown);
  Open(window);
  auto& preview = window.AddComponent<CreaturePreview>();
  preview.productId_ = productId;
  engine::GameObject& stage = RenderTextureContainer::Build(nullptr);
  preview.stage_ = stage.handle<engine::GameObject>();
  if (auto* container = stage.GetComponent<RenderTextureContainer>()) {
    container->ShowCharacter(productId);
    // A turn of 360 ends where it began, so FastBeyond360 is needed for it to move at all, and
    // linear easing keeps the speed even where the loop restarts.
    if (auto* stand = container->charHolderTr.get())
      engine::DOLocalRotate(stand->transform(), {0, 360, 0}, kTurnSeconds,
                            engine::RotateMode::FastBeyond360)
          .SetEase(engine::Ease::Linear)
          .SetLoops(-1);
  }
  // OnEnable may have run inside AddComponent, before stage_ was set, so the stage's state is
  // matched to the window here. The HideHome call below may then be a repeat, which its own guards
  // absorb.
  stage.SetActive(window.activeInHierarchy());
  // Placed at once, so the stage is not drawn at its build position before the first LateUpdate.
  preview.Follow();
  if (window.activeInHierarchy()) preview.HideHome(true);
  return preview;
}

void CreaturePreview::OnEnable() {
  if (auto* stage = stage_.get()) stage->SetActive(true);
  HideHome(true);
}

void CreaturePreview::OnDisable() {
  if (auto* stage = stage_.get()) stage->SetActive(false);
  HideHome(false);
}

void CreaturePreview::OnDestroy() {
  // After an OnDisable this finds nothing left to restore and does nothing.
  HideHome(false);
  if (auto* stage = stage_.get()) engine::GameObject::Destroy(*stage);
}

void CreaturePreview::LateUpdate() {
  // Runs after the frame's updates, so the stage follows where the window and camera have ended
  // up.
  Follow();
}

void CreaturePreview::Follow() {
  auto* stage = stage_.get();
  const auto* camera = engine::Camera::main();
  if (!stage || !camera) return;
  const engine::Rect rect = engine::RectTransform::Of(gameObject()).screenRect();
  // The floor of 1 keeps the division below from dividing by zero.
  const float screenHeight = std::max(engine::Camera::ScreenSize().y, 1.0f);
  // World height visible at the stage's distance. The field of view is the full angle in degrees,
  // so pi / 360 gives half of it in radians: 60 degrees yields about 1.155 * kDistance, and an
  // orthographic size of 5 yields 10.
  const float visibleHeight =
      camera->orthographic ? 2 * camera->orthographicSize
                           : 2 * kDistance * std::tan(camera->fieldOfView * 3.14159265f / 360.0f);
  // Converts pixels to world units along the window's shorter side: 400 pixels of a 2000 pixel
  // screen showing 10 units make 2 units, times kFill.
  const float scale = std::min(rect.width, rect.height) * visibleHeight / screenHeight * kFill;
  // Uses the same kDistance as the height above; with another depth a perspective camera would
  // show the stage at the wrong size.
  stage->transform().setPosition(
      camera->ScreenToWorldPoint({rect.x + rect.width / 2, rect.y + rect.height / 2, kDistance}));
  stage->transform().setRotation(camera->transform().rotation());
  stage->transform().setLocalScale(engine::Vector3::one() * scale);
}

void CreaturePreview::HideHome(bool hide) {
  // The window shows the world through the panel: the arena start panel's strip and creature box,
  // drawn between them, step aside while a preview is shown.
  const HubServices& hub = HubServices::Current();
  if (const auto& step = hide ? hub.startPanelGoToPanel : hub.startPanelReturnFromPanel;
      step && hide != steppedAside_) {
    // Recorded before the call, so each hub step runs once per change even if it leads back here.
    steppedAside_ = hide;
    step();
  }
  if (!hide) {
    for (auto& holder : hidden_)
      if (auto* h = holder.get()) h->SetActive(true);
    // Cleared so that a second restore does not switch on a holder that something else has hidden
    // since.
    hidden_ = {};
    return;
  }
  UIManager* manager = UIManager::sharedManager();
  if (!manager) return;
  const std::array<engine::GameObject*, 2> holders = {manager->productHolder.get(),
                                                      manager->pageProductHolder.get()};
  for (std::size_t i = 0; i < holders.size(); ++i)
    if (holders[i] && holders[i]->activeSelf() && !hidden_[i]) {
      // Only a holder that is active now is hidden and remembered; one that was already off stays
      // off when the preview ends.
      holders[i]->SetActive(false);
      hidden_[i] = holders[i]->handle<engine::GameObject>();
    }
}
