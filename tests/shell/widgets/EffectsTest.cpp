/*
 * Exercises the small visual and gameplay components one at a time, stepping frames of 1/60 s and
 * reading back transforms, label text, camera values or materials. Material changes go through
 * MaterialBlock::On(obj), which holds an object's colours, textures, offsets and floats, so tests
 * read there what a component wrote. Where a component uses its fields on activation, the object
 * stays inactive until they are set. Input is injected before the step that should see it. Most
 * tolerances leave room for about a frame of movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/scene/ObjectTemplates.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/shell/widgets/AnchorMover.h"
#include "src/shell/widgets/AnimateProjector.h"
#include "src/shell/widgets/CameraPinchZoom.h"
#include "src/shell/widgets/Destroy.h"
#include "src/shell/widgets/FPSDisplay.h"
#include "src/shell/widgets/GunSystem.h"
#include "src/shell/widgets/LaserController.h"
#include "src/shell/widgets/LightAnimation.h"
#include "src/shell/widgets/LookAtCam.h"
#include "src/shell/widgets/MaterialBlock.h"
#include "src/shell/widgets/MaterialGlow.h"
#include "src/shell/widgets/MaterialGlowVehicle.h"
#include "src/shell/widgets/MouseOrbitDemo.h"
#include "src/shell/widgets/ParticleBeam.h"
#include "src/shell/widgets/RaySplashRotator.h"
#include "src/shell/widgets/RotateBall.h"
#include "src/shell/widgets/TextBlinker.h"
#include "src/shell/widgets/Tutorial.h"
#include "src/shell/widgets/UVPanner.h"
#include "src/shell/widgets/UVPannerPerformance.h"
#include "src/shell/widgets/UvScroll.h"
#include "src/shell/widgets/WaterColor.h"
#include "src/shell/widgets/WayPointsRenamer.h"
#include "src/shell/widgets/Weapon.h"
#include "src/shell/widgets/causeProjector.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

class EffectsTest : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }

  static engine::Input& input() { return engine::Process::Current().Get<engine::Input>(); }
  // The green channel alone stands for the emission colour, so expected values are multiples of a
  // colour's g.
  static float Emission(engine::GameObject& obj) {
    return MaterialBlock::On(obj).GetColor("_EmissionColor").g;
  }
};

TEST_F(EffectsTest, RotatorsTurnPerSecondOrPerFrame) {
  engine::GameObject& splash = engine::GameObject::Create("Splash");
  splash.AddComponent<RaySplashRotator>().speed = 30;
  engine::GameObject& ball = engine::GameObject::Create("Ball");
  ball.AddComponent<RotateBall>().speed = 2;
  // 60 frames are one second. The splash turns 30 degrees a second, so its angle does not depend
  // on the frame rate, while the ball's 2 x 60 = 120 does.
  Step(60);
  EXPECT_NEAR(splash.transform().eulerAngles().z, 30.0f, 0.5f);
  EXPECT_NEAR(ball.transform().eulerAngles().y, 120.0f, 0.5f);  // 2 degrees a frame
}

TEST_F(EffectsTest, AnchorMoverAndTextBlinkerResetToTheirStartValues) {
  engine::GameObject& pointer = engine::GameObject::Create("Pointer");
  // The start position and the fields must be in place before activation, which starts the move
  // and fixes the value that ResetValues() returns to.
  pointer.SetActive(false);
  pointer.AddComponent<engine::RectTransform>().setAnchoredPosition({10, 20});
  auto& mover = pointer.AddComponent<MySDK::AnchorMover>();
  mover.FinalPosition = {110, 20, 0};
  mover.PlayOnEnable = true;
  pointer.SetActive(true);
  Advance(0.5f);
  auto& rect = *pointer.GetComponent<engine::RectTransform>();
  // Halfway after 0.5 s: 10 + (110 - 10) / 2 = 60.
  EXPECT_NEAR(rect.anchoredPosition().x, 60.0f, 2.0f);
  mover.StopAnimation();
  // Stopping jumps to the final position, and resetting then goes back to the 10 the pointer had
  // at first.
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 110.0f);
  mover.ResetValues();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 10.0f);

  engine::GameObject& label = engine::GameObject::Create("Label");
  auto& text = label.AddComponent<engine::Text>();
  // Deactivated before the blinker is added, so that its colours and label are set when it wakes.
  // Activation alone then paints the label in the Initial colour.
  label.SetActive(false);
  auto& blinker = label.AddComponent<MySDK::TextBlinker>();
  blinker.Initial = engine::Color::red();
  blinker.Final = engine::Color::blue();
  blinker.TextTMP = text.handle<engine::Text>();  // only the rich label is set
  label.SetActive(true);
  EXPECT_FLOAT_EQ(text.color().r, 1.0f);
  blinker.StartAnimation();
  // No frame passes between start and stop, so the blue can only come from the stop applying the
  // Final colour.
  blinker.StopAnimation();
  EXPECT_FLOAT_EQ(text.color().b, 1.0f);
}

TEST_F(EffectsTest, TutorialPointerBobsDownEndlessly) {
  engine::GameObject& hand = engine::GameObject::Create("Hand");
  auto& rect = hand.AddComponent<engine::RectTransform>();
  rect.setAnchoredPosition({0, 30});
  hand.AddComponent<CommonScripts::Tutorial>();
  Advance(0.25f);
  const float quarter = rect.anchoredPosition().y;
  EXPECT_LT(quarter, 30.0f);
  // The lower bound is 100 below the start of 30. A quarter of a second in, the pointer must be on
  // its way but not at the end.
  EXPECT_GT(quarter, -70.0f);
  // One full period later the height must be the same again. A pointer that swung back up, or
  // stopped at the bottom, would not match.
  Advance(1.0f);  // restarted from 30 at 1 s
  EXPECT_NEAR(rect.anchoredPosition().y, quarter, 0.5f);
}

TEST_F(EffectsTest, FacesTheWayTheCameraLooks) {
  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.setTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  // A yaw of 90 degrees turns the view to +x. The sign stands diagonally from the camera at (5, 0,
  // 5), so turning towards or away from the camera's position would give equal x and z. A forward
  // of (1, 0, 0) shows that only the camera's rotation counts.
  camera.transform().setRotation(engine::Quaternion::Euler(0, 90, 0));
  engine::GameObject& sign = engine::GameObject::Create("Sign");
  sign.transform().setPosition({5, 0, 5});
  sign.AddComponent<LookAtCam>();
  Step();
  const engine::Vector3 forward = sign.transform().forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}

TEST_F(EffectsTest, WayPointsAreRenamedInChildOrder) {
  engine::GameObject& path = engine::GameObject::Create("Path");
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("p", &path.transform());
  // The prefix is set before the first frame, in which the children are renamed. Indices count
  // from 0 in child order, so three children end at "Reef-2".
  path.AddComponent<WayPointsRenamer>().WpName = "Reef";
  Step();
  EXPECT_EQ(path.transform().children()[0]->gameObject().name(), "Reef-0");
  EXPECT_EQ(path.transform().children()[2]->gameObject().name(), "Reef-2");
}

TEST_F(EffectsTest, GlowsStepUpAndDownBetweenTheirBounds) {
  engine::GameObject& lamp = engine::GameObject::Create("Lamp");
  // The delay is the time for one step, so 0.1 s makes 0.7 s exactly seven steps.
  lamp.AddComponent<LightAnimation>().lightDelay = 0.1f;
  engine::GameObject& glow = engine::GameObject::Create("Glow");
  glow.AddComponent<MaterialGlow>().lightDelay = 0.1f;
  Step();
  EXPECT_TRUE(MaterialBlock::On(lamp).emission);
  // Emission is a whole-number level times kGlow. The lamp runs from level -5 to 2 and the other
  // glow from 0 to 7, so both need seven steps to reach the top and the same time to come back.
  EXPECT_NEAR(Emission(lamp), -5 * LightAnimation::kGlow.g, 1e-4f);
  EXPECT_NEAR(Emission(glow), 0.0f, 1e-4f);
  Advance(0.7f);  // seven steps up: the top
  EXPECT_NEAR(Emission(lamp), 2 * LightAnimation::kGlow.g, 1e-4f);
  EXPECT_NEAR(Emission(glow), 7 * MaterialGlow::kGlow.g, 1e-4f);
  Advance(0.7f);  // back down to the bottom
  EXPECT_NEAR(Emission(lamp), -5 * LightAnimation::kGlow.g, 1e-4f);
}

TEST_F(EffectsTest, VehicleLightsFlashInFastModeAndStayWithNoMode) {
  engine::GameObject& light = engine::GameObject::Create("Light");
  // The light's own colour must be there before the vehicle wakes. Its green of 0.5 differs from
  // both flash values, 30 and 0, so an untouched light can be told from a flashing one.
  MaterialBlock::On(light).colors["_EmissionColor"] = {0, 0.5f, 0, 1};
  engine::GameObject& car = engine::GameObject::Create("Car");
  car.SetActive(false);
  auto& vehicle = car.AddComponent<MaterialGlowVehicle>();
  vehicle.lightObject = {light.handle<engine::GameObject>()};
  vehicle.fastGlow = true;
  car.SetActive(true);
  Step();
  EXPECT_NEAR(Emission(light), 30.0f, 1e-3f);
  // Samples 0.15 s apart fall in successive phases of the flash: on, off and on again.
  Advance(0.15f);
  EXPECT_NEAR(Emission(light), 0.0f, 1e-3f);
  Advance(0.15f);
  EXPECT_NEAR(Emission(light), 30.0f, 1e-3f);

  engine::GameObject& still = engine::GameObject::Create("Still");
  MaterialBlock::On(still).colors["_EmissionColor"] = {0, 0.5f, 0, 1};
  engine::GameObject& parked = engine::GameObject::Create("Parked");
  parked.SetActive(false);
  auto& off = parked.AddComponent<MaterialGlowVehicle>();
  off.lightObject = {still.handle<engine::GameObject>()};
  // slowGlow is cleared explicitly and fastGlow is not set, which leaves the vehicle with no mode.
  // The light must then keep the colour it was given.
  off.slowGlow = false;
  parked.SetActive(true);
  Advance(0.5f);
  EXPECT_NEAR(Emission(still), 0.5f, 1e-3f);  // untouched
}

TEST_F(EffectsTest, DissolveRisesAloneAndFallsWithATornadoInside) {
  engine::GameObject& rock = engine::GameObject::Create("Rock");
  auto& dissolve = rock.AddComponent<Destroy>();
  Advance(0.1f);
  EXPECT_NEAR(dissolve.value(), 0.95f, 0.01f);
  Advance(0.1f);  // above 1 it is brought back to 0.8 before the next rise
  // These frames give the value time to pass 1 and be brought back, so the check sees it after the
  // wrap.
  Advance(0.05f);
  EXPECT_LT(dissolve.value(), 1.0f);

  engine::GameObject& tornado = engine::GameObject::Create("Tornado");
  tornado.setTag("Tornado");
  auto& collider = tornado.AddComponent<engine::SphereCollider>();
  // The trigger callbacks are called directly, so the test needs no moving bodies or physics
  // contact. The collider's object carries the "Tornado" tag.
  dissolve.OnTriggerEnter(collider);
  Advance(1.0f);
  // A second of falling is more than enough to reach the bottom. The value must stay near -0.5 and
  // not run on below it.
  EXPECT_NEAR(dissolve.value(), -0.5f, 0.03f);  // held at the bottom
  dissolve.OnTriggerExit(collider);
  const float before = dissolve.value();
  Advance(0.1f);
  EXPECT_GT(dissolve.value(), before);
  // The material float mirrors the component's value and must be read under this exact key, since
  // operator[] would add a zero for any other.
  EXPECT_FLOAT_EQ(MaterialBlock::On(rock).floats["Disolve"], dissolve.value());
}

TEST_F(EffectsTest, TextureAnimatorsMoveTheirMaterialSlots) {
  engine::GameObject& projector = engine::GameObject::Create("Caustics");
  auto& caustics = projector.AddComponent<causeProjector>();
  // The fields are filled after the component is added but before the first frame is stepped.
  caustics.causticsTextures = {"c0", "c1", "c2"};
  engine::GameObject& belt = engine::GameObject::Create("Belt");
  belt.AddComponent<UvScroll>();
  engine::GameObject& river = engine::GameObject::Create("River");
  auto& panner = river.AddComponent<MySDK::UVPannerPerformance>();
  panner.AnimationSpeed = 2;
  panner.AnimationDir = {1, 0};
  Advance(1.0f);
  // The expected values use the clock's own time, not the nominal 1 s, so they agree with
  // components that compute their state from the running time.
  const double time = engine::Process::Current().clock().time();
  // 30 textures a second, cycling through three: at 1.05 s, floor(31.5) = 31 and 31 % 3 = 1, which
  // gives "c1".
  const int frame = static_cast<int>(std::floor(time * 30)) % 3;
  EXPECT_EQ(MaterialBlock::On(projector).textures["_MainTex"], "c" + std::to_string(frame));
  // The belt scrolls by -0.5 a second with its default settings.
  EXPECT_NEAR(MaterialBlock::On(belt).GetTextureOffset("_MainTex").x, -time * 0.5, 1e-3);
  EXPECT_NEAR(MaterialBlock::On(river).GetTextureOffset("_MainTex").x, 2.0f, 0.05f);
}

TEST_F(EffectsTest, UVPannerScalesOnceAndPansTheMeshItNames) {
  // Its own mesh, with a tiling already on the material: the scale multiplies it, once.
  engine::GameObject& belt = engine::GameObject::Create("Belt");
  // (2, 3) times the panner's (0.5, 4) gives (1, 12). Multiplying again on each frame would halve
  // x every time, so the exact values after one second prove that it happens once.
  MaterialBlock::On(belt).textureScales["_MainTex"] = {2, 3};
  auto& own = belt.AddComponent<MySDK::UVPanner>();
  own.UVScale = {0.5f, 4};
  own.AnimationSpeed = 2;
  own.UVPanDirection = {1, -0.5f};
  // Another object's mesh: that object's material moves, the panner's own stays untouched.
  engine::GameObject& river = engine::GameObject::Create("River");
  auto& mesh = river.AddComponent<engine::MeshView>("Box");
  engine::GameObject& driver = engine::GameObject::Create("Driver");
  auto& remote = driver.AddComponent<MySDK::UVPanner>();
  // Naming a mesh redirects the panner from its own object to the one that owns the mesh.
  remote.MeshFilter = mesh.handle<engine::MeshView>();
  remote.AnimationSpeed = 1;
  remote.UVPanDirection = {0, 1};
  Advance(1.0f);
  const engine::Vector2 scale = MaterialBlock::On(belt).textureScales["_MainTex"];
  EXPECT_FLOAT_EQ(scale.x, 1.0f);
  EXPECT_FLOAT_EQ(scale.y, 12.0f);
  const engine::Vector2 offset = MaterialBlock::On(belt).GetTextureOffset("_MainTex");
  // Offset is direction x speed x time: 1 x 2 x 1 s = 2 in x and -0.5 x 2 x 1 s = -1 in y.
  EXPECT_NEAR(offset.x, 2.0f, 0.05f);
  EXPECT_NEAR(offset.y, -1.0f, 0.03f);
  EXPECT_NEAR(MaterialBlock::On(river).GetTextureOffset("_MainTex").y, 1.0f, 0.03f);
  EXPECT_FLOAT_EQ(MaterialBlock::On(river).textureScales["_MainTex"].x, 1.0f);
  // The driver must not gain even a zero entry, so the whole map is checked, not a single value.
  EXPECT_TRUE(MaterialBlock::On(driver).textureOffsets.empty());
}

TEST_F(EffectsTest, ShadowFlipBookCyclesAtItsFrameRate) {
  engine::GameObject& projector = engine::GameObject::Create("Shadows");
  projector.SetActive(false);
  auto& shadows = projector.AddComponent<AnimateProjector>();
  // At 10 frames a second each texture lasts 0.1 s. After 0.1 s the index is 1, and after 0.3 s it
  // is 3 % 3 = 0.
  shadows.fps = 10;
  shadows.frames = {"s0", "s1", "s2"};
  projector.SetActive(true);
  Step();
  auto& textures = MaterialBlock::On(projector).textures;
  EXPECT_EQ(textures["_ShadowTex"], "s0");
  Advance(0.1f);
  EXPECT_EQ(textures["_ShadowTex"], "s1");
  Advance(0.2f);
  EXPECT_EQ(textures["_ShadowTex"], "s0");  // cycled
}

TEST_F(EffectsTest, PinchWidensAndSpreadNarrowsTheView) {
  engine::GameObject& eye = engine::GameObject::Create("Eye");
  auto& camera = eye.AddComponent<engine::Camera>();
  // Outside the allowed range on purpose: the first step must bring 30 down to the upper limit of
  // 10, with no pinch needed.
  camera.orthographicSize = 30;
  auto& zoom = eye.AddComponent<CameraPinchZoom>();
  zoom.minFOV = 20;
  zoom.maxFOV = 90;
  input().InjectPointerDown(0, {100, 500});
  input().InjectPointerDown(1, {500, 500});
  // Both fingers are down 400 apart but have not moved yet. This step gives the zoom a starting
  // point before the moves.
  Step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 10.0f);  // kept in 2..10
  input().InjectPointerMove(0, {200, 500});         // fingers 200 closer: pinch in
  input().InjectPointerMove(1, {400, 500});
  Step();
  // The gap shrinks from 400 to 200, and 200 x 0.01 adds 2 degrees to the starting 60. Spreading
  // the fingers back to 400 takes the same 2 off again. Both results lie well within 20 to 90, so
  // the limits play no part.
  EXPECT_NEAR(camera.fieldOfView, 62.0f, 1e-3f);  // (100 - -100) x 0.01
  input().InjectPointerMove(0, {100, 500});
  input().InjectPointerMove(1, {500, 500});
  Step();
  EXPECT_NEAR(camera.fieldOfView, 60.0f, 1e-3f);
}

TEST_F(EffectsTest, WaterTilingIsClampedAndBothLayersDrift) {
  engine::GameObject& lake = engine::GameObject::Create("Lake");
  lake.SetActive(false);
  // One scale lies above the tiling range and one below it: x = 5000 is cut to 1000, and z = 0 is
  // raised to 0.001. The second tiling value follows z, as the y scale of 1 would need no
  // clamping.
  lake.transform().setLocalScale({5000, 1, 0});
  engine::GameObject& top = engine::GameObject::Create("Top");
  engine::GameObject& bottom = engine::GameObject::Create("Bottom");
  auto& water = lake.AddComponent<WaterColor>();
  water.surface = top.handle<engine::GameObject>();
  water.under = bottom.handle<engine::GameObject>();
  lake.SetActive(true);
  // Read before any frame is stepped, so the tiling and the colours must be set on activation.
  const engine::Vector2 tiling = MaterialBlock::On(top).textureScales["_MainTex"];
  EXPECT_FLOAT_EQ(tiling.x, 1000.0f);
  EXPECT_FLOAT_EQ(tiling.y, 0.001f);
  EXPECT_FLOAT_EQ(MaterialBlock::On(bottom).GetColor("_Color").b, 0.45f);
  Advance(1.0f);
  // The layers drift at the same speed of 0.02 a second but on different axes and texture slots:
  // the top along y, the bottom along negative x on its detail map.
  EXPECT_NEAR(MaterialBlock::On(top).GetTextureOffset("_MainTex").y, 0.02f, 1e-3f);
  EXPECT_NEAR(MaterialBlock::On(bottom).GetTextureOffset("_DetailAlbedoMap").x, -0.02f, 1e-3f);
}

TEST_F(EffectsTest, OrbitPitchIsWrappedOnceThenClamped) {
  struct Case {
    float angle, expected;
  };
  // One turn is added or taken off first: -400 + 360 = -40 and 400 - 360 = 40, both within range.
  // 120 and -100 lie within a turn, so they are only clamped, to 90 and -90.
  for (const Case c : {Case{-400, -40}, Case{400, 40}, Case{120, 90}, Case{-100, -90}}) {
    EXPECT_FLOAT_EQ(MouseOrbitDemo::ClampAngle(c.angle, -90, 90), c.expected) << c.angle;
  }
}

TEST_F(EffectsTest, GunFiresATapFromTheMagazineAndReloads) {
  engine::GameObject& camera = engine::GameObject::Create("FpsCam");
  engine::GameObject& gunObject = engine::GameObject::Create("Gun");
  gunObject.SetActive(false);
  auto& gun = gunObject.AddComponent<GunSystem>();
  gun.magazineSize = 3;
  gun.bulletsPerTap = 2;
  gun.timeBetweenShooting = 0.2f;
  gun.timeBetweenShots = 0.05f;
  gun.reloadTime = 0.5f;
  gun.range = 100;
  // All bits are set, so the shot's layer mask excludes nothing.
  gun.whatIsEnemy = 0xFFFFFFFFu;
  gun.fpsCam = camera.handle<engine::GameObject>();
  gunObject.SetActive(true);
  input().InjectPointerDown(0, {100, 100});  // the primary button
  // The button must be down during a step for the tap to register, which is why it is released
  // only afterwards.
  Step();
  input().InjectPointerUp(0);
  // Longer than the 0.05 s between the shots of one tap, so the second shot is out before the
  // count: 3 - 2 = 1.
  Advance(0.1f);
  EXPECT_EQ(gun.bulletsLeft(), 1);  // both shots of the tap
  input().InjectKey(engine::KeyCode::R);
  Step();
  // Reloading starts on the key press, but the magazine fills only once reloadTime has passed. The
  // 0.6 s below outlasts the 0.5 s.
  EXPECT_TRUE(gun.reloading());
  Advance(0.6f);
  EXPECT_FALSE(gun.reloading());
  EXPECT_EQ(gun.bulletsLeft(), 3);
}

TEST_F(EffectsTest, WeaponKeysPutTheGunOnTheWeaponPointAndTakeItOff) {
  engine::Process::Current().Get<engine::ObjectTemplates>().Register(
      "gun1", [](engine::Transform* parent) -> engine::GameObject& {
        return engine::GameObject::Create("Gun", parent);
      });
  engine::GameObject& shark = engine::GameObject::Create("Shark");
  engine::GameObject& body = engine::GameObject::Create("Body", &shark.transform());
  // The mount point sits two levels below the weapon's object and is not assigned to any field
  // here, so the component has to find it in the hierarchy.
  engine::GameObject& point = engine::GameObject::Create("WEAPON", &body.transform());
  auto& weapon = shark.AddComponent<Weapon>();
  Step();
  input().InjectKey(engine::KeyCode::Alpha1);
  Step();
  ASSERT_TRUE(weapon.gun1Instance);
  EXPECT_EQ(weapon.gun1Instance->transform().parent(), &point.transform());
  input().InjectKey(engine::KeyCode::Alpha1);  // one gun at most
  Step();
  // The children are counted, not just the handle checked, because a second gun could replace the
  // handle and leave the first one attached.
  EXPECT_EQ(point.transform().children().size(), 1u);
  input().InjectKey(engine::KeyCode::Alpha2);
  // Two frames leave time for the removal to finish and the handle to turn empty.
  Step(2);
  EXPECT_FALSE(weapon.gun1Instance);
}

TEST_F(EffectsTest, LaserIsCutAtAHitWithinItsReach) {
  engine::Process::Current().Get<engine::ObjectTemplates>().Register(
      "Spark", [](engine::Transform* parent) -> engine::GameObject& {
        return engine::GameObject::Create("Spark", parent);
      });
  engine::GameObject& wall = engine::GameObject::Create("Wall");
  wall.transform().setPosition({0, 0, 20});
  // The box is 2 deep and centred on z = 20, so its near face is at 19, where the beam should be
  // cut.
  wall.AddComponent<engine::BoxCollider>().setSize({10, 10, 2});
  engine::GameObject& beamA = engine::GameObject::Create("Add");
  engine::GameObject& beamB = engine::GameObject::Create("Alpha");
  engine::GameObject& laserObject = engine::GameObject::Create("Laser");
  laserObject.SetActive(false);
  auto& laser = laserObject.AddComponent<LaserController>();
  laser.hit_effect = "Spark";
  laser.laser_add = beamA.handle<engine::GameObject>();
  laser.laser_alpha = beamB.handle<engine::GameObject>();
  laserObject.SetActive(true);
  Step(2);
  // The test puts no ParticleBeam on these objects itself. The laser adds them, so they can be
  // read only after it has started.
  EXPECT_FLOAT_EQ(beamA.GetComponent<ParticleBeam>()->startSize, 0.1f);
  // Length is given in units of the beam's start size: 19 / 0.1 = 190. The spark must stand at the
  // same hit point, z = 19.
  EXPECT_NEAR(beamB.GetComponent<ParticleBeam>()->lengthScale, 19.0f / 0.1f, 0.5f);
  engine::GameObject* spark = engine::GameObject::Find("Spark");
  ASSERT_NE(spark, nullptr);
  EXPECT_NEAR(spark->transform().position().z, 19.0f, 1e-3f);

  wall.transform().setPosition({0, 0, 80});  // beyond the reach of 500 / 10
  Step();
  // The near face is now at 79, past the reach of 50, so the beam gets its full length again: 50 /
  // 0.1 = 500.
  EXPECT_NEAR(beamA.GetComponent<ParticleBeam>()->lengthScale, 500.0f, 1e-2f);
}

TEST_F(EffectsTest, FrameTimeReadOut) {
  // 0.0125 s is 12.5 ms, and 1 / 0.0125 gives 80 frames a second.
  EXPECT_EQ(FPSDisplay::Format(0.0125f), "12.5 ms (80 fps)");
  engine::GameObject& hud = engine::GameObject::Create("Hud");
  auto& label = hud.AddComponent<engine::Text>();
  hud.AddComponent<FPSDisplay>().label = label.handle<engine::Text>();
  // Two seconds of equal frames must read as exactly one frame's time, whatever the display showed
  // at the start.
  Step(120);
  EXPECT_EQ(label.text(), FPSDisplay::Format(1.0f / 60.0f));
}

}  // namespace
