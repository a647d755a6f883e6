// The Sniper lookout's touch: turning and the scope hold that fires, zooms or cancels.
#include <gtest/gtest.h>

#include "src/modes/shooting/sniper/ScopeHold.h"
#include "src/modes/shooting/sniper/ShotOutcome.h"

namespace Longsight {
namespace {

constexpr float kFrame = 1.0f / 60;

// Scope up, then hold the finger still for `seconds` and release.
ScopeAction HoldAndRelease(ScopeHold& hold, float seconds, int scopeController) {
  hold.TouchBegan({100, 100});
  for (float t = 0; t < seconds - 1e-4f; t += kFrame) hold.TouchHeld({100, 100}, kFrame);
  return hold.TouchEnded(scopeController);
}

TEST(ScopeHoldTest, ReleaseFiresZoomsOrCancelsByHoldTimeAndRemoteSetting) {
  struct Case {
    float seconds;
    int scopeController;
    ScopeAction action;
  };
  const Case cases[] = {
      {1.0f, 0, ScopeAction::Fire},     {1.5f, 1, ScopeAction::Fire},
      {0.9f, 0, ScopeAction::OpenZoom}, {0.1f, 0, ScopeAction::OpenZoom},
      {0.9f, 1, ScopeAction::Cancel},   {0.0f, 2, ScopeAction::Cancel},
  };
  for (const Case& c : cases) {
    ScopeHold hold;
    hold.ScopedIn();
    EXPECT_EQ(HoldAndRelease(hold, c.seconds, c.scopeController), c.action)
        << c.seconds << " s, controller " << c.scopeController;
    EXPECT_EQ(hold.isScopedIn(), c.action == ScopeAction::OpenZoom);
    EXPECT_FALSE(hold.cancelFire());
  }
}

// Held 0.9 s: the manual zoom opens; a second release, however long, does nothing; the shoot
// button fires.
TEST(ScopeHoldTest, ManualZoomThenOnlyTheShootButtonFires) {
  ScopeHold hold;
  hold.ScopedIn();
  EXPECT_EQ(HoldAndRelease(hold, 0.9f, 0), ScopeAction::OpenZoom);
  EXPECT_TRUE(hold.zoomedScope());
  EXPECT_EQ(HoldAndRelease(hold, 2.0f, 0), ScopeAction::None);
  EXPECT_EQ(hold.Shoot(), ScopeAction::Fire);
  EXPECT_FALSE(hold.isScopedIn());
  EXPECT_EQ(hold.Shoot(), ScopeAction::None);  // the scope is down: a second press does nothing
  hold.ScopeOutFinished();
  EXPECT_FALSE(hold.zoomedScope());
}

TEST(ScopeHoldTest, NoShotWithoutTheScopeOrAfterCancel) {
  ScopeHold hold;
  EXPECT_EQ(HoldAndRelease(hold, 2.0f, 0), ScopeAction::None);  // scope never went up
  hold.ScopedIn();
  hold.CancelFire();
  EXPECT_EQ(HoldAndRelease(hold, 2.0f, 0), ScopeAction::None);
  EXPECT_FALSE(hold.cancelFire());  // the release clears it
  hold.ScopedIn();
  hold.Reset();  // a reload of the creature scopes out without a shot
  EXPECT_EQ(HoldAndRelease(hold, 2.0f, 0), ScopeAction::None);
  hold.ScopedIn();  // the scope up again starts a fresh hold
  EXPECT_EQ(hold.aimTimeCounter(), 0);
  EXPECT_EQ(HoldAndRelease(hold, 0.5f, 0), ScopeAction::OpenZoom);
}

TEST(ScopeHoldTest, DragTurnsTheLookoutWithinItsLimits) {
  ScopeHold hold;
  hold.TouchBegan({0, 0});
  hold.TouchHeld({30, 60}, 0.1f);     // right 30 px, up 60 px
  EXPECT_FLOAT_EQ(hold.rotY(), 6);    // 30 * 2 * 0.1
  EXPECT_FLOAT_EQ(hold.rotX(), -12);  // -(2 * 60 * 0.1)
  for (int i = 0; i < 100; ++i)
    hold.TouchHeld({30.0f + 100 * (i + 1), 60.0f + 100 * (i + 1)}, 0.1f);
  EXPECT_EQ(hold.rotX(), -25);
  EXPECT_EQ(hold.rotY(), 50);
  for (int i = 0; i < 100; ++i) hold.TouchHeld({-100.0f * (i + 1), -100.0f * (i + 1)}, 0.1f);
  EXPECT_EQ(hold.rotX(), 15);
  EXPECT_EQ(hold.rotY(), -50);
}

TEST(ScopeHoldTest, InputOnlyDuringAnAttemptWithOneFingerOffTheSlider) {
  EXPECT_TRUE(ScopeHold::InputLive(true, false, false, 1));
  EXPECT_FALSE(ScopeHold::InputLive(false, false, false, 1));
  EXPECT_FALSE(ScopeHold::InputLive(true, true, false, 1));
  EXPECT_FALSE(ScopeHold::InputLive(true, false, true, 1));
  EXPECT_FALSE(ScopeHold::InputLive(true, false, false, 2));
  EXPECT_FALSE(ScopeHold::InputLive(true, false, false, 0));
}

// A shot into the scenery is a miss (the scope comes down and the targets hear it), not a silent
// shot.
TEST(ShotOutcomeTest, WhatTheRayMetDecidesTheShot) {
  EXPECT_EQ(ShotOutcome::Resolve(ShotHit::Nothing), ShotKind::Miss);
  EXPECT_EQ(ShotOutcome::Resolve(ShotHit::Scenery), ShotKind::Miss);
  EXPECT_EQ(ShotOutcome::Resolve(ShotHit::Mine), ShotKind::MineShot);
  EXPECT_EQ(ShotOutcome::Resolve(ShotHit::Creature), ShotKind::CreatureShot);
  EXPECT_STREQ(ShotOutcome::HitTextKey(true), "Head Shot");
  EXPECT_STREQ(ShotOutcome::HitTextKey(false), "Body Shot");
  // The hit's slow motion: 1.1 s of game time at 0.2 is 5.5 s of real time.
  EXPECT_FLOAT_EQ(
      (ShotOutcome::kFlightPause + ShotOutcome::kFlightSeconds) / ShotOutcome::kSlowMotionScale,
      5.5f);
}

}  // namespace
}  // namespace Longsight
