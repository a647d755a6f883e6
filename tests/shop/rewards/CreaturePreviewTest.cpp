/*
 * Opens a creature preview behind a window on a panel and checks where its stage stands, then
 * hides and destroys the panel. A frame runs after each of these changes before the result is
 * read. The stage is held by a handle, which can still be asked whether it exists once the panel
 * is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/models/RenderTextureContainer.h"
#include "src/shop/rewards/CreaturePreview.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

class Preview : public rewardtest::RewardRun {};

TEST_F(Preview, TheModelStandsBehindItsWindowAndGoesWithThePanel) {
  engine::GameObject& eye = engine::GameObject::Create("Main Camera");
  eye.transform().setPosition({0, 2, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  engine::GameObject& panel = ShellUi::Fill("Panel", canvas_);
  engine::GameObject& window =
      CreaturePreview::Backdrop(&panel.transform(), {200, 300}, {300, 200}, engine::Color::black());
  CreaturePreview& preview = CreaturePreview::Show(window, 2817);
  Step();
  ASSERT_NE(preview.stage(), nullptr);
  const auto stage = preview.stage()->handle<engine::GameObject>();
  const engine::Rect rect = engine::RectTransform::Of(window).screenRect();
  // The z of the projected point is the depth in front of the camera, so one projection checks
  // both the window's centre, to a pixel, and the preview's distance.
  const engine::Vector3 at = camera.WorldToScreenPoint(stage->transform().position());
  EXPECT_NEAR(at.x, rect.x + rect.width / 2, 1.0f);
  EXPECT_NEAR(at.y, rect.y + rect.height / 2, 1.0f);
  EXPECT_NEAR(at.z, CreaturePreview::kDistance, 1e-3f);
  const auto* container = stage->GetComponent<RenderTextureContainer>();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->charHolderTr->transform().childCount(), 1) << "the creature on its stand";

  panel.SetActive(false);
  Step();
  EXPECT_FALSE(stage->activeSelf()) << "a hidden panel hides its creature";
  engine::GameObject::Destroy(panel);
  Step();
  EXPECT_FALSE(stage) << "the stage goes with the panel";
}

}  // namespace
