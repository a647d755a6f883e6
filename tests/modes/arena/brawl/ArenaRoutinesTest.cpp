// The arena's smaller pieces that the round itself does not call, or only for effect: the camera
// shake and the off-screen markers, the pool's return, and the creature's
// respawn, scripted turn, delayed hide, camera boost and crown spin; the match's restart.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/CameraController.h"
#include "src/modes/arena/brawl/FXObjectPooler.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/ScreenLabel.h"
#include "src/modes/arena/brawl/VisualRotator.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;
using engine::GameObject;
using engine::Vector3;

// The camera shake stops the off-screen indicators: a bot out of view shows no edge marker any
// more. The blast shake leaves them.
TEST_F(ArenaRun, TheCameraShakeStopsTheOffScreenMarkers) {
  ArenaSetup setup = Empty();
  setup.botCount = 1;
  StartArena(setup);
  PlayerController& bot = *Manager().botManager->Bots()[0];
  bot.StopAllCoroutines();
  bot.moveDirection = {0, 0, 0};
  bot.transform().setPosition(PlayerPos() + Vector3(90, 0, 0));
  Step(2);
  ScreenLabel* label = bot.playerCanvas->screenLabel();
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(label->edgeMarker->activeSelf());
  CameraController::Instance()->BlastShake();
  Step(2);
  EXPECT_TRUE(label->edgeMarker->activeSelf());
  CameraController::Instance()->ShakeCamera();
  Step(2);
  EXPECT_FALSE(label->edgeMarker->activeSelf());
  EXPECT_EQ(CameraController::Instance()->shakes, 2);
}

TEST_F(ArenaRun, APooledEffectReturnsUnderThePool) {
  StartArena(Empty());
  FXObjectPooler& pool = *FXObjectPooler::Instance();
  GameObject* fx = pool.GetPooledObject(0);
  ASSERT_NE(fx, nullptr);
  GameObject& elsewhere = GameObject::Create("Elsewhere");
  fx->transform().SetParent(&elsewhere.transform(), false);
  pool.ReturnToPool(1, *fx);  // not of that type: stays
  EXPECT_EQ(fx->transform().parent(), &elsewhere.transform());
  pool.ReturnToPool(0, *fx);
  EXPECT_EQ(fx->transform().parent(), &pool.transform());
  pool.ReturnToPool(7, *fx);  // an unknown type does nothing
}

TEST_F(ArenaRun, ARespawnedCreatureSwimsOnUprightWithItsLabel) {
  StartArena(Empty());
  PlayerController& player = Player();
  player.visualRotator->PlayDiedAnim();
  Step(10);
  EXPECT_GT(std::abs(std::remainder(player.visuals->transform().eulerAngles().z, 360.0f)), 30.0f);
  player.StopMovement();
  player.Respawn();
  EXPECT_FALSE(player.isKilled);
  EXPECT_EQ(player.moveDirection, Vector3::forward());
  EXPECT_TRUE(player.visualRotator->isRespawned);
  EXPECT_NEAR(std::remainder(player.visuals->transform().eulerAngles().z, 360.0f), 0.0f, 0.01f);
  EXPECT_TRUE(player.playerCanvas->gameObject().activeSelf());
  EXPECT_TRUE(player.NPCKillFx->activeSelf());  // the kill effect plays
}

// The scripted turn: back 3 on z from the first frame's place, turned round, and on along the new
// facing after 1 s.
TEST_F(ArenaRun, TheScriptedTurnGoesBackAndTurnsRound) {
  StartArena(Empty());
  PlayerController& player = Player();
  const Vector3 facing = player.visuals->transform().forward();
  player.StartCoroutine(player.flipSequence());
  EXPECT_TRUE(player.isflipping);
  Advance(0.5f);
  EXPECT_NEAR(PlayerPos().z, -3.0f, 0.05f);  // it started at the centre
  Advance(0.6f);
  EXPECT_FALSE(player.isflipping);
  EXPECT_NEAR(Vector3::Dot(player.visuals->transform().forward(), facing), -1.0f, 0.01f);
  EXPECT_NEAR(Vector3::Dot(player.moveDirection, facing), -1.0f, 0.01f);
}

TEST_F(ArenaRun, TheDelayedHideTheCameraBoostAndTheCrownSpin) {
  StartArena(Empty());
  PlayerController& player = Player();
  GameObject& obj = GameObject::Create("Hidden later");
  player.StartCoroutine(player.DisableAfter(obj.handle<GameObject>(), 0.5f));
  Advance(0.4f);
  EXPECT_TRUE(obj.activeSelf());
  Advance(0.2f);
  EXPECT_FALSE(obj.activeSelf());
  GameObject* gone = &GameObject::Create("Gone");
  player.StartCoroutine(player.DisableAfter(gone->handle<GameObject>(), 0.2f));
  GameObject::Destroy(*gone);
  Advance(0.3f);  // nothing to hide, nothing breaks

  auto& camera = *CameraController::Instance()->gameObject().GetComponent<engine::Camera>();
  const float fov = camera.fieldOfView;
  player.StartCoroutine(player.BoostCameraRoutine());
  EXPECT_FLOAT_EQ(camera.fieldOfView, fov + 3);
  Advance(0.12f);
  EXPECT_FLOAT_EQ(camera.fieldOfView, fov);

  player.PlayCrownTween();  // no crown of its own: nothing
  EXPECT_FALSE(player.isCrownTweenPlaying);
  GameObject& crown = GameObject::Create("CrownFx", &player.visuals->transform());
  crown.SetActive(false);
  player.CrownFx = crown.handle<GameObject>();
  player.PlayCrownTween();
  EXPECT_TRUE(crown.activeSelf());
  Advance(1.0f);
  EXPECT_NEAR(std::abs(crown.transform().localEulerAngles().y), 90.0f, 3.0f);
  player.StopCrownTween();
  EXPECT_FALSE(crown.activeSelf());
  EXPECT_FALSE(player.isCrownTweenPlaying);
  EXPECT_NEAR(crown.transform().localEulerAngles().y, 0.0f, 0.01f);
}

TEST_F(ArenaRun, RestartReloadsTheSceneAndInitializeLevelSetsTheShark) {
  StartArena(Empty());
  Manager().selectedShark = 0;
  Manager().InitializeLevel();
  EXPECT_EQ(Manager().selectedShark, 2808);
  const GameObject* before = &Manager().gameObject();
  Manager().Restart();
  Step(2);
  ASSERT_NE(Tidebrawl::GameManager::Instance(), nullptr);
  EXPECT_NE(&Manager().gameObject(), before);
}

}  // namespace

}  // namespace Tidebrawl
