/*
 * Assembles the Brawl arena in code: Build creates the managers first, then gives them handles to
 * the pool, map, light, spawner, bots and cameras it makes afterwards. Some templates are built at
 * once, others are kept in lambdas that the spawner, the police zones and the boats hold for
 * later. The underwater map and the game camera are left inactive, so the arena can stand ready
 * behind the home screen and be shown through the GameManager's handles. Contacts are sorted by
 * four layers, whose rules are set before the arena has a collider.
 */
#include "src/modes/arena/brawl/ArenaBuilder.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/brawl/Boat.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/Bullet.h"
#include "src/modes/arena/brawl/CameraController.h"
#include "src/modes/arena/brawl/EnvironmentSwitch.h"
#include "src/modes/arena/brawl/FXObjectPooler.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/HumanSpawner.h"
#include "src/modes/arena/brawl/LookAtCamera.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/NPC.h"
#include "src/modes/arena/brawl/PanicUI.h"
#include "src/modes/arena/brawl/PlayerController.h"
#include "src/modes/arena/brawl/PointGenerator.h"
#include "src/modes/arena/brawl/RandomWaterColor.h"
#include "src/modes/arena/brawl/Rotator.h"
#include "src/modes/arena/brawl/RoundTimer.h"
#include "src/modes/arena/brawl/StartFiring.h"
#include "src/modes/arena/brawl/screens/BotScore.h"
#include "src/modes/arena/brawl/screens/GameUI.h"
#include "src/modes/arena/brawl/screens/KillCount.h"
#include "src/modes/arena/brawl/screens/Leaderboard.h"
#include "src/modes/arena/brawl/screens/LeaderboardEntry.h"
#include "src/modes/arena/brawl/screens/LeaderboardUI.h"
#include "src/modes/arena/shared/BackNForth.h"
#include "src/modes/arena/shared/FastSwimAnim.h"
#include "src/modes/arena/shared/Panic.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/keys/CollectableKey.h"

namespace Tidebrawl {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The radius of the bots' start ring (the walls stand at 97).
constexpr float kBotRingRadius = 80.0f;
constexpr int kSecondBoardRows = 5;

// The scale is set on the object itself, so children parented under it are stretched too: a child
// at local y 0.75 under a model scaled 1.6 in y sits 1.2 above it. Only a MeshView is added; a
// caller that wants contacts adds the collider.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

void KinematicBody(GameObject& obj) {
  auto& rb = obj.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
}

// The looks and pace of one kind of prey. The scale goes to the visible model alone, and marker
// decides whether MakePrey builds the fright pictures.
struct PreyKind {
  NPC::VictimType type;
  const char* shape;
  Color color;
  Vector3 scale;
  float speed;
  bool marker;
};

// The row carries the type again, and MakePrey uses that one rather than the number it was given.
// A value without a case comes back as Fish, so the later checks on the type see a listed kind.
PreyKind KindOf(int victimType) {
  using T = NPC::VictimType;
  switch (static_cast<T>(victimType)) {
    case T::Surfer:
      return {T::Surfer, "Box", Color::FromRGBA8(250, 190, 60, 255), {1.2f, 0.3f, 3}, 6, true};
    case T::Swimmer_Male:
      return {T::Swimmer_Male,    "Cylinder", Color::FromRGBA8(240, 170, 140, 255),
              {0.9f, 1.2f, 0.9f}, 3,          true};
    case T::Swimmer_Female:
      return {T::Swimmer_Female,  "Cylinder", Color::FromRGBA8(250, 130, 170, 255),
              {0.8f, 1.1f, 0.8f}, 3,          true};
    case T::Idle:
      return {T::Idle, "Sphere", Color::FromRGBA8(200, 120, 240, 255), {1.3f, 1.3f, 1.3f},
              0,       false};
    case T::Brindle:
      return {T::Brindle,         "Fish", Color::FromRGBA8(190, 150, 90, 255),
              {2.5f, 2.5f, 2.5f}, 3,      false};
    case T::Police:
      return {T::Police, "Box", Color::FromRGBA8(60, 90, 230, 255), {1, 1.4f, 1}, 4, false};
    default:
      return {T::Fish, "Fish", Color::FromRGBA8(255, 140, 40, 255), {2, 2, 2}, 4, false};
  }
}

// The prey templates the spawner draws from (fish are the most common).
const int kPreyMix[] = {6, 6, 6, 6, 0, 1, 2, 3, 4, 5};

// The beach along the east wall: a strip of sand where swimmers walk up and down by the water and
// run off in a fright when the player's creature comes close.
void MakeWalkingSwimmers(Transform* parent) {
  constexpr float kBeachX = 88.0f, kLeg = 24.0f;
  GameObject& beach = GameObject::Create("Beach", parent);
  // A sandbank lying on the floor (a marking, painted over the water's tiles).
  Mesh("Sand", &beach.transform(), "Disc", Color::FromRGBA8(226, 206, 150, 255), {24, 1, 230},
       {kBeachX + 4, -0.95f, 0});
  // Each walker goes from its start to 24 lower in z, so the stretches are -55 to -79, -10 to -34,
  // 35 to 11 and 80 to 56. They lie 21 apart, which keeps the walkers from meeting on their legs.
  const float starts[] = {-55, -10, 35, 80};
  const Color colours[] = {
      Color::FromRGBA8(240, 170, 140, 255), Color::FromRGBA8(250, 130, 170, 255),
      Color::FromRGBA8(120, 200, 240, 255), Color::FromRGBA8(250, 210, 90, 255)};
  for (int i = 0; i < 4; ++i) {
    const Vector3 a{kBeachX - (i % 2 ? 4.0f : 0.0f), 0, starts[i]};
    GameObject& walker = GameObject::Create("WalkingSwimmer", &beach.transform());
    walker.transform().setPosition(a);
    walker.transform().setEulerAngles({0, 180, 0});  // facing its first leg (along -z)
    KinematicBody(walker);
    walker.AddComponent<Reefgulp::BackNForth>().pointB = a - Vector3(0, 0, kLeg);
    // The model's face shows where it looks: along the walk, and back over its shoulder in flight.
    GameObject& model = Mesh("Model", &walker.transform(), "Cylinder", colours[i],
                             {0.9f, 1.6f, 0.9f}, {0, 0.8f, 0});
    // The model's scale {0.9, 1.6, 0.9} multiplies into its children, so the head is flattened in
    // y to come out nearly round: 0.55 * 1.6 = 0.88 against 0.9 * 0.9 = 0.81. Its centre ends up
    // 0.8 + 0.75 * 1.6 = 2.0 above the walker.
    Mesh("Head", &model.transform(), "Sphere", Color::FromRGBA8(245, 200, 170, 255),
         {0.9f, 0.55f, 0.9f}, {0, 0.75f, 0});
    Mesh("Face", &model.transform(), "Box", Color::FromRGBA8(60, 40, 40, 255), {0.5f, 0.15f, 0.3f},
         {0, 0.8f, 0.45f});
    // Hung on the walker and not on the model, so it is neither stretched nor turned with the
    // model.
    GameObject& emo = Mesh("fearEmo", &walker.transform(), "Cone",
                           Color::FromRGBA8(255, 40, 40, 255), {0.6f, 1.0f, 0.6f}, {0, 3.4f, 0});
    emo.SetActive(false);
    // The touch volume meets the creatures only, like the police zones.
    GameObject& fear = GameObject::Create("Fear", &walker.transform());
    fear.setLayer(ArenaBuilder::kZoneLayer);
    fear.transform().setLocalPosition({0, 1, 0});
    auto& box = fear.AddComponent<engine::BoxCollider>();
    box.setSize({3, 3, 3});
    box.setIsTrigger(true);
    auto& scream = fear.AddComponent<engine::AudioSource>();
    scream.setClip("scream");
    scream.playOnAwake = true;
    scream.setEnabled(false);
    auto& panic = fear.AddComponent<Panic>();
    panic.child = model.handle<GameObject>();
    panic.fearEmo = emo.handle<GameObject>();
    panic.bound = BrawlTuning::kWallInset;
  }
}

}  // namespace

// After these calls hulls meet boats only, not even other hulls. Prey, boats and zones ignore
// their own kind and one another, but still meet the layers not named here. A missile sits on the
// zone layer, so it passes through boats, prey and police zones alike. The rules belong to the
// current physics world and not to one arena; a second Build sets the same ones again.
void ArenaBuilder::SetUpLayers() {
  auto& world = engine::PhysicsWorld::Current();
  world.SetLayerName(kPreyLayer, "ArenaPrey");
  world.SetLayerName(kHullLayer, "ArenaHull");
  world.SetLayerName(kBoatLayer, "ArenaBoat");
  world.SetLayerName(kZoneLayer, "ArenaZone");
  world.IgnoreLayerCollision(kPreyLayer, kPreyLayer);
  world.IgnoreLayerCollision(kPreyLayer, kBoatLayer);
  world.IgnoreLayerCollision(kPreyLayer, kZoneLayer);
  for (int layer = 0; layer < 32; ++layer)
    if (layer != kBoatLayer) world.IgnoreLayerCollision(kHullLayer, layer);
  world.IgnoreLayerCollision(kBoatLayer, kBoatLayer);
  world.IgnoreLayerCollision(kBoatLayer, kZoneLayer);
  world.IgnoreLayerCollision(kZoneLayer, kZoneLayer);
}

// Root and model are kept apart so that the root stays unscaled: the touch radius of 1.2 is then
// the same for a swimmer and for a fish shape drawn at 2.5. The surfer and both swimmers get the
// fright marker and FastSwimAnim, while Brindle alone gets the Animator handle on its NPC. The
// prey is left at its parent's origin, and the caller moves it, as the boat's swimmer lambda does.
GameObject& ArenaBuilder::MakePrey(int victimType, Transform* parent) {
  const PreyKind kind = KindOf(victimType);
  GameObject& prey = GameObject::Create("NPC", parent);
  prey.setTag("NPC");
  prey.setLayer(kPreyLayer);
  GameObject& model =
      Mesh("Model", &prey.transform(), kind.shape, kind.color, kind.scale, {0, 0.5f, 0});
  auto& anim = model.AddComponent<engine::Animator>();
  anim.SetBool("Move", true);
  auto& c = prey.AddComponent<engine::SphereCollider>();
  c.setRadius(1.2f);
  c.setIsTrigger(true);
  KinematicBody(prey);
  // Stays empty for a kind without a marker and is stored in npc.PanicUI as it is, so code using
  // that field must expect an empty handle.
  engine::Handle<GameObject> marker;
  if (kind.marker) {
    // Three pictures of fright; the marker shows one, facing the camera.
    GameObject& m = GameObject::Create("PanicUI", &prey.transform());
    m.transform().setLocalPosition({0, 2, 0});
    m.SetActive(false);  // hidden until the prey is scared: the picture is drawn then
    auto& panic = m.AddComponent<PanicUI>();
    panic.image1 = Mesh("Image1", &m.transform(), "Cone", Color::FromRGBA8(255, 40, 40, 255),
                        {0.5f, 0.8f, 0.5f})
                       .handle<GameObject>();
    panic.image2 = Mesh("Image2", &m.transform(), "Sphere", Color::FromRGBA8(255, 220, 40, 255),
                        {0.6f, 0.6f, 0.6f})
                       .handle<GameObject>();
    panic.image3 = Mesh("Image3", &m.transform(), "Cube", Color::FromRGBA8(255, 140, 30, 255),
                        {0.5f, 0.5f, 0.5f})
                       .handle<GameObject>();
    m.AddComponent<LookAtCamera>();
    marker = m.handle<GameObject>();
  }
  auto& npc = prey.AddComponent<NPC>();
  npc.type = kind.type;
  npc.normalSpeed = kind.speed;
  npc.PanicUI = marker;
  if (kind.type == NPC::VictimType::Brindle) npc.anim = anim.handle<engine::Animator>();
  if (kind.type == NPC::VictimType::Surfer || kind.type == NPC::VictimType::Swimmer_Male ||
      kind.type == NPC::VictimType::Swimmer_Female) {
    auto& fast = prey.AddComponent<FastSwimAnim>();
    fast.anim = anim.handle<engine::Animator>();
    npc.fastSwimAnim = fast.handle<FastSwimAnim>();
  }
  return prey;
}

// The root carries the tag, the rigid body and the script, but the collider sits on the child
// Body, so the layer has to be set on both. Each call builds a new missile with no parent, and the
// caller has to place it.
GameObject& ArenaBuilder::MakeMissile() {
  GameObject& missile = GameObject::Create("Missile");
  missile.setTag("Missile");
  missile.setLayer(kZoneLayer);
  KinematicBody(missile);
  GameObject& body = Mesh("Body", &missile.transform(), "Cone",
                          Color::FromRGBA8(230, 230, 230, 255), {0.6f, 0.6f, 1.6f});
  body.setLayer(kZoneLayer);
  auto& c = body.AddComponent<engine::SphereCollider>();
  c.setRadius(0.6f);
  c.setIsTrigger(true);
  GameObject& blast = Mesh("BlastFX", &missile.transform(), "Sphere",
                           Color::FromRGBA8(255, 150, 30, 255), {4, 4, 4});
  blast.SetActive(false);
  auto& bullet = missile.AddComponent<Bullet>();
  bullet.BlastFX = blast.handle<GameObject>();
  return missile;
}

// The three functions stored on the boat run when it sinks, after it has been switched off. They
// therefore put their objects under the boat's parent or the NPC container, not under the boat.
// The parent is captured as a bare pointer and must outlive the boat.
GameObject& ArenaBuilder::MakeBoat(bool small, Transform* parent) {
  GameObject& boat = GameObject::Create(small ? "SmallBoat" : "PoliceBoat", parent);
  boat.setTag("Boat");
  boat.setLayer(kBoatLayer);
  const Vector3 size = small ? Vector3{3, 2, 7} : Vector3{4, 2.5f, 9};
  Mesh("Hull", &boat.transform(), "Box",
       small ? Color::FromRGBA8(235, 235, 225, 255) : Color::FromRGBA8(40, 60, 150, 255), size,
       {0, 0.8f, 0});
  // The collider is one unit wider and longer than the hull drawn: 4 x 3 x 8 for the small boat, 5
  // x 3 x 10 for the police boat.
  boat.AddComponent<engine::BoxCollider>().setSize({size.x + 1, 3, size.z + 1});
  KinematicBody(boat);
  GameObject& splash = Mesh("SplashFX", &boat.transform(), "Sphere",
                            Color::FromRGBA8(220, 240, 255, 255), {5, 1, 5});
  splash.SetActive(false);
  auto& b = boat.AddComponent<Boat>();
  b.boatType = small ? Boat::BoatType::smallBoat : Boat::BoatType::PoliceBoat;
  b.splashFX = splash.handle<GameObject>();
  Transform* holder = parent;
  b.wreck = [holder, small](const Vector3& at) -> GameObject& {
    GameObject& w = Mesh(small ? "WreckedSmallBoat" : "WreckedPoliceBoat", holder, "Box",
                         Color::FromRGBA8(90, 70, 50, 255), {3, 0.6f, 6});
    w.transform().setPosition(at);
    return w;
  };
  b.dropSplashFX = [holder](const Vector3& at) -> GameObject& {
    GameObject& s =
        Mesh("DropSplash", holder, "Sphere", Color::FromRGBA8(220, 240, 255, 255), {3, 0.5f, 3});
    s.transform().setPosition(at);
    return s;
  };
  b.swimmer = [](const Vector3& at) -> GameObject& {
    // Found by name at the moment of sinking, so the name must match the one Build gives the
    // container. Without a container the swimmer is made with no parent.
    GameObject* container = GameObject::Find("NPCContainer");
    GameObject& s = MakePrey(static_cast<int>(NPC::VictimType::Swimmer_Male),
                             container ? &container->transform() : nullptr);
    s.transform().setPosition(at);
    if (auto* npc = s.GetComponent<NPC>()) npc->UpdateSMR(true);
    return s;
  };
  return boat;
}

// The ring is scaled to 6, twice the touch radius of 3, so the marking shows the reach; change
// both together. Only the spinner child turns, while the trigger and the ring stay still. The
// caller moves the key to its place.
GameObject& ArenaBuilder::MakeKey(Transform* parent) {
  GameObject& key = GameObject::Create("CollectableKey", parent);
  // Like the police zones, the key meets the creatures only (not the prey, boats or missiles).
  key.setLayer(kZoneLayer);
  auto& c = key.AddComponent<engine::SphereCollider>();
  c.setRadius(3);
  c.setIsTrigger(true);
  key.AddComponent<CollectableKey>();
  const Color gold = Color::FromRGBA8(250, 200, 40, 255);
  Mesh("Ring", &key.transform(), "Annulus", Color::FromRGBA8(255, 235, 150, 255), {6, 1, 6},
       {0, -0.9f, 0});
  // The spinner's forward axis points up, so the key lies flat and turns in the camera's view.
  GameObject& spinner = GameObject::Create("Spinner", &key.transform());
  spinner.transform().setLocalPosition({0, 1, 0});
  spinner.transform().setLocalEulerAngles({-90, 0, 0});
  spinner.AddComponent<Rotator>();
  Transform* s = &spinner.transform();
  Mesh("Bow", s, "Sphere", gold, {1.7f, 1.7f, 0.5f}, {0, 1.3f, 0});
  // A little thicker than the bow around it (0.6 against 0.5), so the dark spot shows on both
  // faces.
  Mesh("Hole", s, "Sphere", Color::FromRGBA8(120, 80, 10, 255), {0.7f, 0.7f, 0.6f}, {0, 1.3f, 0});
  Mesh("Shaft", s, "Box", gold, {0.45f, 2.8f, 0.4f}, {0, -0.8f, 0});
  Mesh("Tooth1", s, "Box", gold, {0.9f, 0.35f, 0.4f}, {0.6f, -1.9f, 0});
  Mesh("Tooth2", s, "Box", gold, {0.7f, 0.35f, 0.4f}, {0.5f, -1.3f, 0});
  return key;
}

// Each box is centred half its thickness beyond the inset, which puts the inner face on the inset:
// at 97 the north wall has its centre at z 102 and spans 97 to 107. The length of 240 runs past
// the corners, so the boxes overlap there and leave no gap. As triggers they do not hold anything
// back; whoever enters must react, as Boat does on the tag Wall.
void ArenaBuilder::MakeWalls(Transform* parent) {
  const float inset = BrawlTuning::kWallInset, thick = 10, len = 240;
  struct W {
    const char* name;
    Vector3 at;
    Vector3 size;
  };
  const W walls[] = {{"WallNorth", {0, 0, inset + thick / 2}, {len, 20, thick}},
                     {"WallSouth", {0, 0, -inset - thick / 2}, {len, 20, thick}},
                     {"WallEast", {inset + thick / 2, 0, 0}, {thick, 20, len}},
                     {"WallWest", {-inset - thick / 2, 0, 0}, {thick, 20, len}}};
  for (const W& w : walls) {
    GameObject& wall = GameObject::Create(w.name, parent);
    wall.setTag("Wall");
    wall.transform().setPosition(w.at);
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.setSize(w.size);
    box.setIsTrigger(true);
  }
}

void ArenaBuilder::MakeZone(Transform* parent, float x, float z) {
  GameObject& zone = GameObject::Create("PoliceZone", parent);
  zone.setLayer(kZoneLayer);
  zone.transform().setPosition({x, 0, z});
  auto& c = zone.AddComponent<engine::SphereCollider>();
  c.setRadius(14);
  c.setIsTrigger(true);
  KinematicBody(zone);
  GameObject& police = Mesh("Police", &zone.transform(), "Box", Color::FromRGBA8(30, 40, 120, 255),
                            {1.5f, 3, 1.5f}, {0, 1.5f, 0});
  // The scale of the police figure {1.5, 3, 1.5} applies to this point too: local {0, 0.3, 1} lies
  // 0.9 above and 1.5 in front of the figure's centre, so 2.4 above the zone.
  GameObject& muzzle = GameObject::Create("BulletPoint", &police.transform());
  muzzle.transform().setLocalPosition({0, 0.3f, 1});
  Mesh("Ring", &zone.transform(), "Zone", Color::FromRGBA8(60, 80, 170, 255), {28, 0.05f, 28});
  auto& firing = zone.AddComponent<StartFiring>();
  firing.Police = police.handle<GameObject>();
  firing.BulletPoint = muzzle.handle<GameObject>();
  firing.missile = []() -> GameObject& { return MakeMissile(); };
}

// The object passed in must already carry a GameManager, because the pointer is used unchecked.
// The two home objects are optional, and their handles are not set when the scene has none. The
// game camera is switched off at the end, so the UI camera keeps the screen until the match
// begins.
void ArenaBuilder::MakeCameras(engine::Scene& scene, GameObject& managerObject) {
  auto& manager = *managerObject.GetComponent<Tidebrawl::GameManager>();
  if (GameObject* ui = scene.Find("Main Camera")) manager.uiCamera = ui->handle<GameObject>();
  if (GameObject* holder = scene.Find("productHolder"))
    manager.productHolder = holder->handle<GameObject>();
  GameObject& cam = scene.CreateGameObject("GameCamera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.depth = -1;
  camera.fieldOfView = 50;
  camera.backgroundColor = Color::FromRGBA8(5, 30, 55, 255);
  cam.transform().setPosition({0, 55, -38});
  auto& controller = cam.AddComponent<Tidebrawl::CameraController>();
  GameObject& dash = Mesh("CameraDashFX", &cam.transform(), "Streaks",
                          Color::FromRGBA8(200, 240, 255, 255), {0.3f, 0.3f, 0.3f}, {0, -0.6f, 2});
  dash.SetActive(false);
  controller.cameraDashFX = dash.handle<GameObject>();
  cam.SetActive(false);
  manager.gameCamera = cam.handle<GameObject>();
  manager.cameraController = controller.handle<Tidebrawl::CameraController>();
}

void ArenaBuilder::MakeSecondBoard(Transform* parent, GameManager& manager) {
  // The live board (panel 103) shows the ranking and the pool's crown shows the leader, so this
  // board's two row sets stay out of sight; the creatures carry no crown of their own.
  GameObject& board = GameObject::Create("Leaderboard", parent);
  // Switched off before its components are added, so they do not run with no creatures to list.
  // The callback below fills the list first and then switches the board on.
  board.SetActive(false);
  auto& leaderboard = board.AddComponent<Leaderboard>();
  board.AddComponent<BotScore>();
  board.AddComponent<GameUI>();
  auto& kills = board.AddComponent<KillCount>();
  engine::Text& killText =
      ShellUi::Label("botKillText", &board.transform(), {0, 0}, {100, 50}, "", 32);
  killText.gameObject().SetActive(false);
  kills.botKillText = killText.handle<engine::Text>();
  // The order of the names matters: the first set finds leaderboardUI empty and goes there, the
  // second finds it filled and goes to leaderboardUITimeOver. A third name would replace the
  // second.
  for (const char* name : {"LeaderboardUI", "LeaderboardUITimeOver"}) {
    GameObject& set = ShellUi::Rect(name, &board.transform(), {0, 0}, {420, 330});
    auto& rows = set.AddComponent<LeaderboardUI>();
    for (int i = 0; i < kSecondBoardRows; ++i) {
      GameObject& row = LeaderboardEntry::Build(&set.transform(), i);
      auto* entry = row.GetComponent<LeaderboardEntry>();
      entry->SetPlayerIndex(i);
      row.SetActive(false);
      rows.leaderboardList.push_back(entry->handle<LeaderboardEntry>());
    }
    (leaderboard.leaderboardUI ? leaderboard.leaderboardUITimeOver : leaderboard.leaderboardUI) =
        rows.handle<LeaderboardUI>();
  }
  // The round's creatures are made by the match start: the board lists them and starts then.
  manager.onPlayerCreated.push_back(
      [board = board.handle<GameObject>(), self = manager.handle<GameManager>()] {
        // The callback outlives this function, so it holds handles: once the board or the manager
        // is destroyed, it returns without doing anything.
        auto* b = board.get();
        auto* m = self.get();
        if (!b || !m) return;
        auto* list = b->GetComponent<Leaderboard>();
        if (!list) return;
        // Cleared first so that a repeated call does not list creatures twice. Bots come first and
        // the player last; a missing bot manager or player is left out.
        list->PlayersList.clear();
        if (m->botManager)
          for (PlayerController* bot : m->botManager->Bots())
            list->PlayersList.push_back(bot->handle<PlayerController>());
        if (PlayerController* player = m->player())
          list->PlayersList.push_back(player->handle<PlayerController>());
        b->SetActive(true);
      });
}

void ArenaBuilder::MakeEnvironments(GameObject& map) {
  // Three decorations of the arena's rim; one of them is shown for a match.
  GameObject& holder = GameObject::Create("Environments", &map.transform());
  auto& environments = holder.AddComponent<EnvironmentSwitch>();
  // Spreads the pieces evenly over a circle at floor height and hands each its index: with count
  // 12 and radius 108, piece 3 is a quarter turn round, at {0, -1, 108}. The radii used, 104 to
  // 108, lie beyond the walls' inner faces, outside the playing field.
  auto ring = [&holder](const std::string& name, int count, float radius,
                        const std::function<void(Transform*, Vector3, int)>& piece) {
    GameObject& set = GameObject::Create(name, &holder.transform());
    for (int i = 0; i < count; ++i) {
      const float a =
          static_cast<float>(i) / static_cast<float>(count) * 2 * std::numbers::pi_v<float>;
      piece(&set.transform(), {std::cos(a) * radius, -1, std::sin(a) * radius}, i);
    }
    return set.handle<GameObject>();
  };
  environments.environments.push_back(ring("Rocks", 12, 108, [](Transform* p, Vector3 at, int) {
    Mesh("Rock", p, "Sphere", Color::FromRGBA8(60, 80, 90, 255), {9, 4, 9}, at);
  }));
  environments.environments.push_back(ring("Kelp", 18, 104, [](Transform* p, Vector3 at, int i) {
    // Green takes 130, 140 or 150 from i % 3 and height 10, 12, 14 or 16 from i % 4, so the same
    // pair returns after 12 pieces.
    Mesh("Kelp", p, "Cone", Color::FromRGBA8(40, 130 + 10 * (i % 3), 60, 255),
         {2.5f, 10.0f + 2.0f * static_cast<float>(i % 4), 2.5f}, at);
  }));
  environments.environments.push_back(ring("Coral", 16, 106, [](Transform* p, Vector3 at, int i) {
    const Color colours[] = {Color::FromRGBA8(240, 110, 120, 255),
                             Color::FromRGBA8(250, 170, 60, 255),
                             Color::FromRGBA8(170, 90, 220, 255)};
    // Shape follows i % 2 and colour i % 3, so the look repeats every six pieces.
    Mesh("Coral", p, i % 2 ? "Sphere" : "Cone", colours[i % 3], {5, 4, 5}, at);
  }));
}

// The order matters in places: MapManager must exist before it is given the water colour, and the
// GameManager before MakeCameras reads it from its object. The NPC container and the game camera
// are made through the scene and are not children of the returned root, so taking down the arena
// means dealing with them separately.
GameObject& ArenaBuilder::Build(engine::Scene& scene, const ArenaSetup& setup) {
  SetUpLayers();
  GameObject& root = scene.CreateGameObject("BrawlArena");
  Transform* r = &root.transform();

  GameObject& managerObject = GameObject::Create("GameManager", r);
  auto& manager = managerObject.AddComponent<Tidebrawl::GameManager>();
  managerObject.AddComponent<MapManager>();
  managerObject.AddComponent<PointGenerator>();
  manager.roundTimer = managerObject.AddComponent<RoundTimer>().handle<RoundTimer>();

  GameObject& poolObject = GameObject::Create("FXObjectPooler", r);
  auto& pool = poolObject.AddComponent<FXObjectPooler>();
  pool.BotFxList.resize(2);
  pool.BotFxList[0].amountToPool = setup.fxPoolSize;
  pool.BotFxList[0].objectToPool = [](Transform* p) -> GameObject& {
    return Mesh("RisingDeathFx", p, "Sphere", Color::FromRGBA8(255, 255, 255, 255), {2, 2, 2});
  };
  pool.BotFxList[1].amountToPool = setup.fxPoolSize;
  pool.BotFxList[1].objectToPool = [](Transform* p) -> GameObject& {
    // Two glowing rings over the place where a creature fell.
    GameObject& circle =
        Mesh("MagicCircleFx", p, "Annulus", Color::FromRGBA8(170, 60, 255, 255), {6, 1, 6});
    Mesh("Inner", &circle.transform(), "Annulus", Color::FromRGBA8(220, 150, 255, 255),
         {0.6f, 1, 0.6f});
    return circle;
  };

  GameObject& map = GameObject::Create("UnderWaterMap", r);
  // The water's floor in tiles (the renderer draws large single triangles poorly), with its
  // colour switcher.
  GameObject& water = GameObject::Create("Water", &map.transform());
  auto& waterColor = water.AddComponent<RandomWaterColor>();
  waterColor.mats = {Color::FromRGBA8(38, 116, 146, 255), Color::FromRGBA8(30, 96, 130, 255),
                     Color::FromRGBA8(34, 120, 118, 255), Color::FromRGBA8(52, 104, 150, 255)};
  if (auto* maps = managerObject.GetComponent<MapManager>())
    maps->waterColor = waterColor.handle<RandomWaterColor>();
  constexpr int kTiles = 8;
  // Eight tiles of 30 cover -120 to 120 on both axes: tile 0 has its centre at -120 + 30 * 0.5 =
  // -105, tile 7 at 105. The sum i + j alternates the two shades like a chessboard.
  constexpr float kTile = 240.0f / kTiles;
  for (int i = 0; i < kTiles; ++i)
    for (int j = 0; j < kTiles; ++j)
      Mesh("Floor", &water.transform(), "Plane",
           (i + j) % 2 ? Color::FromRGBA8(40, 120, 150, 255) : Color::FromRGBA8(36, 112, 142, 255),
           {kTile, 1, kTile},
           {-120 + kTile * (static_cast<float>(i) + 0.5f), -1,
            -120 + kTile * (static_cast<float>(j) + 0.5f)});
  MakeEnvironments(map);
  // Done before the boats, zones and walking swimmers are added under the map, so they are made in
  // a hidden branch and appear together with it.
  map.SetActive(false);
  manager.underWaterMap = map.handle<GameObject>();

  GameObject& lightObject = GameObject::Create("ArenaLight", r);
  // The object stands at the origin, so the point it looks at is also the direction of the light.
  lightObject.transform().LookAt({-0.3f, -1.0f, 0.5f});  // from above, a little from the side
  lightObject.AddComponent<engine::Light>();
  manager.directionalLight = lightObject.handle<GameObject>();

  GameObject& container = scene.CreateGameObject("NPCContainer");
  manager.NPCContainer = container.handle<GameObject>();
  GameObject& spawnerObject = GameObject::Create("HumanSpawner", r);
  auto& spawner = spawnerObject.AddComponent<HumanSpawner>();
  spawner.NPCContainer = container.handle<GameObject>();
  spawner.DesiredFishAmount = setup.preyCount;
  manager.humanSpawner = spawner.handle<HumanSpawner>();
  // The type is captured by value because the lambdas are called after the loop has ended. Repeats
  // in the list act as weights: four of the ten templates build value 6.
  for (int type : kPreyMix)
    spawner.templates.push_back([type](Transform* p) -> GameObject& { return MakePrey(type, p); });

  GameObject& bots = GameObject::Create("BotManager", r);
  auto& botManager = bots.AddComponent<BotManager>();
  // There is one slot here and one start position below for each bot. A count of 0 leaves both
  // lists empty and never reaches the division; a negative count would become a huge size in the
  // cast.
  botManager.botsList.resize(static_cast<std::size_t>(setup.botCount));
  // The bots start on a ring near the walls, half a step off the +z axis: away from the player's
  // creature, which starts at the centre and swims on along +z until the player steers.
  for (int i = 0; i < setup.botCount; ++i) {
    // With four bots the angles are 45, 135, 225 and 315 degrees, so the first starts at about
    // {56.6, 0, 56.6}. Sine gives x and cosine z, which measures the angle from +z.
    const float a = (static_cast<float>(i) + 0.5f) / static_cast<float>(setup.botCount) * 2 *
                    std::numbers::pi_v<float>;
    botManager.botsPosition.push_back(
        {std::sin(a) * kBotRingRadius, 0, std::cos(a) * kBotRingRadius});
  }
  manager.botManager = botManager.handle<BotManager>();

  MakeWalls(r);
  // Boats and police zones belong to the underwater map: out of the home screen's view until the
  // match shows the map.
  GameObject& boats = GameObject::Create("Boats", &map.transform());
  for (int i = 0; i < setup.smallBoats; ++i) {
    GameObject& b = MakeBoat(true, &boats.transform());
    // The boats start 40 apart in x on alternate sides: {-60, 0, 75}, then {-20, 0, -75}. The
    // quarter turn is needed because Boat moves a small boat along its forward axis, which then
    // lies along x. A police boat moves along its right axis and runs along x unturned.
    b.transform().setPosition({-60.0f + 40.0f * i, 0, i % 2 ? -75.0f : 75.0f});
    b.transform().setEulerAngles({0, 90, 0});
  }
  for (int i = 0; i < setup.policeBoats; ++i) {
    GameObject& b = MakeBoat(false, &boats.transform());
    b.transform().setPosition({0, 0, -40.0f + 80.0f * i});
  }
  // The zones take two opposite corners in turn, so a third would land on the first.
  for (int i = 0; i < setup.policeZones; ++i)
    MakeZone(&map.transform(), i % 2 ? 70.0f : -70.0f, i % 2 ? -70.0f : 70.0f);
  MakeWalkingSwimmers(&map.transform());

  MakeCameras(scene, managerObject);
  MakeSecondBoard(r, manager);
  return root;
}

}  // namespace Tidebrawl
