/*
 * Checks the simple animation components by stepping frames of 1/60 s and reading the transform
 * back. Fields that matter at activation are set while the object is inactive, and stopping an
 * animation means jumping to its end, not freezing it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "src/shell/widgets/DestroyObj.h"
#include "src/shell/widgets/Mover.h"
#include "src/shell/widgets/Scaler.h"
#include "src/shell/widgets/SimpleRotator.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class WidgetsTest : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(WidgetsTest, MoverStartsPartWayAndSnapsBackOnTheNextActivation) {
  engine::GameObject& obj = engine::GameObject::Create("Mover");
  // Kept inactive until the fields are set, because PlayOnEnable is acted on at activation.
  obj.SetActive(false);
  auto& mover = obj.AddComponent<MySDK::Mover>();
  mover.FinalPosition = {4, 0, 0};
  mover.Duration = 2;
  // A fraction of Duration, not seconds: 0.5 x 2 s starts the move 1 s in, at x = 4 x 0.5 = 2.
  mover.StartTime = 0.5f;
  mover.PlayOnEnable = true;
  obj.SetActive(true);
  Step();
  EXPECT_NEAR(obj.transform().position().x, 2.0f, 0.1f);  // 1 s into 2 s
  obj.SetActive(false);                                   // completes the move
  EXPECT_FLOAT_EQ(obj.transform().position().x, 4.0f);
  obj.SetActive(true);
  EXPECT_NEAR(obj.transform().position().x, 2.0f, 0.1f);  // back to the start, then 1 s in
}

TEST_F(WidgetsTest, ScalerStopEndsAtTheFinalScaleAndResetRestores) {
  engine::GameObject& obj = engine::GameObject::Create("Scaler");
  auto& scaler = obj.AddComponent<MySDK::Scaler>();
  scaler.FinalScale = {2, 2, 2};
  scaler.StartAnimation();
  Advance(0.25f);
  // Stopped partway, the scale still ends at 2. Only ResetValues() brings back the 1 it had
  // before.
  scaler.StopAnimation();
  EXPECT_FLOAT_EQ(obj.transform().localScale().x, 2.0f);
  scaler.ResetValues();
  EXPECT_FLOAT_EQ(obj.transform().localScale().x, 1.0f);
  scaler.LoopCount = -1;
  // A negative count means looping, and 0 means none.
  EXPECT_TRUE(scaler.m_UsingLoops());
  scaler.LoopCount = 0;
  EXPECT_FALSE(scaler.m_UsingLoops());
}

TEST_F(WidgetsTest, DestroyObjAndSimpleRotator) {
  engine::GameObject& doomed = engine::GameObject::Create("Doomed");
  doomed.AddComponent<DestroyObj>();
  auto ref = doomed.handle<engine::GameObject>();
  // Still there after 24 frames and gone after 36, so the object's lifetime lies between 0.4 s and
  // 0.6 s.
  Advance(0.4f);
  EXPECT_TRUE(ref);
  Advance(0.2f);
  EXPECT_FALSE(ref);

  engine::GameObject& spinner = engine::GameObject::Create("Spinner");
  auto& rotator = spinner.AddComponent<MySDK::SimpleRotator>();
  rotator.Speed = 90;
  Advance(0.5f);
  // 90 degrees a second for 0.5 s gives 45, and the tolerance covers one frame of 1.5 degrees.
  EXPECT_NEAR(spinner.transform().localEulerAngles().y, 45.0f, 2.0f);
}

}  // namespace
