/*
 * Drives the overlay components one at a time: safe-area anchors, press timing, the loading
 * spinner, the home helper and the canvas switch. Each test builds its own objects in a new run
 * and uses Step or Advance to let frames pass before checking most results. The touch manager and
 * the home helper are reached through Instance, where the first one created must stay in place.
 * The canvas switch differs in that its calls take effect at once, without a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/settings/AnimationCanvas.h"
#include "src/shell/settings/NotchFix.h"
#include "src/shell/settings/PanelHomeHelper.h"
#include "src/shell/settings/PanelLoading.h"
#include "src/shell/settings/TouchManager.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class OverlaysRun : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(OverlaysRun, NotchFixAnchorsFollowTheSafeArea) {
  engine::GameObject& area = engine::GameObject::Create("SafeArea");
  auto& fix = area.AddComponent<Tovrik::NotchFix>();
  auto& rect = engine::RectTransform::Of(area);
  EXPECT_EQ(rect.anchorMin(), (engine::Vector2{0, 0}));  // the full screen
  EXPECT_EQ(rect.anchorMax(), (engine::Vector2{1, 1}));

  engine::Process::Current().platform().SetSafeArea({0, 96, 1080, 1728});
  // The component picks up the changed area during a frame. Anchors are fractions of the screen,
  // here 1920 high: the bottom is 96 / 1920 = 0.05 and the top (96 + 1728) / 1920 = 0.95. The area
  // is as wide as the screen, so the x anchor stays at 1.
  Step();
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.95f);
  EXPECT_FLOAT_EQ(rect.anchorMax().x, 1.0f);
  EXPECT_FLOAT_EQ(fix.LastSafeArea.y, 96.0f);
}

TEST_F(OverlaysRun, TouchManagerTimesThePressAndResetsOnRelease) {
  engine::GameObject::Create("TouchManager").AddComponent<TouchManager>();
  Step();
  TouchManager& touch = *TouchManager::Instance();
  auto& input = engine::Process::Current().Get<engine::Input>();
  input.InjectPointerDown(0, {540, 960});
  Step(24);  // 0.4 s
  EXPECT_TRUE(touch.isCountingTime);
  // A step is 1/60 s, so 24 steps make 0.4 s. The tolerance of 0.02 leaves room for one frame more
  // or less, about 0.017 s.
  EXPECT_NEAR(touch.clickTimer, 0.4f, 0.02f);
  EXPECT_GT(touch.clickTimer, 0.3f);  // a long press for the showcase
  input.InjectPointerUp(0);
  Step();
  EXPECT_FALSE(touch.isCountingTime);
  // Release sets the timer back to exactly zero, so the next press does not start with time left
  // from this one.
  EXPECT_EQ(touch.clickTimer, 0.0f);
  // A second manager does not replace the first.
  engine::GameObject::Create("Another").AddComponent<TouchManager>();
  Step();
  EXPECT_EQ(TouchManager::Instance(), &touch);
}

TEST_F(OverlaysRun, LoadingSpinnerTurnsWithoutEnd) {
  PanelLoading& loading = *PanelLoading::Build(nullptr).GetComponent<PanelLoading>();
  Step();
  engine::GameObject& circle = *loading.innerProgressionCircle;
  Advance(0.5f);
  const float halfway = circle.transform().localEulerAngles().y;
  // The absolute value accepts a turn in either direction; the test only asks that the circle has
  // visibly moved.
  EXPECT_GT(std::abs(halfway), 1.0f);
  Advance(10.0f);
  // The tween is still running after 10.5 s in total, so it has to repeat and not stop after a
  // fixed number of turns.
  EXPECT_TRUE(engine::DOTween::IsTweening(circle));
  engine::GameObject::Destroy(loading.gameObject());
  Step();
  EXPECT_FALSE(loading.progressSequence.IsActive());
}

TEST_F(OverlaysRun, HomeHelperIsSingleAndShowsTheTotalLevel) {
  // The source is set before the panel is built, so the level is available when the helper fills
  // its text.
  PanelHomeHelper::SetTotalUserLevelSource([] { return 17; });
  engine::GameObject& first = PanelHomeHelper::Build(nullptr);
  // The second panel is held by a handle, not a reference, because the duplicate is gone after the
  // Step. The handle then tests false, whereas a reference would dangle.
  auto second = PanelHomeHelper::Build(nullptr).handle<engine::GameObject>();
  Step();
  PanelHomeHelper* helper = PanelHomeHelper::Instance();
  ASSERT_EQ(helper, first.GetComponent<PanelHomeHelper>());
  EXPECT_FALSE(second);
  EXPECT_FALSE(helper->fishRunLoading->activeSelf());
  EXPECT_EQ(helper->txtUserLevel->text(), "17");
  EXPECT_TRUE(engine::DOTween::IsTweening(helper->btnJigsaw->gameObject()));
}

TEST_F(OverlaysRun, AnimationCanvasSwitchesTheMainCanvas) {
  engine::GameObject& mainObject = engine::GameObject::Create("Canvas");
  auto& main = mainObject.AddComponent<engine::Canvas>();
  engine::GameObject& animObject = engine::GameObject::Create("AnimationCanvas");
  auto& own = animObject.AddComponent<engine::Canvas>();
  auto& animation = animObject.AddComponent<AnimationCanvas>();
  // Init disables the main canvas and switches its own to camera rendering. The main canvas stays
  // off until Disable is called, so the two calls belong together as a pair.
  animation.Init(main);
  EXPECT_FALSE(main.enabled());
  EXPECT_EQ(own.renderMode(), engine::RenderMode::ScreenSpaceCamera);
  animation.Disable();
  EXPECT_TRUE(main.enabled());
}

}  // namespace
