/*
 * Assembles the whole breach scene in code: the sea, the player, the camera, the HUD, the prey and
 * the sharks. Build is the entry point and runs the helpers in dependency order, joining the parts
 * through handles and callbacks, while some helpers are also handed to spawners to be called later
 * in the round. Play happens in the plane x = 0, with z along the bay and y as height, and the
 * camera watches from positive x. Trigger volumes work through their tags and through the layer
 * rules set in SetUpLayers.
 */
#include "src/modes/arena/breach/BreachBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/render/SpriteIcons.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/arena/breach/BotShark.h"
#include "src/modes/arena/breach/BotSpawner.h"
#include "src/modes/arena/breach/CameraController.h"
#include "src/modes/arena/breach/CameraFollowZ.h"
#include "src/modes/arena/breach/CameraShake.h"
#include "src/modes/arena/breach/ChaseZone.h"
#include "src/modes/arena/breach/DistanceCompare.h"
#include "src/modes/arena/breach/EatFA.h"
#include "src/modes/arena/breach/FakeMatchMaking.h"
#include "src/modes/arena/breach/FollowPlayerFA.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/HealthPickUp.h"
#include "src/modes/arena/breach/LeaderBoardInGame.h"
#include "src/modes/arena/breach/Player.h"
#include "src/modes/arena/breach/PlayerCollision.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/Shark.h"
#include "src/modes/arena/breach/SharkMoveFA.h"
#include "src/modes/arena/breach/SoundManagerFA.h"
#include "src/modes/arena/breach/SpawnManager.h"
#include "src/modes/arena/breach/Spawner.h"
#include "src/modes/arena/breach/TimeCounter.h"
#include "src/modes/arena/breach/WpPatrol.h"
#include "src/modes/arena/breach/botBehaveFish.h"
#include "src/modes/arena/breach/screens/FA_EvolveBar.h"
#include "src/modes/arena/breach/screens/FloatingJoystick.h"
#include "src/modes/arena/breach/screens/GameUI.h"
#include "src/modes/arena/breach/screens/KillFeed.h"
#include "src/modes/arena/breach/screens/LeaderboardEntry.h"
#include "src/modes/arena/breach/screens/PlayerProgressUI.h"
#include "src/modes/arena/breach/screens/PlayerUI.h"
#include "src/modes/arena/breach/survival/FollowPlayer.h"
#include "src/modes/arena/breach/wanderers/MovementController.h"
#include "src/modes/arena/breach/wanderers/NPC.h"
#include "src/modes/arena/breach/wanderers/WaterBob.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/keys/CollectableKey.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Reefgulp {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The scale goes on the object that carries the mesh, so children of that object would inherit it.
// Creatures therefore have an unscaled root for colliders and scripts, with the scaled mesh as a
// child.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// The radius is in the object's local units. The callers put it on unscaled objects, so the
// numbers there read as world units.
void Trigger(GameObject& obj, float radius) {
  auto& c = obj.AddComponent<engine::SphereCollider>();
  c.setRadius(radius);
  c.setIsTrigger(true);
}

// For objects that scripts or a parent move: physics neither pushes them nor pulls them down.
void Kinematic(GameObject& obj) {
  auto& rb = obj.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
}

}  // namespace

// Builds both parts of the electric shock switched off and hands them back through the two
// handles, for the owner to show. The skeleton hangs under the visual and so follows its turns,
// while the sparks hang under the shark itself.
void BreachBuilder::MakeShockLook(GameObject& shark, GameObject& visual,
                                  engine::Handle<GameObject>& skeleton,
                                  engine::Handle<GameObject>& sparks) {
  GameObject& bones = Mesh("Skeleton", &visual.transform(), "Shark",
                           Color::FromRGBA8(190, 240, 255, 200), {3, 3, 3});
  bones.SetActive(false);
  skeleton = bones.handle<GameObject>();
  GameObject& spark = GameObject::Create("ElectricFX", &shark.transform());
  for (int i = 0; i < 6; ++i) {
    // 1.047 radians is 60 degrees, so six sparks close a ring of radius 2.6 in the y-z plane,
    // which faces the side camera. Spark 1 lands at y 2.25, z 1.3, and the factor 57.3 turns its
    // angle back into degrees for the rotation.
    const float a = static_cast<float>(i) * 1.047f;
    Mesh("Spark", &spark.transform(), "Box", Color::FromRGBA8(255, 240, 90, 255),
         {0.2f, 1.6f, 0.2f}, {0, 2.6f * std::sin(a), 2.6f * std::cos(a)})
        .transform()
        .setLocalEulerAngles({a * 57.3f, 0, 0});
  }
  spark.SetActive(false);
  sparks = spark.handle<GameObject>();
}

namespace {

// The player's forms: a bigger, stronger creature each time.
struct FormLook {
  const char* shape;
  Color color;
  float size;
};
// The order is the order of evolution, and MakePlayer walks exactly six entries, so a form added
// here needs that loop changed as well. The size is multiplied by 2.2 for the mesh: 2.2 for the
// first form, 4.62 for the last.
const FormLook kForms[] = {
    {"Shark", Color::FromRGBA8(150, 160, 175, 255), 1.0f},
    {"Hammerhead", Color::FromRGBA8(120, 150, 190, 255), 1.2f},
    {"FlatShark", Color::FromRGBA8(90, 170, 160, 255), 1.4f},
    {"Orca", Color::FromRGBA8(40, 45, 60, 255), 1.6f},
    {"Mosasaur", Color::FromRGBA8(70, 120, 70, 255), 1.8f},
    {"Whale", Color::FromRGBA8(60, 80, 150, 255), 2.1f},
};

const Color kFishColours[] = {
    Color::FromRGBA8(255, 140, 40, 255), Color::FromRGBA8(250, 220, 60, 255),
    Color::FromRGBA8(90, 200, 255, 255), Color::FromRGBA8(240, 100, 160, 255)};

// Needs a manager object that already carries GameManagerFA, because the component is used at the
// end without a check. The root stays unscaled and holds the body trigger and the scripts, and the
// forms sit under Visual, so the controller can turn the look apart from the root.
GameObject& MakePlayer(GameObject& managerObj, TimeCounter& clock) {
  GameObject& player = GameObject::Create("Player");
  player.setTag("Player");
  player.transform().setPosition({0, -5, -20});
  Kinematic(player);
  Trigger(player, 2.2f);
  GameObject::Create("Effects", &player.transform());
  GameObject& visual = GameObject::Create("Visual", &player.transform());
  auto& controller = player.AddComponent<PlayerControllerFA>();
  controller.visual = visual.transform().handle<Transform>();
  controller.timeCounter = clock.handle<TimeCounter>();
  for (int i = 0; i < 6; ++i) {
    const FormLook& look = kForms[i];
    GameObject& form = Mesh("Form" + std::to_string(i), &visual.transform(), look.shape, look.color,
                            {look.size * 2.2f, look.size * 2.2f, look.size * 2.2f});
    form.AddComponent<engine::Animator>();
    auto& shark = form.AddComponent<Shark>();
    // The bite point moves forward with the form's size: 2.0 ahead for the first form, 4.2 for the
    // last.
    shark.eatColliderPos = {0, 0, 2.0f * look.size};
    // Only the first form starts visible. The others exist from the start and wait in the
    // controller's list, whose index is the form number.
    form.SetActive(i == 0);
    controller.sharks.push_back(shark.handle<Shark>());
  }
  // The mouth, ahead of the shark: what swallows the golden fish.
  GameObject& mouth = GameObject::Create("Mouth", &player.transform());
  // A different tag from the root's "Player", so others can tell the mouth from the body. It
  // reaches 2.4 + 1.5 = 3.9 ahead, past the body's 2.2.
  mouth.setTag("PlayerShark");
  mouth.transform().setLocalPosition({0, 0, 2.4f});
  Trigger(mouth, 1.5f);
  Kinematic(mouth);
  BreachBuilder::MakeShockLook(player, visual, controller.skeleton, controller.electricFX);
  player.AddComponent<Player>();
  player.AddComponent<PlayerCollision>();
  player.AddComponent<PlayerInfo>();
  managerObj.GetComponent<GameManagerFA>()->player = controller.handle<PlayerControllerFA>();
  return player;
}

// Builds the scenery and the trigger volumes that steer the swimmers. The backdrop is a stack of
// thin plates, each set about half a unit nearer the camera than the one before: the deep at x
// -40, the shallows at -39.5, the sky at -39 and the rays at -38.5. Plates sharing the same depth
// would flicker against each other.
void BuildSea(Transform* parent) {
  GameObject& sea = GameObject::Create("Sea", parent);
  // The back of the sea, the sea floor and the surface with the sky above it.
  Mesh("Deep", &sea.transform(), "Box", Color::FromRGBA8(10, 60, 110, 255), {1, 140, 340},
       {-40, -35, 0});
  // The floor reaches out in front of the shark's lane, so that a shark at the bottom swims over
  // the sand rather than before it.
  Mesh("Floor", &sea.transform(), "Box", Color::FromRGBA8(200, 180, 120, 255), {47, 40, 340},
       {-15.5f, BreachBuilder::kSeaBottom - 23, 0});
  Mesh("Surface", &sea.transform(), "Box", Color::FromRGBA8(120, 200, 240, 255), {60, 0.6f, 340},
       {-10, BreachBuilder::kSeaTop + 3, 0});
  // Centred 23 above kSeaTop and 40 high, the sky begins at kSeaTop + 3, the height of the surface
  // plate, so no gap shows between them.
  Mesh("Sky", &sea.transform(), "Box", Color::FromRGBA8(170, 220, 250, 255), {1, 40, 340},
       {-39, BreachBuilder::kSeaTop + 23, 0});
  // Lighter water towards the surface, and the sun's rays slanting down through it.
  const struct {
    // Centre height and full height of each band. The first covers -1 to 13, the second 13 to 25
    // and the third 24 to 29, so the water brightens upwards without a gap.
    float y, height;
    Color colour;
  } bands[] = {{6, 14, Color::FromRGBA8(18, 85, 140, 255)},
               {19, 12, Color::FromRGBA8(30, 115, 170, 255)},
               {26.5f, 5, Color::FromRGBA8(55, 150, 200, 255)}};
  for (const auto& band : bands)
    Mesh("Shallows", &sea.transform(), "Box", band.colour, {1, band.height, 340},
         {-39.5f, band.y, 0});
  // Nine faint rays, 37.5 apart, run from z -150 to z 150.
  for (int i = 0; i < 9; ++i)
    Mesh("SunRay", &sea.transform(), "Box", Color::FromRGBA8(170, 220, 255, 28), {0.5f, 80, 4},
         {-38.5f, -4, -150 + 37.5f * static_cast<float>(i)})
        .transform()
        .setLocalEulerAngles({-14, 0, 0});
  // Rocks and corals along the floor.
  const Color corals[] = {Color::FromRGBA8(250, 110, 120, 255), Color::FromRGBA8(250, 170, 60, 255),
                          Color::FromRGBA8(190, 90, 210, 255)};
  for (int i = 0; i < 16; ++i) {
    // The i % 3 term breaks up the even spacing: the first rocks lie at -150, -123, -96 and -90.
    // Nothing here is random, so the rocks and corals are the same in each round, unlike the weeds
    // below.
    const float z = -150 + 20.0f * static_cast<float>(i) + 7.0f * static_cast<float>(i % 3);
    // The size cycles through 3, 4, 5 and 6.
    const float s = 3.0f + static_cast<float>((i * 5) % 4);
    Mesh("Rock", &sea.transform(), "Sphere", Color::FromRGBA8(110, 105, 100, 255),
         {s * 1.4f, s, s * 1.8f}, {-14, BreachBuilder::kSeaBottom - 1.5f, z});
    // Corals stand nearer the camera than the rocks, at x -10 against -14, and lean alternately to
    // either side.
    Mesh("Coral", &sea.transform(), "Cylinder", corals[i % 3], {1.2f, 3 + s, 1.2f},
         {-10, BreachBuilder::kSeaBottom + s / 2, z + 6})
        .transform()
        .setLocalEulerAngles({0, 0, (i % 2 ? 12.0f : -10.0f)});
  }
  auto& random = engine::Process::Current().random();
  for (int i = 0; i < 24; ++i) {
    // A step of 14 with a shift of up to 4 either way keeps neighbouring weeds at least 6 apart.
    const float z = -160 + i * 14.0f + random.Range(-4.0f, 4.0f);
    const float h = random.Range(4.0f, 14.0f);
    // The centre rises by half the height, so that tall and short weeds grow from the same level.
    Mesh("Weed", &sea.transform(), "Cone", Color::FromRGBA8(40, 140, 80, 255), {2, h, 2},
         {-20, BreachBuilder::kSeaBottom + h / 2 - 2, z});
  }
  // The spots under the surface where the shark leaps out of the water.
  for (float z : {-120.0f, -60.0f, 0.0f, 60.0f, 120.0f}) {
    GameObject& jump = GameObject::Create("Jump", &sea.transform());
    jump.setTag("Jump");
    jump.setLayer(BreachBuilder::kZoneLayer);
    // The box reaches from 2 below kSeaTop up to kSeaTop itself and 7 to either side along z, so
    // the spot at 60 covers 53 to 67.
    jump.transform().setPosition({0, BreachBuilder::kSeaTop - 1, z});
    auto& box = jump.AddComponent<engine::BoxCollider>();
    box.setSize({10, 2, 14});
    box.setIsTrigger(true);
    // Only a visible mark for the spot, raised to the surface; the trigger is the box on the
    // parent.
    Mesh("Ripple", &jump.transform(), "Disc", Color::FromRGBA8(200, 240, 255, 255), {8, 0.3f, 12},
         {0, 3.6f, 0});
  }
  // The top of the water: the shark breaks through it at a leap.
  GameObject& water = GameObject::Create("Water", &sea.transform());
  water.setLayer(BreachBuilder::kZoneLayer);
  water.setTag("Water");
  // Covers kSeaTop - 1 to kSeaTop + 3. It overlaps the top of the jump boxes, so a leaping shark
  // enters the water's top before it has left the jump spot.
  water.transform().setPosition({0, BreachBuilder::kSeaTop + 1, 0});
  auto& waterBox = water.AddComponent<engine::BoxCollider>();
  // The length covers the bay between both ends and 10 more beyond each of them.
  waterBox.setSize({20, 4, 2 * BreachBuilder::kSeaEnd + 20});
  waterBox.setIsTrigger(true);
  // Above the surface: no bubbles before the camera while the shark is out of the water.
  GameObject& air = GameObject::Create("DisableBubble", &sea.transform());
  // The tag comes from the controller's own constant, so the volume and the code that looks for it
  // can't drift apart.
  air.setTag(PlayerControllerFA::kNoBubbleTag);
  air.setLayer(BreachBuilder::kZoneLayer);
  // Covers kSeaTop + 1 to kSeaTop + 21, which overlaps the water volume by 2 and leaves no gap
  // between them during a leap.
  air.transform().setPosition({0, BreachBuilder::kSeaTop + 11, 0});
  auto& airBox = air.AddComponent<engine::BoxCollider>();
  airBox.setSize({20, 20, 2 * BreachBuilder::kSeaEnd + 20});
  airBox.setIsTrigger(true);
  // The far left end of the bay turns a shark cruising into it back.
  GameObject& end = GameObject::Create("Wall", &sea.transform());
  end.setLayer(BreachBuilder::kZoneLayer);
  end.setTag("Wall");
  // With a depth of 4, the wall reaches 1 unit into the bay, to -kSeaEnd + 1.
  end.transform().setPosition({0, -8, -BreachBuilder::kSeaEnd - 1});
  auto& endBox = end.AddComponent<engine::BoxCollider>();
  endBox.setSize({20, 100, 4});
  endBox.setIsTrigger(true);
  // The walls the fish and bots turn back at.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall = GameObject::Create("WallMaulfinS", &sea.transform());
    // This wall stays off kZoneLayer on purpose of its job: SetUpLayers cuts that layer off from
    // the prey, and the fish would then pass through without a contact.
    wall.setTag("WallMaulfinS");
    // The inner faces lie at z -151 and 151, since each wall is 6 deep.
    wall.transform().setPosition({0, -8, side * 154});
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.setSize({40, 100, 6});
    box.setIsTrigger(true);
  }
}

// Scatters the pick-ups under one holder. Its name "PickUps" matters, because MakeHeartPointer
// finds the hearts by looking it up. Places are drawn independently, so two pick-ups may overlap,
// and a count of zero or less makes none.
void MakePickUps(Transform* parent, const BreachBuilder::Setup& setup) {
  auto& random = engine::Process::Current().random();
  GameObject& holder = GameObject::Create("PickUps", parent);
  for (int i = 0; i < setup.birds; ++i) {
    GameObject& bird = BreachBuilder::MakeBird(&holder.transform());
    // Birds sit at the height of the jump spots' centre, just under the surface.
    bird.transform().setPosition({0, BreachBuilder::kSeaTop - 1, random.Range(-140.0f, 140.0f)});
  }
  for (int i = 0; i < setup.clocks; ++i) {
    GameObject& clock = BreachBuilder::MakeClock(&holder.transform());
    clock.transform().setPosition({0, random.Range(-35.0f, 20.0f), random.Range(-120.0f, 120.0f)});
  }
  for (int i = 0; i < setup.jellies; ++i) {
    GameObject& jelly = BreachBuilder::MakeJelly(&holder.transform());
    jelly.transform().setPosition({0, random.Range(-35.0f, 20.0f), random.Range(-130.0f, 130.0f)});
  }
  // The hearts lie at the far ends of the deep, worth the swim for a bitten shark.
  const Vector3 hearts[] = {{0, -30, -100}, {0, -30, 100}};
  // There are two places for hearts, so a larger count is cut to 2 and never reads past the array.
  for (int i = 0; i < std::min(setup.healthPickUps, 2); ++i)
    BreachBuilder::MakeHealthPickUp(&holder.transform()).transform().setPosition(hearts[i]);
}

// A pointer beside the shark towards the nearest heart in reach.
void MakeHeartPointer(GameObject& player) {
  // The holder rides 3.2 above the player's centre and keeps the script, while the arrow is a
  // child that can be hidden without stopping that script.
  GameObject& holder = GameObject::Create("HeartPointer", &player.transform());
  holder.transform().setLocalPosition({0, 3.2f, 0});
  auto& pointer = holder.AddComponent<DistanceCompare>();
  GameObject& arrow = GameObject::Create("Arrow", &holder.transform());
  // The cone is laid along z, 1.6 out from the arrow's origin, so turning the arrow swings the tip
  // around the holder.
  Mesh("Tip", &arrow.transform(), "Cone", Color::FromRGBA8(255, 80, 110, 230), {0.6f, 1.4f, 0.6f},
       {0, 0, 1.6f})
      .transform()
      .setLocalEulerAngles({90, 0, 0});
  // Hidden at first, so no direction shows before the pointer has been worked out.
  arrow.SetActive(false);
  pointer.s = arrow.handle<GameObject>();
  // Every heart of the scene carries a goal.
  if (GameObject* hearts = GameObject::Find("PickUps"))
    for (Transform* child : hearts->transform().children())
      if (child->gameObject().CompareTag(HealthPickUp::kTag)) {
        // The goal is a child of its heart, so it is destroyed with it and the handle in the list
        // goes empty. Adding it changes the heart's children and not the list being walked here.
        // Hearts made after this call get no goal.
        GameObject& goal = GameObject::Create("Goal", child);
        goal.setTag("Finrise");
        pointer.CloseTarget.push_back(goal.handle<GameObject>());
      }
}

GameObject& BuildCamera(Transform& player) {
  GameObject& cam = GameObject::Create("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.backgroundColor = Color::FromRGBA8(10, 60, 110, 255);
  // The longest view runs from one end of the bay to the far corner of the 340-long backdrop,
  // roughly 330 units, so 400 cuts nothing off.
  camera.farClipPlane = 400;
  // Starts 34 units to the side of the player, on the positive x side, which is why the scenery
  // lies at negative x.
  cam.transform().setPosition(player.position() + Vector3(34, 4, 1.2f));
  cam.AddComponent<CameraController>();
  cam.AddComponent<CameraShake>();
  // The bubbles drifting before the lens: small pale beads at the edges of the view.
  GameObject& bubbles = GameObject::Create("Bubbles", &cam.transform());
  const Vector3 beads[] = {{-2.2f, -3.4f, 8}, {2.3f, -2.6f, 8}, {-2.6f, 3.6f, 9}, {2.0f, 3.9f, 9}};
  for (const Vector3& at : beads)
    Mesh("Bead", &bubbles.transform(), "Sphere", Color::FromRGBA8(210, 235, 255, 140),
         {0.12f, 0.12f, 0.12f}, at);
  auto& follow = cam.AddComponent<CameraFollowZ>();
  follow.toFollow = player.handle<Transform>();
  // The same 4 as in the starting position, so the camera needn't jump in height when it starts to
  // follow.
  follow.offset = 4;
  // Held well above the sea floor, so a shark at the bottom doesn't drag the view down into the
  // sand.
  follow.lowest = BreachBuilder::kSeaBottom + 26;
  follow.highest = BreachBuilder::kSeaTop + 16;  // a leap stays in view
  // A root object of its own, not a child of the camera, so camera shakes and moves leave the
  // light alone.
  GameObject& light = GameObject::Create("Sun");
  light.transform().setEulerAngles({50, -60, 0});
  light.AddComponent<engine::Light>();
  return cam;
}

// An image that shows its fill amount, from the left.
engine::Image& Filled(GameObject& obj, Color color, float fill) {
  engine::Image& image = ShellUi::AddImage(obj, color);
  // The fill amount has an effect only on an image of the Filled type.
  image.setType(engine::Image::Type::Filled);
  image.setFillAmount(fill);
  return image;
}

engine::Text& HudText(const std::string& name, Transform* parent, Vector2 at, Vector2 size,
                      const std::string& text, int font, Color color = Color::white()) {
  engine::Text& t = ShellUi::Label(name, parent, at, size, text, font);
  t.setColor(color);
  return t;
}

// Builds the strip of evolve segments and connects it to the player's score and the round's start.
// The script sits on the outer object and content is a child, so hiding content before the start
// leaves the script's object active.
void MakeEvolveBar(Transform* hud, PlayerControllerFA& player, GameManagerFA& manager) {
  GameObject& barObj = ShellUi::Rect("FA_EvolveBar", hud, {0, 740}, {700, 60});
  GameObject& content = ShellUi::Rect("content", &barObj.transform(), {0, 0}, {700, 60});
  auto& bar = barObj.AddComponent<FA_EvolveBar>();
  bar.content = content.handle<GameObject>();
  // Taken from the player at this moment, so the controller has to exist with its thresholds
  // before the HUD is made.
  bar.numberOfFishToEvolve = player.numberOfFishToEvolve;
  for (int i = 0; i < FA_EvolveBar::evolveBarLength; ++i) {
    // Segments are 130 wide at a step of 140, which leaves gaps of 10: segment 0 is centred at
    // -280 and segment 2 at 0.
    GameObject& seg = ShellUi::Rect("Segment" + std::to_string(i), &content.transform(),
                                    {-280 + i * 140.0f, 0}, {130, 40});
    ShellUi::AddImage(seg, Color::FromRGBA8(20, 30, 50, 200));
    GameObject& fillObj = ShellUi::Rect("Fill", &seg.transform(), {0, 0}, {130, 40});
    auto& fill = Filled(fillObj, Color::FromRGBA8(90, 220, 120, 255), 0);
    GameObject& iconObj = ShellUi::Rect("Icon", &seg.transform(), {0, 36}, {46, 46});
    auto& icon = ShellUi::AddImage(iconObj, Color::white(), engine::SpriteIcons::kLock);
    GameObject& extraObj = ShellUi::Rect("Extra", &seg.transform(), {58, 36}, {40, 40});
    auto& extra = ShellUi::AddImage(extraObj, Color::white(), engine::SpriteIcons::kLock);
    // Each segment gets an extra icon, so the image list has the same shape throughout, but it
    // shows on the last one alone.
    extraObj.SetActive(i == FA_EvolveBar::evolveBarLength - 1);
    bar.imgFillList.push_back({fill.handle<engine::Image>(), icon.handle<engine::Image>(),
                               extra.handle<engine::Image>()});
    // Runs parallel to imgFillList: entry i of both lists belongs to segment i, so they must grow
    // together.
    bar.evolveBarIcons.push_back({engine::SpriteIcons::kEvo, engine::SpriteIcons::kLock});
  }
  content.SetActive(false);
  // The callback holds a handle and checks it, because the player's list may outlive the bar.
  player.onScoreUpdate.push_back([b = bar.handle<FA_EvolveBar>()](int score) {
    if (auto* p = b.get()) p->UpdateEvolveBar(score);
  });
  manager.gameStart.push_back([c = content.handle<GameObject>()] {
    if (auto* p = c.get()) p->SetActive(true);
  });
}

// Builds the player's part of the HUD: the bite flash, the level and kill counts, the strip with
// hearts and evolve fill, and the kill feed. Like the evolve bar, the strip subscribes to the
// player's score, so both fills move on the same event.
PlayerUI& MakePlayerUI(Transform* hud, PlayerControllerFA& player) {
  GameObject& uiObj = ShellUi::Fill("PlayerUI", hud);
  auto& ui = uiObj.AddComponent<PlayerUI>();
  ui.popParent = uiObj.transform().handle<Transform>();
  // The red flash of a bite.
  GameObject& hit = ShellUi::Fill("hitImage", &uiObj.transform());
  // Starts fully transparent. It covers the whole screen, so it must not be a raycast target, or
  // it would take touches from what lies behind it.
  auto& hitImage = ShellUi::AddImage(hit, Color::FromRGBA8(255, 0, 0, 0));
  hitImage.setRaycastTarget(false);
  ui.hitImage = hitImage.handle<engine::Image>();
  ui.levelTxt = HudText("levelTxt", &uiObj.transform(), {-400, 640}, {200, 60}, "1", 40,
                        Color::FromRGBA8(255, 211, 0, 255))
                    .handle<engine::Text>();
  ui.killCountTxt = HudText("killCountTxt", &uiObj.transform(), {400, 640}, {200, 60}, "0", 40)
                        .handle<engine::Text>();
  HudText("levelLabel", &uiObj.transform(), {-400, 595}, {200, 40}, "Level", 28);
  HudText("killLabel", &uiObj.transform(), {400, 595}, {200, 40}, "Kills", 28);
  // The strip: hearts and the form's fill.
  GameObject& strip = ShellUi::Rect("progressUI", &uiObj.transform(), {0, -760}, {520, 90});
  auto& progress = strip.AddComponent<PlayerProgressUI>();
  progress.numberOfFishToEvolve = player.numberOfFishToEvolve;
  for (int i = 0; i < 4; ++i) {
    // Four hearts at x -150, -50, 50 and 150, centred on the strip. They enter the list from left
    // to right.
    GameObject& heart = ShellUi::Rect("Heart" + std::to_string(i), &strip.transform(),
                                      {-150 + i * 100.0f, 20}, {70, 60});
    ShellUi::AddImage(heart, Color::FromRGBA8(60, 20, 30, 220));
    GameObject& fillObj = ShellUi::Rect("Fill", &heart.transform(), {0, 0}, {70, 60});
    // A heart starts full, over a dark back that shows as the fill shrinks.
    auto& fill = Filled(fillObj, Color::FromRGBA8(240, 40, 70, 255), 1);
    progress.healthImgFillList.push_back(fill.handle<engine::Image>());
  }
  GameObject& evolveBack = ShellUi::Rect("EvolveBack", &strip.transform(), {0, -35}, {420, 18});
  ShellUi::AddImage(evolveBack, Color::FromRGBA8(20, 30, 50, 200));
  GameObject& evolveFill = ShellUi::Rect("EvolveFill", &strip.transform(), {0, -35}, {420, 18});
  // Same place and size as the back, made after it so that it draws on top, and empty at the start
  // of a form.
  auto& ef = Filled(evolveFill, Color::FromRGBA8(90, 220, 120, 255), 0);
  progress.evolveImgFill = ef.handle<engine::Image>();
  ui.progressUI = progress.handle<PlayerProgressUI>();
  player.onScoreUpdate.push_back([p = progress.handle<PlayerProgressUI>()](int score) {
    if (auto* s = p.get()) s->UpdateEvolveBar(score);
  });
  // The kill feed.
  GameObject& feedObj = ShellUi::Rect("KillFeed", &uiObj.transform(), {0, 330}, {760, 80});
  // One group on the feed's root lets the back and the three texts fade together.
  auto& group = feedObj.AddComponent<engine::CanvasGroup>();
  ShellUi::AddImage(feedObj, Color::FromRGBA8(0, 0, 0, 150));
  auto& feed = feedObj.AddComponent<KillFeed>();
  feed.canvasGroup = group.handle<engine::CanvasGroup>();
  feed.killerTxt = HudText("killerTxt", &feedObj.transform(), {-210, 0}, {320, 70}, "", 36,
                           Color::FromRGBA8(255, 211, 0, 255))
                       .handle<engine::Text>();
  HudText("killedSign", &feedObj.transform(), {0, 0}, {80, 70}, "X", 40,
          Color::FromRGBA8(255, 80, 80, 255));
  feed.killedTxt = HudText("killedTxt", &feedObj.transform(), {210, 0}, {320, 70}, "", 36)
                       .handle<engine::Text>();
  ui.killFeed = feed.handle<KillFeed>();
  return ui;
}

// The board object must already carry LeaderBoardInGame, because the component is used unchecked.
void MakeLeaderboard(Transform* hud, GameObject& board) {
  GameObject& rows = ShellUi::Rect("Leaderboard", hud, {-360, 500}, {300, 160});
  auto* list = board.GetComponent<LeaderBoardInGame>();
  for (int i = 0; i < 3; ++i) {
    GameObject& row = LeaderboardEntry::Build(&rows.transform(), i);
    // Three rows, added in index order, however many swimmers take part.
    list->leaderboardEntries.push_back(
        row.GetComponent<LeaderboardEntry>()->handle<LeaderboardEntry>());
  }
}

FloatingJoystick& BuildJoystick(Transform* hud) {
  GameObject& area = ShellUi::Fill("Joystick", hud);
  // The image is invisible but covers the screen, which gives the joystick an area that can
  // receive touches.
  ShellUi::AddImage(area, Color::FromRGBA8(0, 0, 0, 0));
  auto& stick = area.AddComponent<FloatingJoystick>();
  GameObject& bg = ShellUi::Rect("Background", &area.transform(), {0, 0}, {300, 300});
  ShellUi::AddImage(bg, Color::FromRGBA8(255, 255, 255, 36), "");
  // A child of the background, so it moves along when the background is placed under a finger.
  GameObject& handleObj = ShellUi::Rect("Handle", &bg.transform(), {0, 0}, {120, 120});
  ShellUi::AddImage(handleObj, Color::FromRGBA8(255, 255, 255, 110));
  stick.Background = engine::RectTransform::Of(bg).handle<engine::RectTransform>();
  stick.Handle = engine::RectTransform::Of(handleObj).handle<engine::RectTransform>();
  return stick;
}

void MakeHudClock(Transform* hud, TimeCounter& clock) {
  GameObject& timer = ShellUi::Rect("Timer", hud, {0, 890}, {260, 80});
  ShellUi::AddImage(timer, Color::FromRGBA8(10, 20, 40, 200));
  clock.timerObj = timer.handle<GameObject>();
  clock.txtTimeCounter =
      HudText("txtTimeCounter", &timer.transform(), {0, 0}, {240, 76}, "00:30", 52)
          .handle<engine::Text>();
  // The warning and the closing text hang on the HUD and not on the timer box, so hiding the box
  // leaves them visible.
  clock.txtWarningTimeCounter = HudText("txtWarningTimeCounter", hud, {0, 200}, {400, 300}, "", 220,
                                        Color::FromRGBA8(255, 60, 60, 160))
                                    .handle<engine::Text>();
  clock.txtTimeOver = HudText("txtTimeOver", hud, {0, 200}, {900, 160}, "Time Over", 110,
                              Color::FromRGBA8(255, 211, 0, 255))
                          .handle<engine::Text>();
}

// Shared base of the cruiser and the hunter. The position is a world position even under a parent.
// The animator goes on the model child, where BotShark's Start finds it, and the body stays
// kinematic until Die lets it sink.
GameObject& SceneShark(const std::string& name, Transform* parent, Vector3 at, float yaw,
                       Color colour) {
  GameObject& shark = GameObject::Create(name, parent);
  shark.setTag("BotShark");
  shark.transform().setPosition(at);
  shark.transform().setEulerAngles({0, yaw, 0});
  Mesh("Model", &shark.transform(), "Shark", colour, {3.2f, 3.2f, 3.2f})
      .AddComponent<engine::Animator>();
  Trigger(shark, 2.6f);
  Kinematic(shark);
  shark.AddComponent<BotShark>();
  return shark;
}

}  // namespace

void BreachBuilder::MakeSurfaceLife(Transform* parent) {
  // Buoys bobbing on the water.
  const float buoys[] = {-100, -35, 45, 110};
  for (float z : buoys) {
    GameObject& buoy = GameObject::Create("Buoy", parent);
    // Behind the play plane and without colliders, so buoys and boat are scenery that touches
    // nothing.
    buoy.transform().setPosition({-4, kSeaTop + 2.6f, z});
    Mesh("Float", &buoy.transform(), "Sphere", Color::FromRGBA8(250, 80, 50, 255), {2, 2, 2});
    Mesh("Band", &buoy.transform(), "Cylinder", Color::white(), {2.1f, 0.5f, 2.1f});
    Mesh("Pole", &buoy.transform(), "Cylinder", Color::FromRGBA8(250, 220, 60, 255),
         {0.3f, 2.4f, 0.3f}, {0, 2, 0});
    auto& bob = buoy.AddComponent<WaterBob>();
    bob.height = 0.4f;
    bob.period = 2;
  }
  // A fishing boat going up and down the bay.
  GameObject& boat = GameObject::Create("Boat", parent);
  boat.transform().setPosition({-10, kSeaTop + 3.2f, 0});
  Mesh("Hull", &boat.transform(), "Box", Color::FromRGBA8(240, 240, 235, 255), {4, 2.2f, 12});
  Mesh("Stripe", &boat.transform(), "Box", Color::FromRGBA8(30, 90, 180, 255), {4.1f, 0.5f, 12.1f},
       {0, -0.4f, 0});
  Mesh("Cabin", &boat.transform(), "Box", Color::FromRGBA8(250, 200, 60, 255), {3, 2.4f, 4},
       {0, 2.2f, -2});
  Mesh("Mast", &boat.transform(), "Cylinder", Color::FromRGBA8(120, 80, 40, 255), {0.3f, 6, 0.3f},
       {0, 4, 2.5f});
  auto& mover = boat.AddComponent<MovementController>();
  mover.destination = 120;
  mover.speed = 6;
}

void BreachBuilder::MakeDeepLife(Transform* parent, int fish) {
  // Small fish wandering in the blue behind the shark's lane.
  const Color shades[] = {Color::FromRGBA8(60, 120, 170, 255), Color::FromRGBA8(80, 150, 160, 255),
                          Color::FromRGBA8(110, 110, 180, 255)};
  for (int i = 0; i < fish; ++i) {
    GameObject& wanderer = GameObject::Create("Wanderer", parent);
    wanderer.setTag("Fish");
    Mesh("Model", &wanderer.transform(), "Fish", shades[i % 3], {1.3f, 1.3f, 1.3f});
    // Wanderers get no collider, so they can't be bitten and set off no trigger.
    auto& npc = wanderer.AddComponent<Maulfin2::NPC>();
    // Centres repeat after four, at z -60, -20, 20 and 60, so eight fish make two per centre. A
    // circle of radius 14 around x -24 spans -38 to -10, in front of the backdrop and behind the
    // play plane.
    npc.centre = {-24, -8, -60 + 40.0f * static_cast<float>(i % 4)};
    npc.radius = 14;
    // A seed of its own for each fish, 11, 7930, 15849 and so on, so fish around one centre don't
    // start from the same numbers.
    npc.seed = 11u + static_cast<unsigned>(i) * 7919u;
  }
}

// Lays the waypoints first and then gives each golden fish the full list, so the fish share one
// route.
void BreachBuilder::MakeReefRound(Transform* parent, int fish) {
  // A round of waypoints through the middle water.
  const Vector3 points[] = {{0, -10, -60}, {0, 5, -20},  {0, -5, 30},
                            {0, -25, 60},  {0, -30, 10}, {0, -20, -40}};
  std::vector<engine::Handle<GameObject>> waypoints;
  for (size_t i = 0; i < std::size(points); ++i) {
    GameObject& wp = GameObject::Create("Reef-" + std::to_string(i), parent);
    wp.setTag("Reef");
    // The golden fish keep the default layer. On kPreyLayer they would lose their contacts with
    // these boxes, since SetUpLayers separates the two layers.
    wp.setLayer(kZoneLayer);
    wp.transform().setPosition(points[i]);
    auto& box = wp.AddComponent<engine::BoxCollider>();
    box.setSize({10, 8, 8});
    box.setIsTrigger(true);
    waypoints.push_back(wp.handle<GameObject>());
  }
  // Golden fish swimming the round; the shark may swallow one (a bite, nothing more).
  for (int i = 0; i < fish; ++i) {
    GameObject& gold = GameObject::Create("GoldFish", parent);
    gold.setTag("GoldFish");
    // Steps of three spread the fish over the route: the first starts at point 0 and the second at
    // point 3, half a round apart. A third would start on the first one's spot. The start lies 6
    // above the point.
    gold.transform().setPosition(points[static_cast<size_t>(i * 3) % std::size(points)] +
                                 Vector3(0, 6, 0));
    Mesh("Model", &gold.transform(), "Fish", Color::FromRGBA8(255, 200, 30, 255),
         {2.4f, 2.4f, 2.4f});
    Trigger(gold, 1.4f);
    // Not kinematic, unlike the small fish, so physics can carry its motion; gravity is off to
    // keep it from sinking.
    auto& rb = gold.AddComponent<engine::Rigidbody>();
    rb.setUseGravity(false);
    auto& patrol = gold.AddComponent<WpPatrol>();
    patrol.waypoints = waypoints;
  }
}

GameObject& BreachBuilder::MakeCruiser(Transform* parent, Vector3 at) {
  GameObject& shark = SceneShark("Cruiser", parent, at, 180, Color::FromRGBA8(95, 105, 125, 255));
  auto& cruise = shark.AddComponent<SharkMoveFA>();
  cruise.time = 7;
  cruise.Yval = 6;
  // Its mouth, ahead of it, swallows what it swims into.
  GameObject& mouth = GameObject::Create("Mouth", &shark.transform());
  // Reaches 3 + 1.8 = 4.8 ahead, well past the body's 2.6, so prey in front meets the mouth first.
  mouth.transform().setLocalPosition({0, 0, 3});
  Trigger(mouth, 1.8f);
  Kinematic(mouth);
  auto& eat = mouth.AddComponent<EatFA>();
  // SceneShark always adds an animator to the model, so the lookup can go unchecked.
  eat.anim = shark.GetComponentInChildren<engine::Animator>()->handle<engine::Animator>();
  return shark;
}

// Builds the lair, the shark inside it and the volume that sets it off. The survival flag chooses
// the kind of chaser, and the rest is the same for both.
GameObject& BreachBuilder::MakeHunter(Transform* parent, Transform& prey, bool survival) {
  // Its lair in the deep at the left end: a dark cave with red eyes. Coming in wakes it.
  GameObject& lair = GameObject::Create("Lair", parent);
  lair.setLayer(kZoneLayer);
  lair.transform().setPosition({0, kSeaBottom + 8, -kSeaEnd + 14});
  // The cave mesh is a child, so its stretched scale doesn't reach the shark or the trigger box.
  Mesh("Cave", &lair.transform(), "Sphere", Color::FromRGBA8(45, 38, 48, 255), {6, 15, 26},
       {-7, -4, -6});
  GameObject& shark =
      SceneShark("Hunter", &lair.transform(), lair.transform().position() + Vector3(0, -2, -8), 0,
                 Color::FromRGBA8(60, 40, 50, 255));
  for (float side : {-0.5f, 0.5f})
    Mesh("Eye", &shark.transform(), "Sphere", Color::FromRGBA8(255, 40, 30, 255),
         {0.35f, 0.35f, 0.35f}, {side, 0.35f, 1.1f});
  // Both branches have to become Chaser pointers for the conditional to compile. The common base
  // also lets BotShark's Die switch off either kind.
  Chaser* hunt = survival ? static_cast<Chaser*>(&shark.AddComponent<FollowPlayer>())
                          : &shark.AddComponent<FollowPlayerFA>();
  hunt->Player = prey.handle<Transform>();
  auto& zone = lair.AddComponent<ChaseZone>();
  zone.chaser = hunt->handle<Chaser>();
  auto& box = lair.AddComponent<engine::BoxCollider>();
  // The box covers z from -kSeaEnd + 1 to -kSeaEnd + 27, starting where the end wall stops, and
  // rises 16 from kSeaBottom.
  box.setSize({20, 16, 26});
  box.setIsTrigger(true);
  return shark;
}

// This and the next two methods give other builders the parts that Build uses itself, without
// opening up the file's local helpers.
void BreachBuilder::MakeSea(Transform* parent) {
  BuildSea(parent);
}

GameObject& BreachBuilder::MakeCamera(Transform& player) {
  return BuildCamera(player);
}

FloatingJoystick& BreachBuilder::MakeJoystick(Transform* hud) {
  return BuildJoystick(hud);
}

// Has to run before fish and zones meet in the physics world. Fish ignore each other, which saves
// a great many pairs in a shoal, and zones ignore each other because several overlap. Both layers
// still meet objects on other layers, such as the player.
void BreachBuilder::SetUpLayers() {
  auto& world = engine::PhysicsWorld::Current();
  world.SetLayerName(kPreyLayer, "BreachPrey");
  world.IgnoreLayerCollision(kPreyLayer, kPreyLayer);
  // The sharks' zones (leaps, the surface, the lair, the bay's end) are nothing to the prey.
  world.SetLayerName(kZoneLayer, "BreachZones");
  world.IgnoreLayerCollision(kZoneLayer, kPreyLayer);
  world.IgnoreLayerCollision(kZoneLayer, kZoneLayer);
}

// Leaves the position to the caller, as a spawner makes many of these and places them itself.
GameObject& BreachBuilder::MakeFish(Transform* parent) {
  auto& random = engine::Process::Current().random();
  GameObject& fish = GameObject::Create("Fish", parent);
  fish.setTag("SmallFish");
  fish.setLayer(kPreyLayer);
  const float size = random.Range(1.0f, 1.6f);
  // Drawn larger than it bites: a fish must read at a glance from the side.
  const float shown = size * 1.7f;
  // The bound 4 has to match the number of fish colours.
  Mesh("Model", &fish.transform(), "Fish", kFishColours[random.Range(0, 4)], {shown, shown, shown})
      .AddComponent<engine::Animator>();
  Trigger(fish, 1.2f);
  Kinematic(fish);
  // Faces one way or the other along the bay, with even odds, so it stays in the play plane.
  fish.transform().setEulerAngles({0, random.Range(0, 2) ? 0.0f : 180.0f, 0});
  auto& swim = fish.AddComponent<Maulfin2::botBehaveFish>();
  swim.currentSpeed = random.Range(2.0f, 5.0f);
  swim.updowSpeed = random.Range(0.3f, 1.0f);
  return fish;
}

GameObject& BreachBuilder::MakeBird(Transform* parent) {
  GameObject& bird = GameObject::Create("Bird", parent);
  // One of the two tags that BotShark swallows, so scene sharks eat birds as well as small fish.
  bird.setTag("Min");
  Mesh("Body", &bird.transform(), "Sphere", Color::white(), {1.4f, 1.2f, 2.2f});
  Mesh("WingL", &bird.transform(), "Box", Color::FromRGBA8(220, 220, 230, 255), {3, 0.2f, 1},
       {1.8f, 0.4f, 0});
  Mesh("WingR", &bird.transform(), "Box", Color::FromRGBA8(220, 220, 230, 255), {3, 0.2f, 1},
       {-1.8f, 0.4f, 0});
  Mesh("Beak", &bird.transform(), "Cone", Color::FromRGBA8(250, 170, 40, 255), {0.4f, 0.8f, 0.4f},
       {0, 0, 1.4f});
  auto& box = bird.AddComponent<engine::BoxCollider>();
  // Narrower than the wings, which reach 3.3 to each side against the box's 1.5: brushing a wing
  // tip doesn't count.
  box.setSize({3, 2, 3});
  box.setIsTrigger(true);
  return bird;
}

// Like the bird and the jelly, it has no script of its own: whoever touches it decides by its tag
// what happens.
GameObject& BreachBuilder::MakeClock(Transform* parent) {
  GameObject& clock = GameObject::Create("Clock", parent);
  clock.setTag("Timer");
  Mesh("Face", &clock.transform(), "Sphere", Color::FromRGBA8(250, 220, 60, 255),
       {2.4f, 2.4f, 0.8f});
  Mesh("Hand", &clock.transform(), "Box", Color::FromRGBA8(40, 40, 40, 255), {0.2f, 1.0f, 0.3f},
       {0.5f, 0.4f, 0});
  Trigger(clock, 1.8f);
  return clock;
}

GameObject& BreachBuilder::MakeJelly(Transform* parent) {
  GameObject& jelly = GameObject::Create("Jelly", parent);
  jelly.setTag("Jelly");
  Mesh("Bell", &jelly.transform(), "Sphere", Color::FromRGBA8(230, 130, 240, 200),
       {2.2f, 1.6f, 2.2f});
  for (int i = 0; i < 3; ++i)
    Mesh("Tentacle", &jelly.transform(), "Cylinder", Color::FromRGBA8(240, 170, 250, 200),
         {0.2f, 1.6f, 0.2f}, {0, -1.6f, -0.6f + i * 0.6f});
  Trigger(jelly, 1.6f);
  return jelly;
}

GameObject& BreachBuilder::MakeHealthPickUp(Transform* parent) {
  GameObject& heart = GameObject::Create("HealthPickUp", parent);
  // MakeHeartPointer picks the hearts out of the other pick-ups by this same constant.
  heart.setTag(HealthPickUp::kTag);
  heart.AddComponent<HealthPickUp>();
  const Color red = Color::FromRGBA8(240, 50, 70, 255);
  // The lobes are set apart along z, so the heart shape shows to the side camera.
  Mesh("Left", &heart.transform(), "Sphere", red, {1.4f, 1.4f, 1.0f}, {0, 0.4f, -0.55f});
  Mesh("Right", &heart.transform(), "Sphere", red, {1.4f, 1.4f, 1.0f}, {0, 0.4f, 0.55f});
  Mesh("Tip", &heart.transform(), "Cone", red, {1.0f, 1.4f, 1.8f}, {0, -0.6f, 0})
      .transform()
      .setLocalEulerAngles({180, 0, 0});
  Trigger(heart, 1.8f);
  return heart;
}

GameObject& BreachBuilder::MakeKey(Transform* parent) {
  GameObject& key = GameObject::Create("CollectableKey", parent);
  // Much wider than the key's meshes, so passing close by is enough to touch it.
  Trigger(key, 3);
  key.AddComponent<CollectableKey>();
  const Color gold = Color::FromRGBA8(250, 200, 40, 255);
  Mesh("Bow", &key.transform(), "Sphere", gold, {0.5f, 1.7f, 1.7f}, {0, 1.3f, 0});
  Mesh("Shaft", &key.transform(), "Box", gold, {0.4f, 2.8f, 0.45f}, {0, -0.8f, 0});
  Mesh("Tooth", &key.transform(), "Box", gold, {0.4f, 0.35f, 0.9f}, {0, -1.9f, 0.6f});
  return key;
}

// Returns a spawner, not the fish: it is set up here and makes them with MakeFish, up to the given
// number.
GameObject& BreachBuilder::MakeShoal(Transform* parent, int fish) {
  GameObject& shoal = GameObject::Create("Spawner", parent);
  auto& spawner = shoal.AddComponent<Spawner>();
  spawner.spawnPrefabs = {&BreachBuilder::MakeFish};
  spawner.max = fish;
  // The fish swim where the shark can reach them: in its plane, from the floor to the surface.
  spawner.spawnXRange = 0;
  spawner.centreY = (kSeaTop + kSeaBottom) / 2;
  // Half the water's depth less 2, so that fish keep clear of floor and surface. A sea from -50 to
  // 30, for example, gives a centre of -10 and a range of 38, so -48 to 28.
  spawner.spawnYRange = (kSeaTop - kSeaBottom) / 2 - 2;
  spawner.spawnZRange = kSeaEnd - 4;
  return shoal;
}

// Builds the scene from the given setup. The order carries dependencies: the manager and the clock
// come before the player, the player before the camera and the HUD, and the pick-ups before the
// heart pointer.
void BreachBuilder::Build(engine::Scene& scene, const Setup& setup) {
  // Kept alive to the end of the function, so that the objects below are created within this
  // scene's scope.
  engine::Scene::BuildScope building(scene);
  SetUpLayers();
  BuildSea(nullptr);

  GameObject& managerObj = GameObject::Create("GameManagerFA");
  auto& manager = managerObj.AddComponent<GameManagerFA>();
  manager.gameDuration = setup.gameDuration;

  engine::Canvas& hudCanvas = engine::UiFactory::CreateCanvas("BreachCanvas", 20);
  Transform* hud = &hudCanvas.transform();
  GameObject& clockObj = GameObject::Create("TimeCounter", hud);
  auto& clock = clockObj.AddComponent<TimeCounter>();
  manager.timeCounter = clock.handle<TimeCounter>();
  // The clock and the manager get the same duration and must agree on it.
  clock.totalTime = setup.gameDuration;

  GameObject& player = MakePlayer(managerObj, clock);
  auto& controller = *player.GetComponent<PlayerControllerFA>();
  GameObject& cam = BuildCamera(player.transform());
  // The bubbles may be absent and are then simply left unset, while the shake component is taken
  // unchecked because BuildCamera adds it.
  if (Transform* bubbles = cam.transform().Find("Bubbles"))
    controller.bubbleEffect = bubbles->gameObject().handle<GameObject>();
  controller.cameraShake = cam.GetComponent<CameraShake>()->handle<CameraShake>();

  FloatingJoystick& stick = BuildJoystick(hud);
  controller.fj = stick.handle<FloatingJoystick>();
  MakeHudClock(hud, clock);
  // Needs the finished controller, since it reads the thresholds and subscribes to the score.
  PlayerUI& ui = MakePlayerUI(hud, controller);
  controller.playerUI = ui.handle<PlayerUI>();
  MakeEvolveBar(hud, controller, manager);

  GameObject& coinBar = ShellUi::Rect("coinBar", hud, {380, 880}, {240, 80});
  ShellUi::AddImage(coinBar, Color::FromRGBA8(10, 20, 40, 200));
  controller.coinText = HudText("coinText", &coinBar.transform(), {0, 0}, {220, 76}, "0", 48,
                                Color::FromRGBA8(255, 211, 0, 255))
                            .handle<engine::Text>();
  // Hidden until the controller, which holds the handle, has a reason to show it.
  coinBar.SetActive(false);
  controller.coinBar = coinBar.handle<GameObject>();
  controller.target = HudText("target", hud, {0, -300}, {900, 100}, "Touch to start", 64)
                          .gameObject()
                          .handle<GameObject>();
  engine::Text& title = HudText("titleText", hud, {0, 400}, {900, 140}, "Eat and evolve!", 90,
                                Color::FromRGBA8(255, 211, 0, 255));
  title.gameObject().SetActive(false);
  controller.titleText = title.handle<engine::Text>();
  GameObject& tutorial =
      HudText("tutorial", hud, {0, -420}, {900, 100}, "Drag far to steer", 56).gameObject();
  tutorial.SetActive(false);
  controller.tutorial = tutorial.handle<GameObject>();
  engine::Text& evolved = HudText("evolvedPopUp", hud, {0, 300}, {900, 120}, "Evolved!", 96,
                                  Color::FromRGBA8(120, 255, 140, 255));
  controller.evolvedComplatePopUp = evolved.gameObject().handle<GameObject>();
  engine::Text& complete = HudText("completeText", hud, {0, 300}, {900, 120}, "Fully evolved!", 90,
                                   Color::FromRGBA8(255, 211, 0, 255));
  complete.gameObject().SetActive(false);
  controller.completeText = complete.handle<engine::Text>();

  // Made before the bot spawner, whose Start looks for the board and adds each bot to it.
  GameObject& boardObj = GameObject::Create("LeaderBoardInGame");
  boardObj.AddComponent<LeaderBoardInGame>();
  MakeLeaderboard(hud, boardObj);

  GameObject& bots = GameObject::Create("BotSpawner");
  auto& botSpawner = bots.AddComponent<BotSpawner>();
  botSpawner.botAmount = setup.botAmount;
  botSpawner.parentHolder = bots.transform().handle<Transform>();
  // Four start points, all in the play plane. A setup asking for more bots gets four, because the
  // spawner cuts the number to the points it has.
  botSpawner.positions = {{0, 10, 25}, {0, -25, -60}, {0, 0, 80}, {0, -30, 40}};
  // The bots' markers keep clear of the HUD's bars at the top and the bottom.
  botSpawner.markerParent =
      ShellUi::Rect("Markers", hud, {0, -165}, {1060, 990}).transform().handle<Transform>();
  botSpawner.player = player.handle<GameObject>();
  SoundManagerFA::Build();

  GameObject& spawnObj = GameObject::Create("SpawnManager");
  auto& spawns = spawnObj.AddComponent<SpawnManager>();
  spawns.player = controller.handle<PlayerControllerFA>();
  // Copies the fish count into the callback, because setup is a reference that may be gone when a
  // shoal is spawned later.
  spawns.spawnerPrefab = [fish = setup.shoalFish](Transform* parent) -> GameObject& {
    return MakeShoal(parent, fish);
  };
  spawns.keyPrefab = &BreachBuilder::MakeKey;
  MakePickUps(nullptr, setup);
  // Must follow MakePickUps, since it searches the scene for the hearts that exist now.
  MakeHeartPointer(player);
  MakeSurfaceLife(nullptr);
  MakeDeepLife(nullptr, 8);
  MakeReefRound(nullptr, 2);
  if (setup.sceneSharks) {
    // The cruiser starts near the right end and the hunter's lair lies at the left, so the player
    // begins away from both.
    MakeCruiser(nullptr, {0, -18, 125});
    MakeHunter(nullptr, player.transform(), false);
  }

  KeyManagerUI::Build(hud);

  // The match-making overlay over the first seconds.
  GameObject& overlay = ShellUi::Rect("MatchMaking", hud, {0, 0}, {700, 200});
  ShellUi::AddImage(overlay, Color::FromRGBA8(0, 0, 0, 170));
  overlay.AddComponent<FakeMatchMaking>().matchTxt =
      HudText("matchTxt", &overlay.transform(), {0, 0}, {680, 120}, "MatchMaking...", 64)
          .handle<engine::Text>();

  // The end screens go over everything.
  engine::Canvas& endCanvas = engine::UiFactory::CreateCanvas("GameEndCanvas", 40);
  GameObject& uiObj = GameObject::Create("GameUI");
  auto& gameUi = uiObj.AddComponent<Maulfin2::GameUI>();
  // Both parents point at the same canvas here.
  gameUi.panelGameEndCanvas = endCanvas.transform().handle<Transform>();
  gameUi.panelGameEndCanvas1080_1920 = endCanvas.transform().handle<Transform>();
  manager.PanelGame = gameUi.handle<Maulfin2::GameUI>();
  // The joystick takes every touch of the sea: nothing of the HUD above it catches one.
  stick.transform().SetAsLastSibling();
}

}  // namespace Reefgulp
