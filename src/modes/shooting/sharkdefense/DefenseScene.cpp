/*
 * Assembles the battle scene in code: field, camera, managers, two towers and the screens, joined
 * by handles. Units and level layouts are not made here but stored as factory functions for the
 * towers and the battle manager to call. The order inside Build matters: the label canvas comes
 * before the manager whose layouts look it up, and the towers come before the HUD that takes their
 * handles. Panels are added to the canvas after the HUD parts they cover.
 */
#include "src/modes/shooting/sharkdefense/DefenseScene.h"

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
#include "engine/render/SpriteIcons.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/PlayerMoverDefense.h"
#include "src/modes/shooting/sharkdefense/UiManagerDefence.h"
#include "src/modes/shooting/sharkdefense/enemySpawner.h"
#include "src/modes/shooting/sharkdefense/gateScript.h"
#include "src/modes/shooting/sharkdefense/playerControllerSpawner.h"
#include "src/modes/shooting/sharkdefense/screens/DefenseHud.h"
#include "src/modes/shooting/sharkdefense/screens/GateLabel.h"
#include "src/modes/shooting/sharkdefense/soundManagerDefense.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace wall_keep {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Shared by the units and the look targets, so a unit that turns to a target keeps level.
constexpr float kUnitHeight = 0.35f;

// Position and scale are local to the parent; with a null parent, as for the corals, they are
// world values.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// The box is centred on the object. At local height 0.4 and 1 unit tall it spans -0.1 to 0.9,
// which takes in units at kUnitHeight.
GameObject& Trigger(const std::string& name, const std::string& tag, Transform* parent,
                    Vector3 local, Vector3 size) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.setTag(tag);
  obj.transform().setLocalPosition(local);
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.setSize(size);
  box.setIsTrigger(true);
  return obj;
}

// Starts inactive; whoever holds the handle switches it on when the effect is due.
GameObject& Puff(const std::string& name, Transform* parent, Color color, float size) {
  GameObject& fx = Mesh(name, parent, "Burst", color, {size, size, size}, {0, 0.3f, 0});
  fx.SetActive(false);
  return fx;
}

// Units capture a reference to their kind for later copies, so a kind must outlive them, as the
// constants below do. Never pass Unit a temporary.
struct UnitKind {
  const char* name;
  const char* tag;
  const char* shape;
  Color color;
  float scale;
  float radius;
  float speed;
  int health;
  bool enemy;
};

constexpr UnitKind kSmall{
    "PlayerUnit", "playerDino", "Shark", {0.25f, 0.55f, 0.95f, 1}, 0.8f, 0.35f, 2.5f, 1, false};
// Trades speed for endurance: 5 health at speed 2.0, against 1 health at 2.5 for the small unit.
constexpr UnitKind kBig{
    "PlayerBigUnit", "playerDino", "Orca", {0.15f, 0.3f, 0.75f, 1}, 1.4f, 0.6f, 2.0f, 5, false};
constexpr UnitKind kEnemy{
    "EnemyUnit", "enemyDino", "Anglerfish", {0.9f, 0.3f, 0.25f, 1}, 0.8f, 0.35f, 1.0f, 1, true};

GameObject& Unit(const UnitKind& kind) {
  GameObject& unit = GameObject::Create(kind.name);
  unit.setTag(kind.tag);
  Mesh("Model", &unit.transform(), kind.shape, kind.color, {kind.scale, kind.scale, kind.scale});
  // Enemies start at the far tower and face back down the field, towards z = 0.
  if (kind.enemy) unit.transform().setEulerAngles({0, 180, 0});
  auto& body = unit.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, so neither forces nor falling move the unit off the height
  // PlaceUnit gives it.
  body.setIsKinematic(true);
  body.setUseGravity(false);
  auto& sphere = unit.AddComponent<engine::SphereCollider>();
  sphere.setRadius(kind.radius);
  auto& mover = unit.AddComponent<PlayerMoverDefense>();
  mover.enemy = kind.enemy;
  mover.speed = kind.speed;
  mover.health = kind.health;
  mover.sphereC = sphere.handle<engine::SphereCollider>();
  mover.destroyParticle =
      Puff("Puff", &unit.transform(), Color::FromRGBA8(240, 240, 255), 0.7f).handle<GameObject>();
  // Builds a new unit from the kind instead of cloning this one, so the copy has full health
  // whatever this one has lost. It does not go through PlaceUnit, so the copy starts at the origin
  // and the caller must position it.
  mover.copyTemplate = [&kind]() -> GameObject& { return Unit(kind); };
  return unit;
}

// Changes only the height; x and z are left as they were, 0 for a unit fresh from Unit.
GameObject& PlaceUnit(GameObject& unit) {
  Vector3 at = unit.transform().position();
  at.y = kUnitHeight;
  unit.transform().setPosition(at);
  return unit;
}

GameObject& Tower(const std::string& name, float z, Color body, Color roof) {
  GameObject& tower = GameObject::Create(name);
  tower.transform().setPosition({0, 0, z});
  // The meshes hang under their own child, so they can be hidden while the tower's trigger and
  // puffs stay active. Build looks this child up by name.
  GameObject& visual = GameObject::Create("Visual", &tower.transform());
  Mesh("Body", &visual.transform(), "Cylinder", body, {1.6f, 1.6f, 1.6f}, {0, 0.8f, 0});
  Mesh("Roof", &visual.transform(), "Cone", roof, {1.9f, 1.0f, 1.9f}, {0, 2.1f, 0});
  return tower;
}

// The same value goes into the label and the script, so the number on screen and the one in play
// start out equal.
GameObject& Gate(Transform* layout, Transform* labels, float x, float z, int value) {
  GameObject& gate = GameObject::Create("Gate" + std::to_string(value), layout);
  gate.transform().setLocalPosition({x, 0, z});
  const Color frame = Color::FromRGBA8(80, 200, 255);
  Mesh("PostL", &gate.transform(), "Cylinder", frame, {0.15f, 1.4f, 0.15f}, {-1.0f, 0.7f, 0});
  Mesh("PostR", &gate.transform(), "Cylinder", frame, {0.15f, 1.4f, 0.15f}, {1.0f, 0.7f, 0});
  Mesh("Field", &gate.transform(), "Box", Color::FromRGBA8(80, 200, 255, 90), {2.0f, 1.2f, 0.05f},
       {0, 0.7f, 0});
  // Two units wide, it fills the gap between the posts at -1 and 1.
  Trigger("GateTrigger", "Gate", &gate.transform(), {0, 0.4f, 0}, {2.0f, 1.0f, 0.4f});
  // The value over the gate, on the battle's screen canvas.
  engine::Text& text =
      ShellUi::Label("GateValue", labels, {0, 0}, {160, 90}, std::to_string(value), 72);
  text.setColor(Color::white());
  // The label sits on the canvas, not under the gate, so it needs the gate's transform to follow.
  // Destroying the layout does not take the label with it.
  text.gameObject().AddComponent<GateLabel>().target = gate.transform().handle<Transform>();
  auto& script = gate.AddComponent<gateScript>();
  script.gateValue = value;
  script.textValue = text.handle<engine::Text>();
  return gate;
}

// A look line: units of one side that cross it turn to the target (the line parent's first
// child).
void LookLine(Transform* layout, const std::string& tag, float lineZ, float targetZ) {
  GameObject& lines = GameObject::Create(tag, layout);
  // Created before the trigger, so that it becomes child 0; swapping the two would make the line
  // its own target.
  GameObject& target = GameObject::Create("Target", &lines.transform());
  target.transform().setLocalPosition({0, kUnitHeight, targetZ});
  Trigger("Line", tag, &lines.transform(), {0, 0.4f, lineZ}, {14.0f, 1.0f, 0.3f});
}

// A value of 0 marks an unused slot in the layout table.
struct GatePlace {
  float x, z;
  int value;
};

}  // namespace

// Makes one level's gates and look lines. An index past the last layout wraps round to the first,
// while the object's name keeps the full number; a negative index is not allowed. Index 0 gives
// "Level1" with a single gate of value 2 at z = 5.
GameObject& DefenseScene::Layout(int index) {
  // The gates' values go on the screen canvas (made before the battle manager wakes).
  GameObject* canvas = GameObject::Find("GateLabels");
  Transform* labels = canvas ? &canvas->transform() : nullptr;
  GameObject& layout = GameObject::Create("Level" + std::to_string(index + 1));
  static constexpr GatePlace kGates[kLayouts][3] = {{{0, 5, 2}, {0, 0, 0}, {0, 0, 0}},
                                                    {{-2, 5, 3}, {2, 5, 2}, {0, 0, 0}},
                                                    {{0, 5, 3}, {-3.2f, 6.5f, 2}, {3.2f, 6.5f, 2}},
                                                    {{-1.5f, 4, 2}, {1.5f, 7.5f, 2}, {0, 0, 0}}};
  for (const GatePlace& g : kGates[index % kLayouts])
    if (g.value > 0) Gate(&layout.transform(), labels, g.x, g.z, g.value);
  // This line stands 4 units before the enemy tower and aims at z = 0, the player's tower. The
  // next stands 8 units before the enemy tower and aims at that tower.
  LookLine(&layout.transform(), "lookLine", kFieldLength - 4, 0);
  LookLine(&layout.transform(), "lookLineEnemy", kFieldLength - 8, kFieldLength);
  return layout;
}

void DefenseScene::Build(engine::Scene& scene) {
  // Has to stay open until Build returns, as the Create calls below name no scene themselves.
  engine::Scene::BuildScope building(scene);
  // The field.
  // The sand in tiles, so that none is cut where it passes the camera.
  GameObject& bed = GameObject::Create("Seabed");
  // Eight rows of four tiles, each 4 units wide, cover x from -8 to 8 and z from -8 to 24. The two
  // middle columns are darker and mark a lane from -4 to 4.
  for (int row = -2; row < 6; ++row)
    for (int column = -2; column < 2; ++column)
      Mesh("Sand", &bed.transform(), "Plane",
           column == -1 || column == 0 ? Color::FromRGBA8(160, 144, 104)
                                       : Color::FromRGBA8(190, 172, 125),
           {4, 1, 4},
           {4.0f * static_cast<float>(column) + 2, 0, 4.0f * static_cast<float>(row) + 2});
  for (int i = 0; i < 8; ++i) {
    // The corals run from z = 1.5 to 16.9, even ones on the left and odd ones on the right,
    // outside the gates.
    const float z = 1.5f + 2.2f * static_cast<float>(i);
    Mesh("Coral" + std::to_string(i), nullptr, "Cone", Color::FromRGBA8(240, 110, 140),
         {0.5f, 0.9f, 0.5f}, {i % 2 ? 6.3f : -6.3f, 0.45f, z});
  }
  GameObject& light = GameObject::Create("FieldLight");
  light.transform().setEulerAngles({55, -20, 0});
  light.AddComponent<engine::Light>();
  GameObject& cam = GameObject::Create("DefenseCamera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 62;
  camera.backgroundColor = Color::FromRGBA8(10, 60, 100, 255);
  // Stands behind the player's tower, looking down the field. At a pitch of 52 degrees the view's
  // middle meets the ground near z = 4, about 10.5 units ahead.
  cam.transform().setPosition({0, 13.5f, -6.5f});
  cam.transform().setEulerAngles({52, 0, 0});

  // Layout finds this canvas by its name, so the two strings must match and the canvas must exist
  // before a layout is built.
  engine::UiFactory::CreateCanvas("GateLabels", 10);
  // The managers: the level layout is built when the battle manager wakes.
  GameObject& managers = GameObject::Create("GameManager_def");
  auto& manager = managers.AddComponent<GameManager_def>();
  // The index is captured by value, since the functions are called after this loop has ended.
  for (int i = 0; i < kLayouts; ++i)
    manager.levelPrefabList.push_back([i]() -> GameObject& { return Layout(i); });
  auto& ui = GameObject::Create("UiManagerDefence").AddComponent<UiManagerDefence>();
  GameObject& soundObject = GameObject::Create("soundManagerDefense");
  soundObject.AddComponent<engine::AudioSource>();
  auto& sounds = soundObject.AddComponent<soundManagerDefense>();
  sounds.deploySfx = {engine::AudioClip::Load("DefenseDeploy1"),
                      engine::AudioClip::Load("DefenseDeploy2")};
  sounds.towerHitSfx = {engine::AudioClip::Load("DefenseTowerHit1"),
                        engine::AudioClip::Load("DefenseTowerHit2")};
  sounds.killSfx = engine::AudioClip::Load("DefenseKill");
  sounds.towerDestroySfx = engine::AudioClip::Load("DefenseTowerDestroy");
  sounds.gateSfx = engine::AudioClip::Load("DefenseGate");

  // The towers.
  GameObject& own =
      Tower("PlayerTower", 0, Color::FromRGBA8(60, 130, 230), Color::FromRGBA8(30, 70, 160));
  // Spans x from -7 to 7, far wider than the tower, so a unit that arrives off to the side still
  // reaches it.
  Trigger("TowerTrigger", "playerSpawner", &own.transform(), {0, 0.4f, 0}, {14, 1.5f, 1.2f});
  auto& player = own.AddComponent<playerControllerSpawner>();
  // Each call makes a new unit at the right height but at x = z = 0, so the spawner has to move it
  // to its starting point.
  player.minion = []() -> GameObject& { return PlaceUnit(Unit(kSmall)); };
  player.Bigminion = []() -> GameObject& { return PlaceUnit(Unit(kBig)); };
  // Tower gives each tower a child named "Visual", so the result of Find is used without a null
  // check. Rename it in both places or not at all.
  player.spawnObjectVisual = own.transform().Find("Visual")->gameObject().handle<GameObject>();
  player.damageParticle =
      Puff("Hit", &own.transform(), Color::FromRGBA8(255, 200, 90), 1.4f).handle<GameObject>();
  player.destroyParticle =
      Puff("Explosion", &own.transform(), Color::FromRGBA8(255, 120, 30), 4).handle<GameObject>();

  // Built like the player's tower but at the far end of the field, with one kind of unit and no
  // charge bar.
  GameObject& rival = Tower("EnemyTower", kFieldLength, Color::FromRGBA8(200, 60, 60),
                            Color::FromRGBA8(120, 30, 30));
  Trigger("TowerTrigger", "enemySpawner", &rival.transform(), {0, 0.4f, 0}, {14, 1.5f, 1.2f});
  auto& enemy = rival.AddComponent<enemySpawner>();
  enemy.minion = []() -> GameObject& { return PlaceUnit(Unit(kEnemy)); };
  enemy.spawnObjectVisual = rival.transform().Find("Visual")->gameObject().handle<GameObject>();
  enemy.damageParticle =
      Puff("Hit", &rival.transform(), Color::FromRGBA8(255, 200, 90), 1.4f).handle<GameObject>();
  enemy.destroyParticle =
      Puff("Explosion", &rival.transform(), Color::FromRGBA8(255, 120, 30), 4).handle<GameObject>();

  // The screens.
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("DefenseCanvas", 20);
  Transform* root = &canvas.transform();
  // Added once both towers exist, because it takes handles to their spawners to read from.
  auto& hud = canvas.gameObject().AddComponent<DefenseHud>();
  hud.playerTower = player.handle<playerControllerSpawner>();
  hud.enemyTower = enemy.handle<enemySpawner>();
  engine::Text& level = ShellUi::Label("txtLevel", root, {0, 860}, {500, 80}, "", 54);
  level.setColor(Color::white());
  hud.levelText = level.handle<engine::Text>();
  engine::Text& own_ = ShellUi::Label("txtPlayerTower", root, {-300, -700}, {400, 70}, "", 44);
  own_.setColor(Color::FromRGBA8(140, 200, 255));
  hud.playerHealthText = own_.handle<engine::Text>();
  engine::Text& rival_ = ShellUi::Label("txtEnemyTower", root, {0, 760}, {500, 70}, "", 44);
  rival_.setColor(Color::FromRGBA8(255, 150, 140));
  hud.enemyHealthText = rival_.handle<engine::Text>();
  GameObject& coinIcon = ShellUi::Rect("imgCoin", root, {300, 860}, {70, 70});
  ShellUi::AddImage(coinIcon, Color::white(), engine::SpriteIcons::kCoins);
  engine::Text& coins = ShellUi::Label("txtCoins", root, {420, 860}, {200, 70}, "0", 46);
  coins.setColor(Color::white());
  // The coin text belongs to the UI manager, while the level and tower texts belong to the HUD.
  ui.coinText = coins.handle<engine::Text>();
  GameObject& barBack = ShellUi::Rect("BigUnitBar", root, {200, -700}, {380, 40});
  ShellUi::AddImage(barBack, Color::FromRGBA8(20, 20, 30, 200));
  // Smaller than its backing by 10 each way, which leaves a border of 5 all round.
  GameObject& barFill = ShellUi::Rect("Fill", &barBack.transform(), {0, 0}, {370, 30});
  engine::Image& fill = ShellUi::AddImage(barFill, Color::FromRGBA8(255, 211, 0));
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  // Starts empty. The fill is horizontal, so an amount of 0.5 shows 185 of the 370 units. The
  // player's spawner gets the handle below and drives it.
  fill.setFillAmount(0);
  player.fillImg = fill.handle<engine::Image>();
  GameObject& hand = ShellUi::Rect("TutorialHand", root, {0, -480}, {900, 200});
  ShellUi::Label("Text", &hand.transform(), {0, 0}, {900, 120}, "Hold to send sharks, drag to move",
                 48)
      .setColor(Color::white());
  ui.tutorialHand = hand.handle<GameObject>();
  engine::Button& home = ShellUi::CaptionButton("btnHome", root, {-400, 860}, {220, 100}, "Home");
  // Listeners hold a handle to the UI manager, so a press after it is gone does nothing.
  home.onClick.AddListener([u = ui.handle<UiManagerDefence>()] {
    if (UiManagerDefence* m = u.get()) m->home();
  });
  ui._homeButton = home.gameObject().handle<GameObject>();

  // Later siblings are drawn over earlier ones, so the panel covers the HUD made before it.
  GameObject& fail = ShellUi::Fill("FailPanel", root);
  ShellUi::AddImage(fail, Color::FromRGBA8(30, 10, 20, 225));
  ShellUi::Label("txtFailed", &fail.transform(), {0, 250}, {1000, 160}, "Your tower fell!", 80)
      .setColor(Color::white());
  // Centred 220 to either side and 360 wide, the two buttons leave a gap of 80 between them.
  engine::Button& failHome =
      ShellUi::CaptionButton("btnHome", &fail.transform(), {-220, -150}, {360, 140}, "Home");
  engine::Button& failRestart =
      ShellUi::CaptionButton("btnRestart", &fail.transform(), {220, -150}, {360, 140}, "Restart");
  failHome.onClick.AddListener([u = ui.handle<UiManagerDefence>()] {
    if (UiManagerDefence* m = u.get()) m->home();
  });
  failRestart.onClick.AddListener([u = ui.handle<UiManagerDefence>()] {
    if (UiManagerDefence* m = u.get()) m->restart();
  });
  // Hidden only after its contents are wired; the UI manager shows it through the handle stored
  // next.
  fail.SetActive(false);
  ui.failPanel = fail.handle<GameObject>();

  ResourceClaimAnimation::Build(root);
  // Comes last under the root, so it is drawn over everything else on this canvas, and it too
  // starts hidden.
  GameObject& win = LevelCompleteGlobal::Build(root);
  win.SetActive(false);
  ui.winPanel = win.handle<GameObject>();
}

}  // namespace wall_keep
