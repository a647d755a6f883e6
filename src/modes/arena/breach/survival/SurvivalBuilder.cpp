/*
 * Builds the whole survival scene in code: manager, shark, camera, sounds, HUD, prey, bots and end
 * canvas. The helpers each make one kind of object, and Build joins the parts by storing handles
 * in the manager and the controller. The HUD panel, the prey and the bot spawner are built
 * complete and then switched off, to be woken at tap-to-play. Names, tags and child order matter,
 * because the controller finds its contacts by tag and its visual by index.
 */
#include "src/modes/arena/breach/survival/SurvivalBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/arena/breach/BreachBuilder.h"
#include "src/modes/arena/breach/Spawner.h"
#include "src/modes/arena/breach/fishSpawner.h"
#include "src/modes/arena/breach/screens/FloatingJoystick.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/NPC.h"
#include "src/modes/arena/breach/survival/PlayerController.h"
#include "src/modes/arena/breach/survival/QF_BotSpawner.h"
#include "src/modes/arena/breach/survival/QF_HealthBar.h"
#include "src/modes/arena/breach/survival/QF_ScoreManager.h"
#include "src/modes/arena/breach/survival/SoundManager.h"
#include "src/modes/arena/breach/survival/botBehave.h"
#include "src/modes/arena/breach/wanderers/NPCMovement.h"
#include "src/modes/arena/breach/wanderers/PlayerInitialization.h"
#include "src/modes/arena/breach/wanderers/WeaponToggler.h"
#include "src/modes/arena/shared/BackNForth.h"
#include "src/modes/arena/shared/FastSwimAnim.h"
#include "src/modes/arena/shared/Panic.h"
#include "src/shell/format/ShellUi.h"

namespace Maulfin2 {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Reefgulp::BreachBuilder;

namespace {

// Half the length of the beach between its two walls.
constexpr float kWalkBound = 140.0f;

// The scale sits on the object itself, so anything hung below it is scaled too.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// Makes a round trigger, which reports contacts without pushing. With a body it is kinematic and
// free of gravity, so scripts alone move it.
void Sensor(GameObject& obj, float radius, bool body) {
  auto& c = obj.AddComponent<engine::SphereCollider>();
  c.setRadius(radius);
  c.setIsTrigger(true);
  if (!body) return;
  auto& rb = obj.AddComponent<engine::Rigidbody>();
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
}

GameObject& MakeShark(Transform* hud) {
  GameObject& shark = GameObject::Create("Player");
  // The mouth: what victims are eaten by.
  shark.setTag("PlayerShark");
  // Inside the controller's limits of -45 to 28 in y and -149 to 149 in z.
  shark.transform().setPosition({0, -5, -20});
  Sensor(shark, 2.2f, true);
  // Made before "Visual" on purpose of order: PlayerController::Steer rolls child 1, and that has
  // to be the visual, so nothing may be put in front of it.
  GameObject::Create("Effects", &shark.transform());
  GameObject& visual = GameObject::Create("Visual", &shark.transform());
  Mesh("Model", &visual.transform(), "Shark", Color::FromRGBA8(150, 160, 175, 255),
       {2.6f, 2.6f, 2.6f});
  // A wider sensor, its own body: victims panic when the shark comes this close.
  GameObject& near = GameObject::Create("PanicSensor", &shark.transform());
  // The two sensors carry different tags, so a victim can tell being near the shark (radius 9)
  // from being at its mouth (radius 2.2).
  near.setTag("Player");
  Sensor(near, 9, true);
  auto& controller = shark.AddComponent<PlayerController>();
  controller.setEnabled(false);  // woken by tap-to-play
  controller.popParent = hud->handle<Transform>();
  return shark;
}

// Fills the surface with victims of five kinds in turn and closes the beach with a wall at either
// end. Victims start within 130 of the middle and the walls' inner faces stand at 138, so none
// begins inside a wall.
void MakeVictims(Transform* parent, int count) {
  auto& random = engine::Process::Current().random();
  using T = Reefgulp::NPC::VictimType;
  const T kinds[] = {T::Surfer, T::Swimmer_Male, T::Swimmer_Female, T::Idle, T::Brindle};
  const Color colours[] = {
      Color::FromRGBA8(250, 190, 60, 255), Color::FromRGBA8(240, 170, 140, 255),
      Color::FromRGBA8(250, 130, 170, 255), Color::FromRGBA8(200, 120, 240, 255),
      Color::FromRGBA8(190, 150, 90, 255)};
  for (int i = 0; i < count; ++i) {
    // The kinds and colours repeat every five: victim 7 gets k = 2, a female swimmer in pink.
    const int k = i % 5;
    GameObject& victim = GameObject::Create("Victim", parent);
    // The second victim is the one with the ball, and its tag says so. With a count of 1 there is
    // no ball.
    victim.setTag(i == 1 ? "NPCBall" : "NPC");
    victim.transform().setPosition(
        {0, BreachBuilder::kSeaTop - 0.5f, random.Range(-130.0f, 130.0f)});
    // The whole-number range gives 0 or 1, so about half face +z and the rest -z.
    victim.transform().setEulerAngles({0, random.Range(0, 2) ? 0.0f : 180.0f, 0});
    GameObject& body = Mesh("Body", &victim.transform(), k == 4 ? "Fish" : "Cylinder", colours[k],
                            {1.2f, 1.8f, 1.2f});
    Mesh("Head", &victim.transform(), "Sphere", Color::FromRGBA8(245, 200, 170, 255), {1, 1, 1},
         {0, 1.4f, 0});
    GameObject& icon = Mesh("PanicUI", &victim.transform(), "Cone",
                            Color::FromRGBA8(255, 40, 40, 255), {0.7f, 1.1f, 0.7f}, {0, 3.2f, 0});
    // Hidden until it is needed; the NPC gets its handle below.
    icon.SetActive(false);
    // No body of its own: the shark's sensors bring the one a trigger contact needs.
    Sensor(victim, 1.6f, false);
    auto& npc = victim.AddComponent<Reefgulp::NPC>();
    npc.type = kinds[k];
    npc.normalSpeed = random.Range(2.0f, 4.0f);
    npc.PanicUI = icon.handle<GameObject>();
    if (kinds[k] == T::Swimmer_Male || kinds[k] == T::Swimmer_Female) {
      // A swimmer strokes twice as fast while it panics.
      auto& anim = body.AddComponent<engine::Animator>();
      anim.SetBool("swim", true);
      auto& stroke = victim.AddComponent<Tidebrawl::FastSwimAnim>();
      stroke.anim = anim.handle<engine::Animator>();
      npc.fastSwimAnim = stroke.handle<Tidebrawl::FastSwimAnim>();
    }
    if (i == 1)
      npc.ball = Mesh("Ball", &victim.transform(), "Sphere", Color::FromRGBA8(250, 60, 60, 255),
                      {1, 1, 1}, {0, 0.4f, 1.4f})
                     .handle<GameObject>();
  }
  // The box is 4 thick and 10 high around the sea's top, so it turns a shark near the surface. One
  // swimming deeper passes below it and is held by the controller's limit of 149 instead.
  for (float side : {-1.0f, 1.0f}) {
    GameObject& wall = GameObject::Create("Wall", parent);
    wall.setTag("Wall");
    wall.transform().setPosition({0, BreachBuilder::kSeaTop, side * kWalkBound});
    auto& box = wall.AddComponent<engine::BoxCollider>();
    box.setSize({40, 10, 4});
    box.setIsTrigger(true);
  }
}

// Bathers walking up and down in the shallows; the shark coming close sends them running back
// along their way.
void MakeWalkers(Transform* parent, int count) {
  constexpr float kLeg = 24.0f;
  const float starts[] = {-10, 70};
  const Color colours[] = {Color::FromRGBA8(120, 200, 240, 255),
                           Color::FromRGBA8(250, 210, 90, 255)};
  // There are two starting places and two colours, so a larger count still makes two walkers.
  for (int i = 0; i < std::min(count, 2); ++i) {
    const Vector3 a{0, BreachBuilder::kSeaTop - 0.5f, starts[i]};
    GameObject& walker = GameObject::Create("WalkingSwimmer", parent);
    walker.transform().setPosition(a);
    walker.transform().setEulerAngles({0, 180, 0});  // facing its first leg (along -z)
    auto& rb = walker.AddComponent<engine::Rigidbody>();
    rb.setIsKinematic(true);
    rb.setUseGravity(false);
    // The far end of the walk lies 24 towards -z: the walkers go from -10 to -34 and from 70 to
    // 46.
    walker.AddComponent<Reefgulp::BackNForth>().pointB = a - Vector3(0, 0, kLeg);
    GameObject& model =
        Mesh("Model", &walker.transform(), "Cylinder", colours[i], {1.1f, 1.8f, 1.1f});
    // The head hangs on the stretched model, so its own scale undoes the stretch: 1.1 * 0.9 = 0.99
    // across and 1.8 * 0.55 = 0.99 in height, nearly round. It also follows whatever is done to
    // the model, which Panic gets as its child.
    Mesh("Head", &model.transform(), "Sphere", Color::FromRGBA8(245, 200, 170, 255),
         {0.9f, 0.55f, 0.9f}, {0, 0.75f, 0});
    // Hung on the walker rather than the model, so the sign keeps its own scale.
    GameObject& emo = Mesh("fearEmo", &walker.transform(), "Cone",
                           Color::FromRGBA8(255, 40, 40, 255), {0.7f, 1.1f, 0.7f}, {0, 3.2f, 0});
    emo.SetActive(false);
    // The trigger and Panic sit on a child, while the body is on the walker that moves it.
    GameObject& fear = GameObject::Create("Fear", &walker.transform());
    auto& box = fear.AddComponent<engine::BoxCollider>();
    box.setSize({3, 3, 3});
    box.setIsTrigger(true);
    auto& panic = fear.AddComponent<Tidebrawl::Panic>();
    panic.child = model.handle<GameObject>();
    panic.fearEmo = emo.handle<GameObject>();
    // The same bound as the walls, so the flight is given the beach's own end.
    panic.bound = kWalkBound;
  }
}

// Fish ("Fish") roaming the whole bay in the shark's plane; the bot sharks watch them pass.
void MakeRoamers(Transform* parent, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& roamer = GameObject::Create("Roamer", parent);
    // Not "SmallFish", which is the tag the player's controller eats by, so touching a roamer
    // gives neither food nor points.
    roamer.setTag("Fish");
    // The roamers start 10 apart in height: -20, -10, 0 and so on.
    roamer.transform().setPosition({0, -20.0f + 10.0f * static_cast<float>(i), 0});
    Mesh("Model", &roamer.transform(), "Fish", Color::FromRGBA8(90, 160, 200, 255),
         {1.4f, 1.4f, 1.4f});
    Sensor(roamer, 1.2f, true);
    // Each roamer gets a seed of its own (5, 104734, 209463 and so on), so they do not all swim
    // the same path. Unsigned arithmetic wraps on overflow, which is harmless for a seed.
    roamer.AddComponent<NPCMovement>().seed = 5u + static_cast<unsigned>(i) * 104729u;
  }
}

// The officer walking the beach sideways, his gun holstered.
void MakeOfficer(Transform* parent) {
  GameObject& officer = GameObject::Create("Officer", parent);
  officer.setTag("NPC");
  officer.transform().setPosition({0, BreachBuilder::kSeaTop + 1.5f, 20});
  officer.transform().setEulerAngles({0, -90, 0});  // his right is +z
  Mesh("Body", &officer.transform(), "Cylinder", Color::FromRGBA8(40, 60, 140, 255),
       {1.2f, 2, 1.2f});
  Mesh("Cap", &officer.transform(), "Cylinder", Color::FromRGBA8(20, 30, 80, 255),
       {1.1f, 0.3f, 1.1f}, {0, 1.9f, 0});
  Mesh("Head", &officer.transform(), "Sphere", Color::FromRGBA8(245, 200, 170, 255), {1, 1, 1},
       {0, 1.5f, 0});
  // At 0.8 on his right side, which is towards +z after the turn above.
  GameObject& gun = Mesh("Weapon", &officer.transform(), "Box", Color::FromRGBA8(30, 30, 30, 255),
                         {0.3f, 0.4f, 1}, {0.8f, 0.4f, 0.5f});
  Sensor(officer, 1.6f, false);
  auto& npc = officer.AddComponent<Reefgulp::NPC>();
  npc.type = Reefgulp::NPC::VictimType::Police;
  npc.normalSpeed = 2.5f;
  auto& holster = officer.AddComponent<Reefgulp::WeaponToggler>();
  holster.WeaponsOff = true;
  holster.weapon = gun.handle<GameObject>();
}

// The island on the horizon, seen only while the shark is at the surface.
GameObject& MakeIsland() {
  GameObject& island = GameObject::Create("Island");
  // Set back to x = -36, away from the plane x = 0 where the shark and its prey are placed.
  island.transform().setPosition({-36, BreachBuilder::kSeaTop + 2, 30});
  Mesh("Sand", &island.transform(), "Sphere", Color::FromRGBA8(230, 205, 140, 255), {3, 8, 60});
  Mesh("Trunk", &island.transform(), "Cylinder", Color::FromRGBA8(130, 90, 50, 255), {1, 12, 1},
       {0, 8, 6});
  Mesh("Leaves", &island.transform(), "Sphere", Color::FromRGBA8(60, 160, 70, 255), {2, 3, 9},
       {0, 14, 6});
  // Starts hidden; PlayerController::AtSurface shows it.
  island.SetActive(false);
  return island;
}

}  // namespace

void SurvivalBuilder::Build(engine::Scene& scene, const Setup& setup) {
  // A named local, so the scope stays open until the end of Build and covers everything created
  // below.
  engine::Scene::BuildScope building(scene);
  BreachBuilder::SetUpLayers();
  BreachBuilder::MakeSea(nullptr);
  // The manager comes first, as the parts below are stored in it one by one.
  GameObject& managerObj = GameObject::Create("GameManager");
  auto& manager = managerObj.AddComponent<GameManager>();
  managerObj.AddComponent<QF_ScoreManager>();

  engine::Canvas& hudCanvas = engine::UiFactory::CreateCanvas("SurvivalCanvas", 20);
  Transform* hud = &hudCanvas.transform();
  GameObject& shark = MakeShark(hud);
  auto& controller = *shark.GetComponent<PlayerController>();
  manager.player = controller.handle<PlayerController>();
  // The shark is the player's own creature when one is owned.
  auto& dress = shark.AddComponent<PlayerInitialization>();
  GameObject& visual = shark.transform().Find("Visual")->gameObject();
  dress.playerContainer = visual.transform().handle<Transform>();
  // The plain model is what flickers and flashes until the shark is dressed; onDressed then puts
  // the new model in its place, so the effects act on the one in view.
  controller.mainPalyerObj = visual.transform().Find("Model")->gameObject().handle<GameObject>();
  dress.dressOnStart = true;
  dress.modelScale = 3.3f;  // as big as the bots' creatures
  dress.plainModel = controller.mainPalyerObj;
  dress.onDressed = [c = controller.handle<PlayerController>()](GameObject& model) {
    if (auto* shark = c.get()) shark->mainPalyerObj = model.handle<GameObject>();
  };
  BreachBuilder::MakeShockLook(shark, visual, controller.skeleton, controller.electricFX);
  GameObject& cam = BreachBuilder::MakeCamera(shark.transform());
  // Without a "Bubbles" child the handle stays empty, and AtSurface skips it.
  if (Transform* bubbles = cam.transform().Find("Bubbles"))
    controller.waterBubble = bubbles->gameObject().handle<GameObject>();
  controller.island = MakeIsland().handle<GameObject>();
  SoundManager::Build();

  // The round's HUD: the hunger bar, the score and the joystick, shown at tap-to-play.
  GameObject& panel = ShellUi::Fill("panelGame", hud);
  Reefgulp::FloatingJoystick& stick = BreachBuilder::MakeJoystick(&panel.transform());
  controller.fj = stick.handle<Reefgulp::FloatingJoystick>();
  // The hunger bar wakes with the scene, ready for the round's start.
  GameObject& barObj = ShellUi::Rect("QF_HealthBar", hud, {0, 860}, {620, 56});
  ShellUi::AddImage(barObj, Color::FromRGBA8(30, 20, 20, 220));
  GameObject& fillObj = ShellUi::Rect("mask", &barObj.transform(), {0, 0}, {610, 46});
  auto& fill = ShellUi::AddImage(fillObj, Color::FromRGBA8(240, 120, 40, 255));
  // Only a filled image follows the fill amount that the bar sets as hunger falls.
  fill.setType(engine::Image::Type::Filled);
  // The bar hangs on the HUD and not on the panel, which is switched off below: its Start has to
  // join the gameStart list before the round begins.
  auto& hunger = barObj.AddComponent<QF_HealthBar>();
  // Set before the bar's Start, which draws the first fill from it: 40 shows as 0.4.
  hunger.current = setup.hunger;
  hunger.mask = fill.handle<engine::Image>();
  ShellUi::Label("hungerLabel", &barObj.transform(), {0, 0}, {600, 46}, "Hunger", 34)
      .setColor(Color::white());
  engine::Text& starve =
      ShellUi::Label("starveImage", &panel.transform(), {0, 760}, {800, 90}, "Starving!", 64);
  starve.setColor(Color::FromRGBA8(255, 60, 60, 255));
  // Has to start hidden, because the warning sound plays only when hunger gets low while this is
  // still inactive.
  starve.gameObject().SetActive(false);
  hunger.starveImage = starve.gameObject().handle<GameObject>();
  GameObject& coinBar = ShellUi::Rect("coinBar", &panel.transform(), {380, 760}, {240, 80});
  ShellUi::AddImage(coinBar, Color::FromRGBA8(10, 20, 40, 200));
  engine::Text& coins =
      ShellUi::Label("coinText", &coinBar.transform(), {0, 0}, {220, 76}, "0", 48);
  coins.setColor(Color::FromRGBA8(255, 211, 0, 255));
  controller.coinText = coins.handle<engine::Text>();
  // The controller shows it at the first touch, in the same step that hides the tutorial.
  coinBar.SetActive(false);
  controller.coinBar = coinBar.handle<GameObject>();
  engine::Text& tutorial =
      ShellUi::Label("tutorial", &panel.transform(), {0, -300}, {900, 100}, "Touch to hunt", 64);
  tutorial.setColor(Color::white());
  tutorial.gameObject().SetActive(false);
  controller.tutorial = tutorial.gameObject().handle<GameObject>();
  // The joystick was made first; as the last sibling it lies over the labels added since.
  stick.transform().SetAsLastSibling();
  panel.SetActive(false);
  manager.panelGame = panel.handle<GameObject>();

  // The prey: a shoal in the sea and the victims at the surface, woken at tap-to-play.
  GameObject& prey = GameObject::Create("smallFish");
  BreachBuilder::MakeShoal(&prey.transform(), setup.shoalFish);
  // The same generator also serves the victims, so changing the order or number of draws moves
  // everything placed after it.
  auto& random = engine::Process::Current().random();
  for (int i = 0; i < setup.birds; ++i) {
    // Birds skim the surface and flee a shark that comes close.
    GameObject& bird = BreachBuilder::MakeBird(&prey.transform());
    bird.transform().setPosition({0, BreachBuilder::kSeaTop - 1, random.Range(-140.0f, 140.0f)});
    bird.transform().setEulerAngles({0, random.Range(0, 2) ? 0.0f : 180.0f, 0});
    bird.AddComponent<botBehave>();
  }
  for (int i = 0; i < setup.jellies; ++i)
    BreachBuilder::MakeJelly(&prey.transform())
        .transform()
        .setPosition({0, random.Range(-35.0f, 20.0f), random.Range(-130.0f, 130.0f)});
  MakeVictims(&prey.transform(), setup.victims);
  MakeWalkers(&prey.transform(), setup.walkers);
  // The officer comes only where there are victims.
  if (setup.victims > 0) MakeOfficer(&prey.transform());
  MakeRoamers(&prey.transform(), setup.roamers);
  // Made without a parent, so unlike the prey it is not switched off below.
  BreachBuilder::MakeSurfaceLife(nullptr);
  if (setup.fishGroups) {
    // More fish keep coming in small groups for as long as the shark lasts.
    auto& groups = prey.AddComponent<fishSpawner>();
    groups.parent = prey.transform().handle<Transform>();
    // The group is given as a function that makes a new one on each call. Its four fish form a
    // zigzag 3 apart: (0, 0), (3, 3), (0, 6) and (3, 9) in y and z.
    groups.fishChunk = {[](Transform* parent) -> GameObject& {
      GameObject& group = GameObject::Create("FishGroup", parent);
      for (int i = 0; i < 4; ++i)
        BreachBuilder::MakeFish(&group.transform())
            .transform()
            .setLocalPosition({0, static_cast<float>(i % 2) * 3, static_cast<float>(i) * 3});
      return group;
    }};
    // The groups enter at either end of the bay, at heights within the shark's reach.
    groups.positions = {{0, -30, -140}, {0, -10, 140}, {0, 10, -140}, {0, -38, 140}};
  }
  // Switched off only when complete, the fish spawner included.
  prey.SetActive(false);
  manager.smallFish = prey.handle<GameObject>();
  if (setup.hunter) BreachBuilder::MakeHunter(nullptr, shark.transform(), true);

  GameObject& bots = GameObject::Create("QF_BotSpawner");
  auto& botSpawner = bots.AddComponent<QF_BotSpawner>();
  // An amount above the three positions below is cut to three by the spawner.
  botSpawner.botAmount = setup.botAmount;
  botSpawner.parentHolder = bots.transform().handle<Transform>();
  // The nearest of these is about 45 units from the shark's start at (0, -5, -20), so no bot
  // appears on top of it.
  botSpawner.positions = {{0, 10, 25}, {0, -25, -60}, {0, 0, 80}};
  // The spawner's Start, which joins the gameStart list, waits until this object is active, so it
  // has to be woken before the round starts or no bots come.
  bots.SetActive(false);
  manager.spawner = bots.handle<GameObject>();

  engine::Button& tap =
      ShellUi::CaptionButton("TapToPlay", hud, {0, -200}, {520, 160}, "Tap to play");
  // The button keeps a handle, so a tap after the manager is gone does nothing.
  tap.onClick.AddListener([m = manager.handle<GameManager>()] {
    if (auto* p = m.get()) p->TapToPlay();
  });
  manager.tapToPlay = tap.gameObject().handle<GameObject>();

  // The end screen gets a canvas of its own, apart from the HUD, and the manager keeps its
  // transform as the parent for it.
  engine::Canvas& endCanvas = engine::UiFactory::CreateCanvas("GameEndCanvas", 40);
  manager.endCanvas = endCanvas.transform().handle<Transform>();
}

}  // namespace Maulfin2
