/*
 * Drives an Animator through triggers, bools and frame time, and checks the state it reports, the
 * pose it computes and the picture drawn from that pose. The fixture puts one animator on a model
 * object, and the tests change parameters, advance the clock with Frame and read the result.
 * Enabling matters throughout: a disabled animator stops its clock, holds triggers back and gives
 * the rest pose. The render fixture adds a camera and a mesh under the same model to compare whole
 * pictures.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/render/SdlRenderer.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::Animator;
using engine::GameObject;
using engine::Vector3;

class AnimatorTest : public CoreFixture {
 protected:
  void SetUp() override {
    // The base fixture must be set up first, because the model is created in its scene.
    CoreFixture::SetUp();
    model = &scene().CreateGameObject("Model");
    animator = &model->AddComponent<Animator>();
  }
  GameObject* model = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AttackFiresOnceAndFallsBackToIdle) {
  // Moves the clock off zero, so that the trigger time compared below cannot match merely by being
  // unset.
  Frame(0.5f);
  animator->SetTrigger("Attack");
  EXPECT_FALSE(animator->IsTriggerPending("Attack")) << "an enabled animator consumes it";
  EXPECT_EQ(animator->State(), "Attack");
  EXPECT_EQ(animator->lastTrigger(), "Attack");
  EXPECT_DOUBLE_EQ(animator->lastTriggerTime(), animator->time());
  Frame(0.2f);
  EXPECT_EQ(animator->State(), "Attack");
  // The lunge still runs after 0.2 s and is over after 0.4 s, and no call is needed to return to
  // Idle.
  Frame(0.2f);
  EXPECT_EQ(animator->State(), "Idle");
  // "Idle" cuts a running lunge short.
  animator->SetTrigger("Attack");
  animator->SetTrigger("Idle");
  EXPECT_EQ(animator->State(), "Idle");
  EXPECT_EQ(animator->lastTrigger(), "Idle");
}

TEST_F(AnimatorTest, TriggerSetWhileDisabledWaitsForEnableUnlessReset) {
  animator->setEnabled(false);
  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->IsTriggerPending("Attack"));
  EXPECT_EQ(animator->State(), "Idle");
  animator->setEnabled(true);
  EXPECT_FALSE(animator->IsTriggerPending("Attack"));
  EXPECT_EQ(animator->State(), "Attack");

  // Lets the first lunge run out, so the Idle at the end can only be due to the reset trigger.
  Frame(1.0f);
  animator->setEnabled(false);
  animator->SetTrigger("Attack");
  animator->ResetTrigger("Attack");
  animator->setEnabled(true);
  EXPECT_EQ(animator->State(), "Idle");
}

TEST_F(AnimatorTest, BoolsHoldAndChooseTheClip) {
  struct Case {
    const char* param;
    const char* state;
  };
  for (const Case& c :
       {Case{"Move", "Swim"}, Case{"isPaniced", "Panic"}, Case{"isEating", "Eating"},
        Case{"isDead", "Dead"}, Case{"isDied", "Dead"}}) {
    SCOPED_TRACE(c.param);
    animator->SetBool(c.param, true);
    // Far longer than a lunge: unlike a trigger, a bool holds its clip until it is cleared.
    Frame(5.0f);
    EXPECT_TRUE(animator->GetBool(c.param));
    EXPECT_EQ(animator->State(), c.state);
    animator->SetBool(c.param, false);
    EXPECT_EQ(animator->State(), "Idle");
  }
  // A dead creature stays limp whatever else is asked of it.
  animator->SetBool("isDead", true);
  animator->SetTrigger("Attack");
  EXPECT_EQ(animator->State(), "Dead");
}

TEST_F(AnimatorTest, ParametersByIdAndByNameAreTheSame) {
  const int dead = Animator::StringToHash("isDead");
  EXPECT_EQ(dead, Animator::StringToHash("isDead"));
  EXPECT_NE(dead, Animator::StringToHash("isDied"));
  animator->SetBool(dead, true);
  EXPECT_TRUE(animator->GetBool("isDead"));
  animator->SetFloat("Blend", 0.25f);
  EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Blend")), 0.25f);
  animator->SetInteger("Stage", 3);
  EXPECT_EQ(animator->GetInteger("Stage"), 3);
  EXPECT_EQ(animator->GetInteger("Unset"), 0);
  // isDead is still set from above, so these triggers are recorded as the last ones but do not
  // change the state.
  animator->SetTrigger(Animator::StringToHash("Attack"));
  EXPECT_EQ(animator->lastTrigger(), "Attack");
  animator->SetTrigger(Animator::StringToHash("Wave"));
  // No clip uses this name and only its hash was passed, so the number itself is reported as text.
  EXPECT_EQ(animator->lastTrigger(), std::to_string(Animator::StringToHash("Wave")));
  EXPECT_EQ(animator->State(), "Dead");
}

TEST_F(AnimatorTest, SpeedScalesTheClockAndDisablingStopsIt) {
  animator->setSpeed(2);
  Frame(0.25f);
  EXPECT_NEAR(animator->time(), 0.5, 1e-6);
  animator->SetTrigger("Attack");
  Frame(0.2f);  // 0.4 s of clip time: past the lunge
  EXPECT_EQ(animator->State(), "Idle");
  animator->setSpeed(1);
  Frame(0.25f);
  // 0.5 so far, plus 0.2 at double speed, plus 0.25 at normal speed makes 1.15.
  EXPECT_NEAR(animator->time(), 1.15, 1e-6);
  animator->setEnabled(false);
  Frame(1.0f);
  EXPECT_NEAR(animator->time(), 1.15, 1e-6);
  // A negative speed is held at zero, so the clock cannot run backwards.
  animator->setSpeed(-3);
  EXPECT_EQ(animator->speed(), 0.0f);
}

TEST_F(AnimatorTest, EveryClipPosesExceptWhenDisabled) {
  // The empty name sets no parameter and so covers the idle clip.
  for (const char* param : {"", "Move", "isPaniced", "isEating", "isDead"}) {
    SCOPED_TRACE(param);
    if (*param) animator->SetBool(param, true);
    Frame(0.9f);  // off the zero of every wave, past the death ease
    EXPECT_FALSE(animator->Pose().IsRest());
    animator->setEnabled(false);
    EXPECT_TRUE(animator->Pose().IsRest());
    animator->setEnabled(true);
    if (*param) animator->SetBool(param, false);
  }
}

TEST_F(AnimatorTest, AttackLungesForwardAtMidClipAndEndsAtRestOffset) {
  animator->setEnabled(false);
  // The trigger waits while the animator is disabled, so the clip starts on enabling and half its
  // length later is its middle.
  animator->SetTrigger("Attack");
  animator->setEnabled(true);
  Frame(Animator::kAttackSeconds / 2);
  // The point at z 0.5 moved by the 0.25 offset lands near 0.75, just past the bound.
  const Vector3 nose = animator->Pose().Apply({0, 0, 0.5f});
  EXPECT_GT(nose.z, 0.7f) << "the snout reaches forward";
  EXPECT_NEAR(animator->Pose().offset.z, 0.25f, 1e-3);
}

// A shark under an animator, seen from the side by an off-screen camera.
class AnimatorRenderTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    GameObject& cam = scene().CreateGameObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({-3, 0, 0});
    cam.transform().setRotation(engine::Quaternion::LookRotation({1, 0, 0}));
    cam.AddComponent<engine::Camera>();
    // The mesh is a child of the animated model, so the pose has to reach the drawing from the
    // parent.
    GameObject& mesh = scene().CreateGameObject("Mesh", &model->transform());
    mesh.transform().setLocalScale({2, 2, 2});
    mesh.AddComponent<engine::MeshView>("Shark", engine::Color::FromRGBA8(200, 60, 60));
    Frame();
  }
  // Draws a frame and samples every second pixel both ways, 135 by 240, which is enough to compare
  // two pictures.
  std::vector<std::uint32_t> Pixels(engine::SdlRenderer& r) {
    r.RenderFrame();
    std::vector<std::uint32_t> out;
    for (int y = 0; y < 480; y += 2)
      for (int x = 0; x < 270; x += 2) out.push_back(r.PixelAt(x, y));
    return out;
  }
};

TEST_F(AnimatorRenderTest, AttackPoseIsDrawnAndNeverMovesTheTransform) {
  auto r = engine::SdlRenderer::CreateOffscreen(270, 480);
  ASSERT_TRUE(r);
  const engine::Transform& body = model->transform().GetChild(0)->gameObject().transform();
  const Vector3 position = body.position();
  const engine::Quaternion rotation = body.rotation();

  animator->setEnabled(false);
  // Taken with the animator disabled, this is the reference for both later pictures.
  const auto rest = Pixels(*r);
  animator->SetTrigger("Attack");
  animator->setEnabled(true);
  Frame(Animator::kAttackSeconds / 2);
  const auto lunge = Pixels(*r);
  animator->setEnabled(false);
  EXPECT_EQ(Pixels(*r), rest) << "disabled is the rest pose";

  int changed = 0;
  // Each differing sample adds one, so the check below asks for more than 40 changed samples out
  // of 32400.
  for (size_t i = 0; i < rest.size(); ++i) changed += rest[i] != lunge[i];
  EXPECT_GT(changed, 40);
  // The pose belongs to the drawing only; if it were written into the transforms, game code
  // reading positions would see the lunge.
  EXPECT_EQ(body.position(), position);
  EXPECT_EQ(body.rotation().x, rotation.x);
  EXPECT_EQ(body.rotation().w, rotation.w);
  EXPECT_EQ(model->transform().localScale(), Vector3::one());
}

}  // namespace
