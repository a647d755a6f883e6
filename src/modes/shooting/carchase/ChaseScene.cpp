/*
 * Assembles the menu and the chase in code: small helpers make meshes, sounds, effects, cars and
 * buttons, and BuildMenu and BuildChase put them together. The chase builder mostly wires things
 * up: it creates the road, camera and screens, then stores handles to them in GameManager, which
 * moves, shows and hides them later. Cars and road blocks are passed on as template functions, so
 * none of them exists in the chase until GameManager or SpawnManager calls for one. The button
 * listeners hold handles too and look their target up at each click.
 */
#include "src/modes/shooting/carchase/ChaseScene.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/shooting/carchase/AudioPlayer.h"
#include "src/modes/shooting/carchase/Car.h"
#include "src/modes/shooting/carchase/ChaseSetup.h"
#include "src/modes/shooting/carchase/Deactivator.h"
#include "src/modes/shooting/carchase/GameManager.h"
#include "src/modes/shooting/carchase/LevelManager.h"
#include "src/modes/shooting/carchase/MiniMapView.h"
#include "src/modes/shooting/carchase/Obstacle.h"
#include "src/modes/shooting/carchase/SpawnManager.h"
#include "src/shell/format/ShellUi.h"

namespace Roadrush {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The scale is set on the mesh's own object, so callers that need an unscaled parent for further
// children put the mesh one level below it.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// Plays `clip` (a placeholder tone when the game has no such sound file) on the scene's sound
// source: when its object starts, or at each click of its button.
AudioPlayer& Sound(GameObject& obj, const std::string& clip, bool onClick) {
  // One flag is the inverse of the other, so a player made here answers either to its start or to
  // clicks, not to both.
  auto& player = obj.AddComponent<AudioPlayer>();
  player.sound = engine::AudioClip::Load(clip);
  player.playOnStart = !onClick;
  player.playOnClick = onClick;
  return player;
}

// The scene's sound source, found by the sound players through its tag.
void SoundSource(const char* tag) {
  // The tag is also part of the name: "GameController" gives "SoundSourceGameController". Lookups
  // go by the tag, so the name can change freely.
  GameObject& obj = GameObject::Create(std::string("SoundSource") + tag);
  obj.setTag(tag);
  obj.AddComponent<engine::AudioSource>();
}

// An effect that clears itself after a second, with its sound.
GameObject& Puff(const std::string& name, Color color, float size, const std::string& clip) {
  // Made without a parent, so an effect stays in the scene when the car that caused it is
  // destroyed. The place of the hit is not known here; Car::MakeEffect takes it.
  GameObject& fx = GameObject::Create(name);
  Mesh("Burst", &fx.transform(), "Burst", color, {size, size, size}, {0, 0.6f, 0});
  // With deactivate left at false, the whole effect object is destroyed after the second, together
  // with its burst and sound player.
  fx.AddComponent<Deactivator>().removeAfterTime = 1;
  Sound(fx, clip, false);
  return fx;
}

// A car: a body (the blinking mesh first), a cabin, four wheels on a chassis, a trigger box and
// a kinematic body so that contacts are reported.
GameObject& MakeCar(const std::string& name, Color body, float speed, float health) {
  // The tree is car, then Chassis, then Visual with the two meshes, while the wheels hang on
  // Chassis beside Visual. Turning Visual therefore moves the body without the wheels, and turning
  // Chassis moves both.
  GameObject& car = GameObject::Create(name);
  car.transform().setPosition({0, 0.1f, 0});
  GameObject& chassis = GameObject::Create("Chassis", &car.transform());
  GameObject& visual = GameObject::Create("Visual", &chassis.transform());
  Mesh("Body", &visual.transform(), "Box", body, {1.1f, 0.45f, 2.0f}, {0, 0.45f, 0});
  Mesh("Cabin", &visual.transform(), "Box", Color::FromRGBA8(40, 50, 70), {0.9f, 0.35f, 0.9f},
       {0, 0.85f, -0.15f});
  visual.AddComponent<engine::Animator>();
  // Only speed and health differ between cars. healthMax keeps its default of 10 from Car.h, so a
  // chaser is built with 3 of 10.
  auto& c = car.AddComponent<Car>();
  c.speed = speed;
  c.health = health;
  c.visual = visual.transform().handle<Transform>();
  c.chassis = chassis.transform().handle<Transform>();
  // The pair at z = 0.65 comes first, left before right, in line with Car's default of 2 front
  // wheels. Keep this order when adding or moving wheels.
  const Vector3 wheelAt[] = {
      {-0.6f, 0.25f, 0.65f}, {0.6f, 0.25f, 0.65f}, {-0.6f, 0.25f, -0.65f}, {0.6f, 0.25f, -0.65f}};
  for (int i = 0; i < 4; ++i) {
    GameObject& wheel = GameObject::Create("Wheel" + std::to_string(i), &chassis.transform());
    wheel.transform().setLocalPosition(wheelAt[i]);
    // The tyre is a child of the wheel, so its flattening scale and its 90 degree turn, which lays
    // the cylinder's y axis along the car's x axis, leave the wheel's own transform plain for
    // steering and rolling.
    GameObject& tyre = Mesh("Tyre", &wheel.transform(), "Cylinder", Color::FromRGBA8(25, 25, 28),
                            {0.5f, 0.25f, 0.5f});
    tyre.transform().setLocalEulerAngles({0, 0, 90});
    c.wheels.push_back(wheel.transform().handle<Transform>());
  }
  // Both effect functions capture nothing, so they stay valid for as long as the car keeps them,
  // long after MakeCar has returned.
  c.hitEffect = []() -> GameObject& {
    return Puff("Hit", Color::FromRGBA8(255, 220, 120), 1.2f, "RoadrushHit");
  };
  c.deathEffect = []() -> GameObject& {
    return Puff("Explosion", Color::FromRGBA8(255, 110, 30), 3.0f, "RoadrushCrash");
  };
  // The box has the body's width and length, 1.1 by 2.0. Its centre at half its height makes it
  // reach from the car's origin up to 1.0.
  auto& box = car.AddComponent<engine::BoxCollider>();
  box.setSize({1.1f, 1.0f, 2.0f});
  box.setCenter({0, 0.5f, 0});
  box.setIsTrigger(true);
  auto& rb = car.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  return car;
}

// The sound player sits on the button's own object, whose clicks it listens to. The button is
// returned so that the caller can attach the action.
engine::Button& MenuButton(Transform* root, const std::string& name, engine::Vector2 at,
                           const std::string& caption) {
  engine::Button& button = ShellUi::CaptionButton(name, root, at, {420, 130}, caption);
  Sound(button.gameObject(), "RoadrushClick", true);
  return button;
}

// The steering wheel at the bottom of the screen: a slider from -1 (left) to 1 (right) with the
// drawn wheel "Wheel" over its middle.
engine::Slider& SteeringWheel(Transform* root) {
  // GameManager::Steer reads the slider's value as the steering direction, so the range has to
  // stay -1 to 1 with 0 as straight ahead.
  GameObject& track = ShellUi::Rect("SteeringWheel", root, {0, -760}, {800, 90});
  ShellUi::AddImage(track, Color::FromRGBA8(20, 24, 34, 170));
  GameObject& handle = ShellUi::Rect("Handle", &track.transform(), {0, 0}, {90, 90});
  // The handle and the drawn wheel ignore raycasts, which leaves the track beneath them to take
  // the press.
  ShellUi::AddImage(handle, Color::FromRGBA8(255, 220, 90, 220), "circle").setRaycastTarget(false);
  auto& slider = track.AddComponent<engine::Slider>();
  slider.setMinValue(-1);
  slider.setMaxValue(1);
  slider.setHandleRect(&engine::RectTransform::Of(handle));
  slider.SetValueWithoutNotify(0);
  // GameManager::Steer finds this object by the name "Wheel" among the slider's children and turns
  // it. The spoke and the top mark are its children, so they turn along and make the angle
  // visible.
  GameObject& wheel = ShellUi::Rect("Wheel", &track.transform(), {0, 150}, {170, 170});
  ShellUi::AddImage(wheel, Color::FromRGBA8(40, 44, 56, 230), "circle").setRaycastTarget(false);
  GameObject& spoke = ShellUi::Rect("Spoke", &wheel.transform(), {0, 0}, {150, 22});
  ShellUi::AddImage(spoke, Color::FromRGBA8(200, 200, 210)).setRaycastTarget(false);
  GameObject& top = ShellUi::Rect("Top", &wheel.transform(), {0, 55}, {22, 60});
  ShellUi::AddImage(top, Color::FromRGBA8(255, 220, 90)).setRaycastTarget(false);
  return slider;
}

}  // namespace

// The "Player" tag is not set here but in GameManager::StartGame, because the menu shows the same
// car as a mere display piece.
GameObject& ChaseScene::PlayerCar() {
  GameObject& car = MakeCar("PlayerCar", Color::FromRGBA8(240, 200, 40), 10, 10);
  return car;
}

// Same base speed as the player's car but 3 health instead of 10.
GameObject& ChaseScene::ChaserCar() {
  return MakeCar("ChaserCar", Color::FromRGBA8(220, 50, 50), 10, 3);
}

// A trigger box without a Rigidbody: the cars bring the body that contact reports need.
GameObject& ChaseScene::RoadBlock() {
  GameObject& block = GameObject::Create("RoadBlock");
  Mesh("Barrel", &block.transform(), "Cylinder", Color::FromRGBA8(255, 130, 20), {0.8f, 0.9f, 0.8f},
       {0, 0.45f, 0});
  // The stripe is 0.02 wider than the barrel, so its surface lies just outside and is not hidden
  // inside it.
  Mesh("Stripe", &block.transform(), "Cylinder", Color::white(), {0.82f, 0.15f, 0.82f},
       {0, 0.6f, 0});
  auto& box = block.AddComponent<engine::BoxCollider>();
  box.setSize({0.8f, 1.0f, 0.8f});
  box.setCenter({0, 0.5f, 0});
  box.setIsTrigger(true);
  auto& obstacle = block.AddComponent<Obstacle>();
  obstacle.removeOnHit = true;
  obstacle.damage = 2;
  return block;
}

void ChaseScene::BuildMenu(engine::Scene& scene) {
  // GameObject::Create is given no scene, so this scope is what ties the objects below to the
  // scene being built. It has to come first and live to the end of the function.
  engine::Scene::BuildScope building(scene);
  GameObject& cam = GameObject::Create("MenuCamera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.backgroundColor = Color::FromRGBA8(30, 34, 48, 255);
  cam.transform().setPosition({0, 4, -7});
  cam.transform().setEulerAngles({20, 0, 0});
  GameObject& light = GameObject::Create("Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();
  // The Car component is switched off, so the car neither drives nor steers and stays in front of
  // the menu camera.
  GameObject& show = PlayerCar();
  show.GetComponent<Car>()->setEnabled(false);
  show.transform().setEulerAngles({0, 150, 0});
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("MenuCanvas", 10);
  Transform* root = &canvas.transform();
  ShellUi::Label("Title", root, {0, 600}, {900, 160}, "Roadrush", 110).setColor(Color::white());
  ShellUi::Label("Hint", root, {0, 470}, {900, 90}, "Outrun the chasers for 30 seconds", 44)
      .setColor(Color::FromRGBA8(200, 210, 230));
  // LevelManager goes on the button's own object, since loadOnClick makes it answer to that
  // button. The scene is named through ChaseSetup, the same constant it is registered under.
  auto& play =
      MenuButton(root, "btnPlay", {0, -520}, "Play").gameObject().AddComponent<LevelManager>();
  play.levelName = ChaseSetup::kChaseScene;
  play.loadDelay = 0.5f;
  play.loadOnClick = true;
  SoundSource("Sound");
  // The key comes out as "RoadrushHighScore". GameManager builds the same key from the active
  // scene's name, so the scene name and the suffix must agree in both places or the menu shows 0.
  const int best = engine::PlayerPrefs::GetInt(
      std::string(ChaseSetup::kChaseScene) + GameManager::kHighScoreSuffix, 0);
  ShellUi::Label("txtBest", root, {0, 380}, {900, 80}, "Best " + std::to_string(best), 48)
      .setColor(Color::FromRGBA8(255, 220, 90));
}

void ChaseScene::BuildChase(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  // The road: a wide ground plane on the ground layer, with stripes, that travels with the car.
  GameObject& ground = GameObject::Create("Ground");
  // The layer number and the mask given to the manager below belong together: layer 8 becomes the
  // bit 1 << 8, which is 256.
  ground.setLayer(kGroundLayer);
  Mesh("Asphalt", &ground.transform(), "Plane", Color::FromRGBA8(70, 74, 82), {80, 1, 80});
  // The dashes stand 6 apart both ways, the same as GameManager::groundTile, so a ground moved by
  // whole tiles looks unmoved. A car at x = 10 puts the ground at round(10 / 6) * 6 = 12. Change
  // the spacing and groundTile together. The height of 0.01 keeps the dashes above the asphalt.
  for (int i = -3; i <= 3; ++i)
    for (int j = -5; j <= 5; ++j)
      Mesh("Dash", &ground.transform(), "Plane", Color::FromRGBA8(220, 220, 200), {0.3f, 1, 2.5f},
           {6.0f * static_cast<float>(i), 0.01f, 6.0f * static_cast<float>(j)});
  // Half of the 0.2 thickness is taken off the centre, so the top of the box lies exactly at
  // height 0, level with the asphalt.
  auto& groundBox = ground.AddComponent<engine::BoxCollider>();
  groundBox.setSize({80, 0.2f, 80});
  groundBox.setCenter({0, -0.1f, 0});
  GameObject& light = GameObject::Create("Light");
  light.transform().setEulerAngles({55, -25, 0});
  light.AddComponent<engine::Light>();

  // GameManager moves the holder to the car's position, and the camera keeps its offset of 22 up
  // and 9 back as a child. Turning the holder would swing the camera around the car.
  GameObject& holder = GameObject::Create("CameraHolder");
  GameObject& cam = GameObject::Create("ChaseCamera", &holder.transform());
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 60;
  camera.backgroundColor = Color::FromRGBA8(30, 34, 48, 255);
  cam.transform().setLocalPosition({0, 22, -9});
  cam.transform().setLocalEulerAngles({65, 0, 0});

  GameObject& managers = GameObject::Create("GameManager");
  auto& manager = managers.AddComponent<GameManager>();
  // Only the recipe is stored; the car itself is made when StartGame calls it.
  manager.playerTemplate = []() -> GameObject& { return PlayerCar(); };
  manager.groundLayer = 1u << kGroundLayer;
  manager.cameraHolder = holder.transform().handle<Transform>();
  manager.groundObject = ground.transform().handle<Transform>();
  // An empty object that GameManager::LateUpdate keeps at the car's position. The mini-map is
  // centred on it, so the map has a centre even before there is a car.
  GameObject& mapCentre = GameObject::Create("MiniMapCentre");
  manager.miniMap = mapCentre.transform().handle<Transform>();
  manager.soundGameOver = engine::AudioClip::Load("RoadrushGameOver");
  SoundSource("Sound");
  // This second source carries the manager's default soundSourceTag, by which GameManager::Start
  // finds it for the game-over sound.
  SoundSource("GameController");
  // The spawner has to share the manager's object, because StartGame looks for it there to turn
  // spawning on and to hand it the car to spawn around.
  auto& spawner = managers.AddComponent<SpawnManager>();
  SpawnGroup chasers;
  chasers.spawnObjects = {[]() -> GameObject& { return ChaserCar(); }};
  chasers.spawnRate = 5;
  SpawnGroup blocks;
  blocks.spawnObjects = {[]() -> GameObject& { return RoadBlock(); }};
  blocks.spawnRate = 2;
  spawner.spawnGroups = {chasers, blocks};

  // The screens: the start control, the score and timer while driving, the pause menu and the
  // end screen.
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("ChaseCanvas", 20);
  Transform* root = &canvas.transform();
  // This is the screen left showing at first: GameManager::Start hides the game, pause and end
  // screens and the steering wheel.
  GameObject& start = ShellUi::Fill("StartCanvas", root);
  ShellUi::Label("Hint", &start.transform(), {0, 300}, {900, 200},
                 "Slide the wheel left or right to steer", 50)
      .setColor(Color::white());
  // The text here is a placeholder that GameManager::Start replaces with the stored best score.
  engine::Text& best =
      ShellUi::Label("txtBest", &start.transform(), {0, 150}, {900, 90}, "Best 0", 52);
  best.setColor(Color::FromRGBA8(255, 220, 90));
  manager.highScoreText = best.handle<engine::Text>();
  // The listener captures handles, not references, so a click after either object is gone does
  // nothing.
  MenuButton(&start.transform(), "btnStart", {0, -520}, "Start")
      .onClick.AddListener([m = manager.handle<GameManager>(), s = start.handle<GameObject>()] {
        if (GameManager* g = m.get()) g->StartGame();
        if (GameObject* o = s.get()) o->SetActive(false);
      });

  GameObject& game = ShellUi::Fill("GameCanvas", root);
  engine::Text& score =
      ShellUi::Label("txtScore", &game.transform(), {-300, 860}, {400, 90}, "0", 64);
  score.setColor(Color::white());
  manager.scoreText = score.handle<engine::Text>();
  // Matches GameManager's starting timer of 30. The timer routine first writes the label after a
  // second, so until then this text is what shows.
  engine::Text& timer =
      ShellUi::Label("txtTimer", &game.transform(), {0, 860}, {240, 90}, "30", 64);
  timer.setColor(Color::FromRGBA8(255, 220, 90));
  manager.timerText = timer.handle<engine::Text>();
  // Made without MenuButton, so it does not get the click sound the other buttons have.
  ShellUi::CaptionButton("btnPause", &game.transform(), {400, 860}, {200, 100}, "Pause")
      .onClick.AddListener([m = manager.handle<GameManager>()] {
        if (GameManager* g = m.get()) g->Pause(true);
      });
  GameObject& barBack = ShellUi::Rect("HealthBar", &game.transform(), {0, 770}, {500, 44});
  ShellUi::AddImage(barBack, Color::FromRGBA8(20, 20, 30, 200));
  GameObject& barFill = ShellUi::Rect("Full", &barBack.transform(), {0, 0}, {490, 34});
  engine::Image& fill = ShellUi::AddImage(barFill, Color::FromRGBA8(90, 220, 110));
  // The filled type lets ShowHealth shorten the bar through its fill amount while the rectangle
  // keeps its size.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  manager.healthFill = fill.handle<engine::Image>();
  engine::Text& hp = ShellUi::Label("Text", &barBack.transform(), {0, 0}, {200, 44}, "10", 34);
  hp.setColor(Color::white());
  manager.healthText = hp.handle<engine::Text>();
  MiniMapView::Build(&game.transform(), 360, 620).center =
      mapCentre.transform().handle<Transform>();
  manager.gameCanvas = game.handle<GameObject>();
  // The wheel hangs on the root, not on the game screen, so hiding that screen does not hide it.
  // GameManager switches it separately, off in Start and on in StartGame.
  manager.steeringWheel = SteeringWheel(root).handle<engine::Slider>();

  GameObject& pause = ShellUi::Fill("PauseCanvas", root);
  ShellUi::AddImage(pause, Color::FromRGBA8(10, 10, 20, 200));
  ShellUi::Label("Title", &pause.transform(), {0, 400}, {900, 140}, "Paused", 90)
      .setColor(Color::white());
  MenuButton(&pause.transform(), "btnResume", {0, 60}, "Resume")
      .onClick.AddListener([m = manager.handle<GameManager>()] {
        if (GameManager* g = m.get()) g->Unpause();
      });
  MenuButton(&pause.transform(), "btnMenu", {0, -120}, "Menu")
      .onClick.AddListener([m = manager.handle<GameManager>()] {
        if (GameManager* g = m.get()) g->MainMenu();
      });
  manager.pauseCanvas = pause.handle<GameObject>();

  GameObject& over = ShellUi::Fill("GameOverCanvas", root);
  ShellUi::AddImage(over, Color::FromRGBA8(10, 10, 20, 200));
  ShellUi::Label("Title", &over.transform(), {0, 400}, {900, 140}, "Game over", 90)
      .setColor(Color::white());
  // Stays empty until the chase ends, when the manager writes either "Time up" or the paid score
  // with a plus sign.
  engine::Text& final = ShellUi::Label("txtMoney", &over.transform(), {0, 250}, {900, 100}, "", 60);
  final.setColor(Color::FromRGBA8(255, 220, 90));
  manager.finalScoreText = final.handle<engine::Text>();
  // Restart loads the active scene again, which builds every object here afresh, so nothing has to
  // be reset by hand.
  MenuButton(&over.transform(), "btnRestart", {0, 60}, "Again")
      .onClick.AddListener([m = manager.handle<GameManager>()] {
        if (GameManager* g = m.get()) g->Restart();
      });
  MenuButton(&over.transform(), "btnMenu", {0, -120}, "Menu")
      .onClick.AddListener([m = manager.handle<GameManager>()] {
        if (GameManager* g = m.get()) g->MainMenu();
      });
  manager.gameOverCanvas = over.handle<GameObject>();
}

}  // namespace Roadrush
