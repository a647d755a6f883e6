// Tweens of a headless run, ticked by its frame loop.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/core/CoreFixture.h"

using namespace engine;

namespace {

using TransformTweens = CoreFixture;

// Compares by component, because positions and shakes are checked within a margin that the caller
// can widen.
void ExpectVec(const Vector3& v, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(v.x, expected.x, tol);
  EXPECT_NEAR(v.y, expected.y, tol);
  EXPECT_NEAR(v.z, expected.z, tol);
}

TEST_F(TransformTweens, MoveOfHalfASecondEndsAtFrameThirtyExactly) {
  Transform& t = scene().CreateGameObject("Fish").transform();
  t.setPosition({1, 2, 3});
  int completes = 0;
  double completedAt = -1;
  DOMove(t, {4, -2, 9}, 0.5f).OnComplete([&] {
    ++completes;
    completedAt = Process::Current().clock().time();
  });
  // Thirty default frames make 0.5 s, so the tween must still be short of its target after 29 and
  // there after one more.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_EQ(completes, 0);
  EXPECT_NE(t.position(), (Vector3{4, -2, 9}));
  Frame();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(t.position(), (Vector3{4, -2, 9}));
  EXPECT_NEAR(completedAt, 0.5, 1e-5);
  // Running on shows that a finished tween does not complete again.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(completes, 1);
}

TEST_F(TransformTweens, LocalMoveScaleAndAxisShortcuts) {
  GameObject& parent = scene().CreateGameObject("Parent");
  parent.transform().setPosition({10, 0, 0});
  Transform& t = scene().CreateGameObject("Child", &parent.transform()).transform();
  DOLocalMove(t, {0, 5, 0}, 0.2f);
  DOScale(t, 2.0f, 0.2f);
  // Two tweens now drive the same z: the local move ends at 0 and this one at -3. The result is
  // -3, so the value of the tween made later stands. The parent is shifted along x alone, so world
  // z and local z agree here.
  DOMoveZ(t, -3, 0.2f);
  Frame(0.25f);
  ExpectVec(t.localPosition(), {0, 5, -3});
  EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
  DOScaleY(t, 0.5f, 0.1f);
  // Relative to the local x of 0, so it ends at 0 + 1 = 1.
  DOLocalMoveX(t, 1, 0.1f).SetRelative();
  Frame(0.1f);
  EXPECT_EQ(t.localScale(), (Vector3{2, 0.5f, 2}));
  ExpectVec(t.localPosition(), {1, 5, -3});
}

TEST_F(TransformTweens, RotateModes) {
  Transform& fast = scene().CreateGameObject("Fast").transform();
  Transform& beyond = scene().CreateGameObject("Beyond").transform();
  Transform& add = scene().CreateGameObject("Add").transform();
  fast.setEulerAngles({0, 300, 0});
  DORotate(fast, {0, 20, 0}, 1).SetEase(Ease::Linear);  // the short way: +80 degrees
  // This mode takes 450 degrees as given instead of the short way: 225 at half time, and at the
  // end 450 - 360 = 90.
  DORotate(beyond, {0, 450, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  // Two full turns in a second: 360 degrees at 0.5 s, which is no rotation at all, and 540 at 0.75
  // s, which reads as 180.
  DOLocalRotate(add, {0, 0, 720}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  Frame(0.5f);
  EXPECT_NEAR(fast.eulerAngles().y, 340, 0.05f);
  // Measured as the angle between two rotations, because one orientation can be written with
  // different euler angles.
  EXPECT_NEAR(Quaternion::Angle(beyond.rotation(), Quaternion::Euler(0, 225, 0)), 0, 0.1f);
  EXPECT_NEAR(Quaternion::Angle(add.localRotation(), Quaternion::identity()), 0, 0.1f);
  Frame(0.25f);
  EXPECT_NEAR(add.localEulerAngles().z, 180, 0.05f);
  Frame(0.25f);
  EXPECT_NEAR(fast.eulerAngles().y, 20, 0.05f);
  EXPECT_NEAR(beyond.eulerAngles().y, 90, 0.05f);
}

TEST_F(TransformTweens, PunchesAndShakesEndWhereTheyBegan) {
  Transform& t = scene().CreateGameObject("Shaken").transform();
  t.setLocalPosition({1, 1, 1});
  t.setLocalScale({2, 2, 2});
  DOShakePosition(t, 1, 0.5f);
  DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.15f, 10, 1);
  bool moved = false;
  // Half a second, the first half of the shake; the 0.15 s punch on the scale ends within it.
  for (int i = 0; i < 30; ++i) {
    Frame();
    moved = moved || !(t.localPosition() == Vector3{1, 1, 1});
    // The shake may stray from its origin by up to 0.5 * 1.75 = 0.875 on an axis.
    ExpectVec(t.localPosition(), {1, 1, 1}, 0.5f * 1.75f);
  }
  // Without this, a shake that did nothing would pass, since the other checks ask only for
  // nearness to the start.
  EXPECT_TRUE(moved);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(t.localPosition(), (Vector3{1, 1, 1}));
  EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);

  // Any Vector3 property (a UI rect's anchored position), shaken back and forth twice.
  GameObject& rect = scene().CreateGameObject("Rect");
  // A plain local variable stands for the property. The object passed to Shake is the tween's
  // target, while the values go through the two lambdas.
  Vector3 anchored{100, 50, 0};
  DOTween::Shake(
      rect, [&] { return anchored; }, [&](Vector3 v) { anchored = v; }, 0.5f, {5, 5, 0})
      .SetLoops(2, LoopType::Yoyo);
  Frame(0.3f);
  EXPECT_NE(anchored, (Vector3{100, 50, 0}));
  // A strength of 0 on z leaves that axis alone.
  EXPECT_EQ(anchored.z, 0.0f);
  // Two loops of 0.5 s end at 1 s, and the frames add up to 1.1 s.
  Frame(0.8f);
  EXPECT_EQ(anchored, (Vector3{100, 50, 0}));
}

TEST_F(TransformTweens, KillByTargetStopsOnlyThatTargetsTweens) {
  Transform& a = scene().CreateGameObject("A").transform();
  Transform& b = scene().CreateGameObject("B").transform();
  int aKills = 0, aCompletes = 0;
  DOMoveX(a, 10, 1).OnKill([&] { ++aKills; }).OnComplete([&] { ++aCompletes; });
  DOScale(a, 3.0f, 1);
  DOMoveX(b, 10, 1);
  Frame(0.5f);
  EXPECT_TRUE(DOTween::IsTweening(a));
  // The count covers the move and the scale of a; the tween of b is not among them and goes on to
  // 10.
  EXPECT_EQ(DOKill(a), 2);
  EXPECT_FALSE(DOTween::IsTweening(a));
  float ax = a.position().x;
  Frame(1);
  EXPECT_EQ(a.position().x, ax);
  EXPECT_EQ(b.position().x, 10.0f);
  // Just one of the two killed tweens carries an OnKill, and a plain kill does not count as
  // completing.
  EXPECT_EQ(aKills, 1);
  EXPECT_EQ(aCompletes, 0);
  // With complete: jumps to the end first.
  DOMoveX(a, -5, 1);
  EXPECT_EQ(DOKill(a, true), 1);
  EXPECT_EQ(a.position().x, -5.0f);
  // The tween of b finished in the long frame above, so nothing is left to kill.
  EXPECT_EQ(DOKill(b), 0);
}

TEST_F(TransformTweens, DestroyedTargetStopsItsTweensWithoutTouchingIt) {
  GameObject& obj = scene().CreateGameObject("Doomed");
  // The reference to the object must not be used once it is destroyed; the handle can still be
  // asked, and turns false.
  Handle<GameObject> handle = obj.handle();
  int updates = 0, completes = 0, kills = 0;
  DOMove(obj.transform(), {0, 10, 0}, 1)
      .OnUpdate([&] { ++updates; })
      .OnComplete([&] { ++completes; })
      .OnKill([&] { ++kills; });
  Sequence seq = DOTween::Sequence();
  seq.Append(DOScale(obj.transform(), 2.0f, 0.5f)).Append(DOLocalMoveY(obj.transform(), 3, 0.5f));
  // This tween never touches the object and is bound to it by SetTarget alone, so it must be
  // dropped like the others for the final count to be 0.
  DOValue(0, 1, 1, [](float) {}).SetTarget(obj);
  Frame(0.2f);
  int updatesBefore = updates;
  GameObject::Destroy(obj);
  Frame(0.1f);  // destroyed at the end of this frame
  EXPECT_FALSE(handle);
  for (int i = 0; i < 90; ++i) Frame();  // AddressSanitizer watches for setters on the dead object
  // The object lives until the end of the frame in which it is destroyed, so one more update may
  // come, but no more.
  EXPECT_LE(updates, updatesBefore + 1);
  EXPECT_EQ(completes, 0);
  // Tweens dropped for a lost target end silently: neither OnKill nor OnComplete is called.
  EXPECT_EQ(kills, 0);
  // The sequence itself (no target) ran to its end with its nested tweens stopped.
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TransformTweens, ColourFadeAndFloatThroughGetterAndSetter) {
  GameObject& label = scene().CreateGameObject("Label");
  Color colour = Color::white();
  float fov = 60;
  DOFade(
      label, [&] { return colour; }, [&](Color c) { colour = c; }, 0, 0.25f);
  // Runs for 0.5 s across both frames below, while the two colour tweens take one frame each in
  // turn and so never write the colour at the same time.
  DOFloat(
      label, [&] { return fov; }, [&](float v) { fov = v; }, 15, 0.5f);
  Frame(0.25f);
  // The fade changes alpha alone.
  EXPECT_EQ(colour, (Color{1, 1, 1, 0}));
  DOColor(
      label, [&] { return colour; }, [&](Color c) { colour = c; }, Color::red(), 0.25f);
  Frame(0.25f);
  EXPECT_EQ(colour, Color::red());
  EXPECT_EQ(fov, 15.0f);
  float v = -1;
  DOValue(2, 4, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(v, 3.0f);
}

TEST_F(TransformTweens, EndingTheRunDropsRunningTweensWithoutCallbacks) {
  Transform& t = scene().CreateGameObject("Fish").transform();
  int callbacks = 0;
  DOMoveX(t, 5, 10).OnKill([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
  // The handle is kept to be asked after the run has ended, when it must report inactive.
  Tween endless = DOTween::DelayedCall(100, [&] { ++callbacks; });
  Frame();
  Process::End();
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(endless.IsActive());
  // The next run starts with its own manager, ticked by its own loop.
  SetUp();
  int done = 0;
  // Fires only if the new run has a working manager, as the old one ended with its run.
  DOTween::DelayedCall(0.1f, [&] { ++done; });
  Frame(0.1f);
  EXPECT_EQ(done, 1);
}

}  // namespace
