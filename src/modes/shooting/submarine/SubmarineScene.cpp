/*
 * Builds the whole Submarine chase in code: sounds, managers, track, both vehicles, the helper and
 * the screens. Build runs the steps in order, because later ones need handles to what earlier ones
 * made, and then wires the managers to the vehicles, the gun and the effects. Small helpers make
 * the repeated pieces (meshes, trigger sensors, loops, hidden effects, health bars), and the
 * larger builders put them together. Objects are joined by handles, and some are found again by
 * child position or by name, so the order of children and the names used here matter.
 */
#include "src/modes/shooting/submarine/SubmarineScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SplineFollower.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/submarine/BotController.h"
#include "src/modes/shooting/submarine/BotManager.h"
#include "src/modes/shooting/submarine/CameraController.h"
#include "src/modes/shooting/submarine/Car.h"
#include "src/modes/shooting/submarine/DunetrailReward.h"
#include "src/modes/shooting/submarine/FxManager.h"
#include "src/modes/shooting/submarine/GameCanvas.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/GameOverView.h"
#include "src/modes/shooting/submarine/Obstacle.h"
#include "src/modes/shooting/submarine/Player.h"
#include "src/modes/shooting/submarine/PlayerCollider.h"
#include "src/modes/shooting/submarine/PlayerController.h"
#include "src/modes/shooting/submarine/PlayerHelper.h"
#include "src/modes/shooting/submarine/RaceManager.h"
#include "src/modes/shooting/submarine/Shooter.h"
#include "src/modes/shooting/submarine/SoundManager.h"
#include "src/modes/shooting/submarine/UIManager.h"
#include "src/modes/shooting/submarine/screens/GameOverLeaderBoard.h"
#include "src/modes/shooting/submarine/screens/GameView.h"
#include "src/modes/shooting/submarine/screens/LeaderboardEntry.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Dunetrail {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The scale sits on the object itself, so anything hung under a mesh would be stretched with it.
// Composite things such as the turret and the coral heaps therefore have a plain, unscaled object
// as their parent.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// The trigger sits on a child of the vehicle, so its PlayerCollider gets a handle to the owning
// Player to know whose side was touched. The tag tells the sensors apart.
GameObject& Sensor(const std::string& name, const std::string& tag, Transform* parent,
                   Vector3 local, float radius, Player& owner) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.setTag(tag);
  obj.transform().setLocalPosition(local);
  auto& sphere = obj.AddComponent<engine::SphereCollider>();
  sphere.setRadius(radius);
  sphere.setIsTrigger(true);
  obj.AddComponent<PlayerCollider>().player = owner.handle<Player>();
  return obj;
}

// A straight path of two points: x and depth stay the same and only z runs, from 0 to the track's
// length. Two lanes are therefore parallel, and vehicles on them keep the same sideways distance
// all the way.
std::shared_ptr<const engine::SplinePath> Lane(float x) {
  return std::make_shared<engine::SplinePath>(std::vector<Vector3>{
      {x, SubmarineScene::kDepth, 0}, {x, SubmarineScene::kDepth, SubmarineScene::kTrackLength}});
}

// A looping sound of a vehicle on a source of its own under it.
engine::Handle<engine::AudioSource> Loop(GameObject& vehicle, const std::string& name,
                                         const std::string& clip) {
  GameObject& obj = GameObject::Create(name, &vehicle.transform());
  auto& source = obj.AddComponent<engine::AudioSource>();
  source.setClip(engine::AudioClip::Load(clip));
  source.loop = true;
  return source.handle<engine::AudioSource>();
}

// A vehicle: the root rides its lane; its first child is the model.
Player& Vehicle(const std::string& name, float laneX, Player::PlayerType type) {
  GameObject& root = GameObject::Create(name);
  auto& body = root.AddComponent<engine::Rigidbody>();
  // The follower moves the root along its lane, so the body is kinematic and has no gravity;
  // otherwise the physics would pull the vehicle off its path.
  body.setIsKinematic(true);
  body.setUseGravity(false);
  // This has to stay the first child created under the root, before the hum: the builders fetch
  // the model with GetChild(0).
  GameObject::Create("Model", &root.transform());
  auto& follower = root.AddComponent<engine::SplineFollower>();
  follower.spline = Lane(laneX);
  // The vehicle waits at zero speed until other code raises it. The spline is assigned before
  // Place(), which needs a path to put the root on.
  follower.followSpeed = 0;
  follower.Place();
  auto& player = root.AddComponent<Player>();
  player.playerType = type;
  player.splineFollower = follower.handle<engine::SplineFollower>();
  player.playerAudio = Loop(root, "Hum", "SubmarineHum");
  return player;
}

GameObject& Effect(const std::string& name, Transform* parent, Color color, float size,
                   Vector3 local) {
  GameObject& fx = Mesh(name, parent, "Burst", color, {size, size, size}, local);
  // Effects start switched off and show nothing until whoever holds the handle activates them.
  fx.SetActive(false);
  return fx;
}

// Both vehicles share this shape, with the nose at z 1.05 and the propeller at z -1.25, so the
// model faces along positive z. The child name "Hull" is part of the contract: the builders look
// it up to hand it to Car and, for the enemy, to the bot.
Transform& Hull(Transform* model, Color hull, Color trim) {
  Mesh("Hull", model, "Sphere", hull, {0.45f, 0.35f, 1.2f});
  Mesh("Nose", model, "Sphere", trim, {0.22f, 0.18f, 0.22f}, {0, 0, 1.05f});
  GameObject& propeller =
      Mesh("Propeller", model, "Cone", trim, {0.35f, 0.35f, 0.35f}, {0, 0, -1.25f});
  propeller.transform().setLocalEulerAngles({-90, 0, 0});
  return propeller.transform();
}

// Builds the human's vehicle with its gun, sensors, effects and camera. The gun goes back through
// gunOut, since Build still has to give it to the game manager and to the weapon button.
Player& BuildPlayer(Shooter*& gunOut) {
  Player& player = Vehicle("PlayerSubmarine", 0, Player::PlayerType::Human);
  player.playerName = "You";
  player.sirenSource = Loop(player.gameObject(), "Siren", "SubmarineSiren");
  Transform* model = player.transform().GetChild(0);
  Hull(model, Color::FromRGBA8(250, 200, 40), Color::FromRGBA8(60, 60, 70));
  auto& motion = player.gameObject().AddComponent<Car>();
  // Find is used without a null check, so Hull() must have run on this model first.
  motion.body = model->Find("Hull")->handle<Transform>();
  Mesh("Tower", model, "Box", Color::FromRGBA8(230, 170, 30), {0.2f, 0.3f, 0.45f}, {0, 0.4f, 0});

  // The turret on the tower; its gun fires to the vehicle's left, where the enemy runs.
  GameObject& turret = GameObject::Create("Turret", model);
  turret.transform().setLocalPosition({0, 0.6f, 0.1f});
  Mesh("TurretBase", &turret.transform(), "Cylinder", Color::FromRGBA8(70, 75, 90),
       {0.2f, 0.08f, 0.2f});
  // The length of the barrel is its y scale, 0.45, so a quarter turn about z lays it along x. The
  // muzzle is a separate unrotated object at x -0.95, further out on the same side, which keeps
  // its right axis pointing along the turret's right and the shot going left.
  Mesh("Barrel", &turret.transform(), "Cylinder", Color::FromRGBA8(40, 40, 50),
       {0.09f, 0.45f, 0.09f}, {-0.45f, 0.05f, 0})
      .transform()
      .setLocalEulerAngles({0, 0, 90});
  GameObject& muzzle = GameObject::Create("Muzzle", &turret.transform());
  muzzle.transform().setLocalPosition({-0.95f, 0.05f, 0});
  auto& gun = player.gameObject().AddComponent<Shooter>();
  gun.muzzle = muzzle.transform().handle<Transform>();
  // This is a bit mask and not a layer number: layer 8, for example, would give 256. BuildEnemy
  // puts its hitbox on the same constant, so the two change together.
  gun.whatIsEnemy = 1u << SubmarineScene::kEnemyLayer;
  // The hum and the siren have sources on child objects, so this is the source on the gun's own
  // object, free for the weapon sounds.
  player.gameObject().AddComponent<engine::AudioSource>();
  // Clips, beam colours and beam objects are matched by index, in the order of WeaponType. Index
  // 2, for instance, is WaveGun with the SubmarineWaveGun clip and the pale blue beam. A new
  // weapon needs an entry in each list and a higher loop bound below.
  for (const char* clip : {"SubmarineMachineGun", "SubmarineFlameThrower", "SubmarineWaveGun",
                           "SubmarineLaserGun", "SubmarineLaserBeam"})
    gun.weaponsSFX.push_back(engine::AudioClip::Load(clip));
  const Color beams[] = {Color::FromRGBA8(255, 230, 120), Color::FromRGBA8(255, 120, 30),
                         Color::FromRGBA8(120, 220, 255), Color::FromRGBA8(255, 60, 90),
                         Color::FromRGBA8(190, 120, 255)};
  // Each beam is a little thicker than the one before: 0.08 wide at index 0, 0.14 at index 2 and
  // 0.20 at index 4. As children of the muzzle they turn with the turret, and the offset of -0.75
  // with the quarter turn stretches them out to the left.
  for (int i = 0; i < 5; ++i) {
    GameObject& beam =
        Mesh("Weapon" + std::to_string(i), &muzzle.transform(), "Cylinder", beams[i],
             {0.08f + 0.03f * static_cast<float>(i), 1.4f, 0.08f + 0.03f * static_cast<float>(i)},
             {-0.75f, 0, 0});
    beam.transform().setLocalEulerAngles({0, 0, 90});
    gun.weapons.push_back(beam.handle<GameObject>());
  }
  // The cross hair hangs on the turret at the muzzle's height, 0.05, and further out on the same
  // side, so it stays in line with the shot when the turret turns.
  GameObject& hair = Mesh("CrossHair", &turret.transform(), "Annulus",
                          Color::FromRGBA8(255, 80, 80), {0.5f, 0.5f, 0.5f}, {-2.4f, 0.05f, 0});
  auto& controller = player.gameObject().AddComponent<PlayerController>();
  controller.turret = turret.transform().handle<Transform>();
  controller.crossHair = hair.transform().handle<Transform>();

  // The left sensor covers x from -1.0 to -0.1, the side where the enemy runs; the body sensor
  // covers z from 0.1 to 1.1. The enemy carries the matching sensor on its right.
  Sensor("LeftSensor", "PlayerLeft", &player.transform(), {-0.55f, 0, 0}, 0.45f, player);
  Sensor("BodySensor", "PlayerFront", &player.transform(), {0, 0, 0.6f}, 0.5f, player);
  // What the track's breakable things react to.
  GameObject& hull = GameObject::Create("HullSensor", &player.transform());
  // Unlike the two sensors above, this one has no PlayerCollider: it only shows the "Player" tag
  // to whatever it enters. It reaches z 1.4, ahead of the body sensor.
  hull.setTag("Player");
  hull.transform().setLocalPosition({0, 0, 1.0f});
  auto& hullSphere = hull.AddComponent<engine::SphereCollider>();
  hullSphere.setRadius(0.4f);
  hullSphere.setIsTrigger(true);
  player.hitFX = Effect("HitFX", model, Color::FromRGBA8(255, 200, 80), 0.6f, {0, 0.3f, 0})
                     .handle<GameObject>();
  player.smokePuffFX =
      Effect("SmokePuff", model, Color::FromRGBA8(180, 180, 190), 0.8f, {-0.4f, 0.2f, 0})
          .handle<GameObject>();
  // The explosion hangs on the root and not on the model as the other two do, so it can still be
  // seen when the model is switched off.
  player.explosionFx =
      Effect("ExplosionFX", &player.transform(), Color::FromRGBA8(255, 120, 20), 2.2f, {0, 0.4f, 0})
          .handle<GameObject>();

  // The camera behind the vehicle; its holder swings to the side when the chase starts.
  GameObject& holder = GameObject::Create("CameraHolder", &player.transform());
  // The holder carries the offset and the tilt, while the camera keeps a zero local pose under it,
  // so the view can be swung by turning the holder alone. From 1.5 up at 30 degrees the centre
  // line drops to the hull's height about 2.6 units ahead, near z -1.1, close to the stern.
  holder.transform().setLocalPosition({0.1f, 1.5f, -3.7f});
  holder.transform().setLocalEulerAngles({30, 0, 0});
  GameObject& cam = GameObject::Create("SubmarineCamera", &holder.transform());
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 70;
  camera.backgroundColor = Color::FromRGBA8(8, 52, 92, 255);
  player.cameraController = cam.AddComponent<CameraController>().handle<CameraController>();
  gunOut = &gun;
  return player;
}

// Builds the enemy from the same vehicle and hull as the player, without gun or camera, and adds
// what the gun works on: a solid hitbox and the loose parts.
Player& BuildEnemy() {
  Player& enemy = Vehicle("EnemySubmarine", SubmarineScene::kEnemyLaneX, Player::PlayerType::Bot);
  enemy.playerName = "Enemy";
  Transform* model = enemy.transform().GetChild(0);
  Hull(model, Color::FromRGBA8(120, 40, 45), Color::FromRGBA8(40, 40, 48));
  auto& motion = enemy.gameObject().AddComponent<Car>();
  motion.body = model->Find("Hull")->handle<Transform>();
  auto& bot = enemy.gameObject().AddComponent<BotController>();
  // The first colour is the one the hull was just built with. Only the hull's mesh view is handed
  // over with the list, so the plates are not among the bot's renderers.
  bot.materials = {Color::FromRGBA8(120, 40, 45), Color::FromRGBA8(70, 80, 95),
                   Color::FromRGBA8(40, 90, 70), Color::FromRGBA8(110, 70, 120)};
  bot.meshRenderers.push_back(model->Find("Hull")
                                  ->gameObject()
                                  .GetComponent<engine::MeshView>()
                                  ->handle<engine::MeshView>());
  // The parts that break away as the gun wears the enemy down.
  const Color plate = Color::FromRGBA8(55, 55, 65);
  GameObject& tower = Mesh("Tower", model, "Box", plate, {0.2f, 0.3f, 0.45f}, {0, 0.4f, 0});
  GameObject& finL = Mesh("FinRight", model, "Box", plate, {0.8f, 0.06f, 0.35f}, {0.5f, 0, -0.7f});
  GameObject& periscope =
      Mesh("Periscope", model, "Cylinder", plate, {0.05f, 0.35f, 0.05f}, {0, 0.95f, 0.1f});
  // The list runs periscope, fin, tower, which need not be the order of creation. At
  // Shooter::kHitsPerPoint hits for each part, three parts last nine hits.
  for (GameObject* part : {&periscope, &finL, &tower})
    bot.crumbleBodyParts.push_back(part->transform().handle<Transform>());

  GameObject& hitbox = GameObject::Create("Hitbox", model);
  hitbox.setTag("Bot");
  // The layer is what the gun's mask selects, and the tag is what contacts can check. The collider
  // is left solid here, unlike the sensors, which are triggers.
  hitbox.setLayer(SubmarineScene::kEnemyLayer);
  auto& hitArea = hitbox.AddComponent<engine::BoxCollider>();
  // The box spans y from -0.4 to 1.2 around the model's origin. The player's muzzle is at 0.6 +
  // 0.05 = 0.65 on a lane of the same depth, so a level shot enters it. Moving the turret or this
  // box means checking these numbers again.
  hitArea.setSize({1.0f, 1.6f, 2.6f});
  hitArea.setCenter({0, 0.4f, 0});  // up to the tower, where the gun points
  enemy.modelCollider = hitbox.handle<GameObject>();
  // It covers x from 0.1 to 1.0, the mirror of the player's left sensor. It hangs on the model and
  // not on the root, so it moves with the model.
  Sensor("RightSensor", "PlayerRight", model, {0.55f, 0, 0}, 0.45f, enemy);
  enemy.hitFX = Effect("HitFX", model, Color::FromRGBA8(255, 220, 90), 0.7f, {0.4f, 0.3f, 0})
                    .handle<GameObject>();
  enemy.explosionFx =
      Effect("ExplosionFX", &enemy.transform(), Color::FromRGBA8(255, 110, 20), 2.6f, {0, 0.4f, 0})
          .handle<GameObject>();
  return enemy;
}

void BuildSeabed() {
  // The sand in tiles: a camera close to the ground keeps every tile it looks at whole.
  GameObject& bed = GameObject::Create("Seabed");
  constexpr float kTile = 12.0f;
  // Rows go on for two tiles past the track's end, so the sand does not stop in view of the
  // finish. The column centres lie at x -18, -6, 6 and 18. The sum i + column can be negative, but
  // an odd one such as -1 leaves a remainder of -1, which still counts as true, so the
  // checkerboard holds.
  for (int i = 0; i * kTile < SubmarineScene::kTrackLength + 2 * kTile; ++i)
    for (int column = -2; column <= 1; ++column)
      Mesh("Sand", &bed.transform(), "Plane",
           (i + column) % 2 ? Color::FromRGBA8(190, 170, 120) : Color::FromRGBA8(182, 163, 114),
           {kTile, 1, kTile},
           {(static_cast<float>(column) + 0.5f) * kTile, -0.2f, static_cast<float>(i) * kTile});
  GameObject& decor = GameObject::Create("Decor");
  // Rocks and kelp swap sides at each step, which keeps both off the player's lane: step 0 has a
  // rock at x 5.5 and kelp at -6, step 1 a rock at -7.5 and kelp at 4.2. The kelp stands 7 units
  // further on than its rock.
  for (int i = 0; i * 18.0f < SubmarineScene::kTrackLength + 40; ++i) {
    const float z = static_cast<float>(i) * 18.0f;
    const bool even = i % 2 == 0;
    Mesh("Rock" + std::to_string(i), &decor.transform(), "Sphere",
         Color::FromRGBA8(even ? 110 : 90, 100, 95), {1.4f, 0.8f, 1.2f},
         {even ? 5.5f : -7.5f, 0, z});
    Mesh("Kelp" + std::to_string(i), &decor.transform(), "Cylinder", Color::FromRGBA8(40, 150, 80),
         {0.12f, 1.6f, 0.12f}, {even ? -6.0f : 4.2f, 1.3f, z + 7});
  }
  // Coral heaps on the player's lane that the submarine breaks through.
  for (int i = 1; i * 160.0f < SubmarineScene::kTrackLength - 100; ++i) {
    GameObject& heap = GameObject::Create("Obstacle" + std::to_string(i), &decor.transform());
    heap.setTag("obstacle");
    heap.transform().setPosition(
        {0, SubmarineScene::kDepth - 0.6f, static_cast<float>(i) * 160.0f});
    // The coral, the shards and the collider are separate children, so one can be switched without
    // the others: the coral goes while the shards show. Obstacle sits on the collider's object,
    // where the contact is reported.
    GameObject& visual = Mesh("Coral", &heap.transform(), "Cone", Color::FromRGBA8(240, 110, 140),
                              {0.5f, 0.7f, 0.5f});
    GameObject& shards =
        Mesh("Shards", &heap.transform(), "Burst", Color::FromRGBA8(255, 160, 190), {1, 1, 1});
    shards.SetActive(false);
    GameObject& hit = GameObject::Create("Collider", &heap.transform());
    hit.setTag("obstacle");
    auto& box = hit.AddComponent<engine::BoxCollider>();
    // The heap's origin is 0.6 below the lane, so this box ends 0.1 above the lane's depth. The
    // hull sensor reaches down 0.4 from that depth and so runs into it. As a trigger, the box does
    // not hold the vehicle up.
    box.setSize({1.0f, 1.4f, 0.6f});
    box.setIsTrigger(true);
    auto& obstacle = hit.AddComponent<Obstacle>();
    obstacle.visuals = visual.handle<GameObject>();
    obstacle.breakParticles = shards.handle<GameObject>();
    obstacle.colliders = hit.handle<GameObject>();
  }
  GameObject& finish = GameObject::Create("Finish");
  finish.setTag("Finish");
  // The finish is one unit short of the lane's end and its box one unit deep, so the player enters
  // it before the path runs out.
  finish.transform().setPosition({0, SubmarineScene::kDepth, SubmarineScene::kTrackLength - 1});
  auto& box = finish.AddComponent<engine::BoxCollider>();
  box.setSize({1.5f, 3, 1});
  box.setIsTrigger(true);
  GameObject& sun = GameObject::Create("SeaLight");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.AddComponent<engine::Light>();
}

// Needs both vehicles finished: the root rides on the player, while the bot handles point at the
// enemy and at its model, the first child.
PlayerHelper& BuildHelper(Player& player, Player& enemy) {
  GameObject& root = GameObject::Create("PlayerHelper", &player.transform());
  // The player's lane is at x 0, so this offset puts the helper's root above the enemy's lane, 3
  // units up. It follows the player's z and not the enemy's. The helper submarine itself waits 10
  // units to the left of that point.
  root.transform().setLocalPosition({SubmarineScene::kEnemyLaneX, 3.0f, 0.5f});
  GameObject& sub = GameObject::Create("HelperSubmarine", &root.transform());
  sub.transform().setLocalPosition({-10, 0, 0});
  Hull(&sub.transform(), Color::FromRGBA8(60, 200, 140), Color::FromRGBA8(30, 60, 60));
  // The helper's mine is dropped, not shot: the gun's rays pass through it.
  GameObject& mine = Longsight::Mine::Build(&root.transform());
  mine.transform().setLocalScale(engine::Vector3::one() * 0.45f);
  if (auto* collider = mine.GetComponent<engine::SphereCollider>()) collider->setEnabled(false);
  // The mine has a switch of its own, so activating the helper's root does not show it yet.
  mine.SetActive(false);
  auto& helper = root.AddComponent<PlayerHelper>();
  helper.helperSubmarine = sub.transform().handle<Transform>();
  // The component is used without a null check: Mine::Build has to return the very object that
  // carries it.
  helper.mine = mine.GetComponent<Longsight::Mine>()->handle<Longsight::Mine>();
  helper.bot = enemy.gameObject().handle<GameObject>();
  helper.botSubmarine = enemy.transform().GetChild(0)->handle<Transform>();
  root.SetActive(false);
  return helper;
}

// Returns the front image, the one whose fill amount the view changes. It is 410 by 36 inside a
// back of 420 by 46, which leaves a border of 5 on each side. An amount of 0.5 would show 205 of
// the 410.
engine::Image& Bar(const std::string& name, Transform* parent, Vector2 at, Color fill) {
  GameObject& back = ShellUi::Rect(name, parent, at, {420, 46});
  ShellUi::AddImage(back, Color::FromRGBA8(20, 20, 30, 200));
  GameObject& front = ShellUi::Rect("Fill", &back.transform(), {0, 0}, {410, 36});
  engine::Image& image = ShellUi::AddImage(front, fill);
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Horizontal);
  image.setFillAmount(1);
  return image;
}

// Puts all screens on one canvas and connects them to the objects already built. The panels other
// code opens later are switched off once filled, and only the menu canvas is left on.
void BuildScreens(UIManager& ui, Shooter& gun, PlayerHelper& helper, BotManager& bots) {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("SubmarineCanvas", 20);
  Transform* root = &canvas.transform();

  // The start canvas: the title, the pulsing prompt and the helper's ad button.
  GameObject& menu = ShellUi::Fill("MenuCanvas", root);
  ShellUi::Label("Title", &menu.transform(), {0, 700}, {1000, 130}, "SUBMARINE CHASE", 90)
      .setColor(Color::FromRGBA8(255, 211, 0));
  ShellUi::Label("Hint", &menu.transform(), {0, 590}, {1000, 80}, "Hold to fire, drag to aim", 46)
      .setColor(Color::white());
  engine::Text& prompt =
      ShellUi::Label("txtTapToStart", &menu.transform(), {0, -520}, {800, 110}, "Tap To Start", 80);
  prompt.setColor(Color::white());
  ui.menuCanvas = menu.handle<GameObject>();
  ui.txtTapToStart = prompt.handle<engine::Text>();
  engine::Button& bomb =
      ShellUi::CaptionButton("btnHelper", &menu.transform(), {0, -760}, {520, 130}, "Helper (ad)");
  // The ad reward sits on the button's own object and gets the helper it is meant to bring in.
  auto& reward = bomb.gameObject().AddComponent<DunetrailReward>();
  reward.playerHelper = helper.handle<PlayerHelper>();

  // The lose panel: home (an interstitial first when one is ready) and restart; the result banner
  // of the in-chase canvas shows over it.
  GameObject& lose = ShellUi::Fill("PanelLose", root);
  ShellUi::AddImage(lose, Color::FromRGBA8(30, 10, 20, 220));
  ShellUi::Label(
      "txtFailed", &lose.transform(), {0, 420}, {1000, 200},
      LocalizationManager::GetInstance().getLocalizedString("YOU FAILED TO DESTROY THE SUBMARINE"),
      60)
      .setColor(Color::white());
  engine::Button& home =
      ShellUi::CaptionButton("btnHome", &lose.transform(), {-220, -460}, {360, 140}, "Home");
  engine::Button& restart =
      ShellUi::CaptionButton("btnRestart", &lose.transform(), {220, -460}, {360, 140}, "Restart");
  // The listeners keep a handle and not a reference, so a tap after the manager has gone finds
  // null and does nothing.
  home.onClick.AddListener([u = ui.handle<UIManager>()] {
    if (UIManager* m = u.get()) m->LoseHome();
  });
  restart.onClick.AddListener([u = ui.handle<UIManager>()] {
    if (UIManager* m = u.get()) m->RestartGame();
  });
  lose.SetActive(false);
  ui.panelLose = lose.handle<GameObject>();

  // The in-chase canvas: both health bars, the enemy's name, the kill counter, the gun button.
  GameObject& game = ShellUi::Fill("GameCanvas", root);
  auto& gameCanvas = game.AddComponent<GameCanvas>();
  GameObject& view = ShellUi::Fill("GameView", &game.transform());
  auto& gameView = view.AddComponent<GameView>();
  gameView.playerFillImage =
      Bar("PlayerBar", &view.transform(), {-270, 840}, Color::FromRGBA8(80, 220, 90))
          .handle<engine::Image>();
  gameView.enemyFillImage =
      Bar("EnemyBar", &view.transform(), {270, 840}, Color::FromRGBA8(230, 60, 60))
          .handle<engine::Image>();
  engine::Text& you =
      ShellUi::Label("txtPlayerName", &view.transform(), {-270, 770}, {420, 60}, "You", 40);
  you.setColor(Color::white());
  engine::Text& name =
      ShellUi::Label("txtBotName", &view.transform(), {270, 770}, {420, 60}, "", 40);
  name.setColor(Color::white());
  ShellUi::FitOneLine(name, 24);
  engine::Text& kills =
      ShellUi::Label("txtKillCount", &view.transform(), {0, 680}, {300, 70}, "x 0", 50);
  kills.setColor(Color::FromRGBA8(255, 211, 0));
  gameView.killCountText = kills.handle<engine::Text>();
  gameCanvas.gameView = gameView.handle<GameView>();
  gameCanvas.txtPlayerName = you.handle<engine::Text>();
  // The label starts empty and its handle goes to the bot manager, not to the game canvas, which
  // gets the player's label.
  bots.botName = name.handle<engine::Text>();
  engine::Button& weapon =
      ShellUi::CaptionButton("btnWeapon", &game.transform(), {380, -820}, {260, 120}, "Weapon");
  // The index is not wrapped here: from weapon 4 the call asks for 5 and leaves the range to
  // SwitchWeapon.
  weapon.onClick.AddListener([g = gun.handle<Shooter>()] {
    if (Shooter* s = g.get()) s->SwitchWeapon(s->weaponIndex + 1);
  });
  ui.gunButtons.push_back(weapon.gameObject().handle<GameObject>());
  GameObject& banner = ShellUi::Fill("GameOverView", &game.transform());
  engine::Text& text =
      ShellUi::Label("txtGameOver", &banner.transform(), {0, 520}, {1000, 180}, "", 130);
  text.setColor(Color::FromRGBA8(255, 211, 0));
  // The standings under the banner, a row per vehicle.
  GameObject& board =
      ShellUi::Rect("GameOverLeaderBoard", &banner.transform(), {0, -150}, {700, 200});
  auto& standings = board.AddComponent<GameOverLeaderBoard>();
  // The rows sit at y 50 and -50 and are 90 high, so there is a gap of 10 between them. The count
  // matches the two vehicles given to the race manager; a third would need another row and a
  // taller board.
  for (int i = 0; i < 2; ++i) {
    GameObject& rowObject = ShellUi::Rect("Row" + std::to_string(i), &board.transform(),
                                          {0, 50 - 100.0f * i}, {700, 90});
    ShellUi::AddImage(rowObject, Color::FromRGBA8(10, 20, 40, 170));
    auto& row = rowObject.AddComponent<LeaderboardEntry>();
    GameObject& marker = ShellUi::Rect("Marker", &rowObject.transform(), {-310, 0}, {40, 40});
    ShellUi::AddImage(marker, Color::FromRGBA8(255, 211, 0));
    row.playerCharacterRectTransform = marker.handle<GameObject>();
    engine::Text& rowName =
        ShellUi::Label("txtName", &rowObject.transform(), {-60, 0}, {420, 80}, "", 44);
    rowName.setColor(Color::white());
    engine::Text& rowScore =
        ShellUi::Label("txtScore", &rowObject.transform(), {270, 0}, {120, 80}, "", 44);
    rowScore.setColor(Color::white());
    row.playerNameText = rowName.handle<engine::Text>();
    row.playerScoreText = rowScore.handle<engine::Text>();
    standings.leaderboardEntries.push_back(row.handle<LeaderboardEntry>());
  }
  auto& over = banner.AddComponent<GameOverView>();
  over.gameOverText = text.handle<engine::Text>();
  gameCanvas.gameOverView = over.handle<GameOverView>();
  // The banner is switched off separately from the canvas around it, so showing the canvas at the
  // start of the chase does not bring up the result.
  banner.SetActive(false);
  game.SetActive(false);
  ui.gameCanvas = gameCanvas.handle<GameCanvas>();

  ResourceClaimAnimation::Build(root);
  GameObject& win = LevelCompleteGlobal::Build(root);
  win.SetActive(false);
  ui.panelWin = win.GetComponent<LevelCompleteGlobal>()->handle<LevelCompleteGlobal>();
}

// The effect source and the music source are on different objects, because SoundManager takes its
// effect source from its own object.
void BuildSounds() {
  GameObject& obj = GameObject::Create("SoundManager");
  // Added before SoundManager, so the source is already there when Awake looks for it.
  obj.AddComponent<engine::AudioSource>();
  auto& sounds = obj.AddComponent<SoundManager>();
  auto clips = [](std::initializer_list<const char*> names) {
    std::vector<SoundManager::Clip> out;
    for (const char* n : names) out.push_back(engine::AudioClip::Load(n));
    return out;
  };
  sounds.hitSFX = clips({"SubmarineHit1", "SubmarineHit2"});
  sounds.hitEnemySFX = clips({"SubmarineRam1", "SubmarineRam2"});
  sounds.explosionSFX = clips({"SubmarineExplosion1", "SubmarineExplosion2"});
  sounds.deathSFX = engine::AudioClip::Load("SubmarineDeath");
  sounds.menuBackgroundSFX = engine::AudioClip::Load("SubmarineMenuMusic");
  sounds.backgroundSFX = engine::AudioClip::Load("SubmarineMusic");
  GameObject& music = GameObject::Create("Music", &obj.transform());
  auto& musicSource = music.AddComponent<engine::AudioSource>();
  // The chase's music runs from the scene's start.
  musicSource.setClip(sounds.backgroundSFX);
  musicSource.loop = true;
  musicSource.playOnAwake = true;
  sounds.backgroundAudioSource = musicSource.handle<engine::AudioSource>();
}

}  // namespace

// GameObject::Create is given no scene, so the scope ties the new objects to this one and has to
// live until the last of them is made.
void SubmarineScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  BuildSounds();
  GameObject& managers = GameObject::Create("GameManager");
  auto& manager = managers.AddComponent<GameManager>();
  auto& race = managers.AddComponent<RaceManager>();
  auto& effects = managers.AddComponent<FxManager>();
  auto& bots = managers.AddComponent<BotManager>();
  auto& ui = GameObject::Create("UIManager").AddComponent<UIManager>();
  BuildSeabed();
  Shooter* gun = nullptr;
  Player& player = BuildPlayer(gun);
  Player& enemy = BuildEnemy();
  PlayerHelper& helper = BuildHelper(player, enemy);
  manager.player = player.handle<Player>();
  manager.bot = enemy.handle<Player>();
  // The human comes first, then the enemy.
  race.players = {player.handle<Player>(), enemy.handle<Player>()};
  // The effects ride with the player's camera.
  Transform* camera = player.transform().Find("CameraHolder/SubmarineCamera");
  const Color streak = Color::FromRGBA8(200, 240, 255);
  effects.speedFx = Effect("SpeedFx", camera, streak, 0.6f, {0, 0, 2}).handle<GameObject>();
  effects.wrapFx = Effect("WrapFx", camera, streak, 1.0f, {0, 0, 3}).handle<GameObject>();
  effects.levelCompleteFx =
      Effect("LevelCompleteFx", camera, Color::FromRGBA8(255, 211, 0), 1.2f, {0, 0.5f, 3})
          .handle<GameObject>();
  // The gun is never null here, as BuildPlayer sets it before it returns.
  manager.shooter = gun->handle<Shooter>();
  bots.botsList.push_back(
      enemy.gameObject().GetComponent<BotController>()->handle<BotController>());
  // The screens come last because their buttons and labels take handles to the gun, the helper and
  // the managers.
  BuildScreens(ui, *gun, helper, bots);
}

}  // namespace Dunetrail
