/*
 * Builds the whole creature-swap scene in code and wires its parts together by handles. A carrier
 * follows the road with the camera, the previews and the heroes' frame below it; Hero makes each
 * hero as a chain of nested holders, and Build hands the pieces to the finale, the selection, the
 * loader and the GM. The gameplay parts are built switched off: GM::Start enables the follower and
 * GM::StartIt the heroes' detectors. The order matters, as later objects take handles to earlier
 * ones.
 */
#include "src/modes/runner/hatchswitch/HatchSwitchScene.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/hatchswitch/CharacterSelection.h"
#include "src/modes/runner/hatchswitch/Collsion.h"
#include "src/modes/runner/hatchswitch/CollsionDetector.h"
#include "src/modes/runner/hatchswitch/Controller1.h"
#include "src/modes/runner/hatchswitch/EndDetector.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/LastProjectile.h"
#include "src/modes/runner/hatchswitch/LoadPlayer.h"
#include "src/modes/runner/hatchswitch/MoveForward.h"
#include "src/modes/runner/hatchswitch/SM.h"
#include "src/modes/runner/hatchswitch/SwapLevels.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"
#include "src/modes/runner/shared/Controller.h"
#include "src/modes/runner/shared/LabelProjection.h"
#include "src/modes/runner/shared/PathFollower.h"

namespace Beatlaw {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// One character's shape name and colour, used for both its preview and its running model.
struct Look {
  const char* shape;
  Color color;
};
// The first hero's looks (bird eaters) and the second's (dino eaters), one per character.
constexpr std::array<Look, HatchSwitchScene::kCharacters> kDragons{
    {{"Ray", Color::FromRGBA8(230, 70, 50)},
     {"Eel", Color::FromRGBA8(250, 140, 40)},
     {"Billfish", Color::FromRGBA8(200, 40, 90)},
     {"Anglerfish", Color::FromRGBA8(160, 80, 220)}}};
// An entry here is paired with the entry at the same index in kDragons, so both tables must keep
// the same order. Hero takes arrays of exactly four, which ties kCharacters to 4.
constexpr std::array<Look, HatchSwitchScene::kCharacters> kDinos{
    {{"Mosasaur", Color::FromRGBA8(40, 150, 70)},
     {"Plesiosaur", Color::FromRGBA8(40, 170, 170)},
     {"Turtle", Color::FromRGBA8(140, 160, 50)},
     {"ArmouredFish", Color::FromRGBA8(150, 110, 70)}}};

GameObject& Pose(const std::string& name, Transform* parent, Vector3 position, Vector3 angles) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(position);
  obj.transform().setLocalEulerAngles(angles);
  return obj;
}

GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}, Vector3 angles = {}) {
  GameObject& obj = Pose(name, parent, local, angles);
  // The scale stays on the mesh object itself. Colliders sit on unscaled holders above it, so
  // their sizes don't change with the mesh.
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// Each collider built here gets such a body: the objects are moved by their parents, by steering
// and by tweens, and gravity must not pull them off the road.
void Kinematic(GameObject& obj) {
  auto& body = obj.AddComponent<engine::Rigidbody>();
  body.setIsKinematic(true);
  body.setUseGravity(false);
}

engine::Text& WorldLabel(Transform& parent, const std::string& text, float height) {
  auto& canvas = engine::UiFactory::CreateCanvas("LevelLabel", 6, &parent);
  canvas.setRenderMode(engine::RenderMode::WorldSpace);
  canvas.transform().setLocalPosition({0, height, 0});
  engine::RectTransform::Of(canvas.gameObject()).setSizeDelta({160, 110});
  engine::Image& back = engine::UiFactory::CreateImage(
      "Back", &canvas.transform(), Color::FromRGBA8(20, 120, 60, 200), {130, 96});
  // Neither the back nor the text takes touches, so a label never gets in the way of a finger on
  // the screen.
  back.setRaycastTarget(false);
  engine::Text& label =
      engine::UiFactory::CreateText("Text", &canvas.transform(), text, 80, {160, 110});
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  label.setRaycastTarget(false);
  // The text's parent is the canvas. CollsionDetector relies on that when it shows or punches the
  // whole label through the text's parent.
  return label;
}

GameObject& Burst(Color color, float size) {
  GameObject& burst = Mesh("Burst", nullptr, "Burst", color, {size, size, size});
  // The burst shrinks from its size to 0.01 in 0.8 seconds and then destroys itself, so whoever
  // makes one has nothing to clean up.
  engine::DOScale(burst.transform(), 0.01f, 0.8f)
      .SetTarget(burst.transform())
      .OnComplete([h = burst.handle<GameObject>()] {
        if (h) GameObject::Destroy(*h);
      });
  return burst;
}

GameObject& FinalShot() {
  // The root keeps a scale of 1 and only the two meshes below it are enlarged, so the collider's
  // radius stays 6.
  GameObject& shot = GameObject::Create("FinalShot");
  Mesh("Fire", &shot.transform(), "Sphere", Color::FromRGBA8(255, 150, 40), {14, 14, 14});
  Mesh("Core", &shot.transform(), "Sphere", Color::FromRGBA8(255, 240, 150), {9, 9, 9});
  auto& hit = shot.AddComponent<engine::SphereCollider>();
  hit.setRadius(6);
  hit.setIsTrigger(true);
  Kinematic(shot);
  auto& rules = shot.AddComponent<LastProjectile>();
  // The explosion is passed as a maker, so no burst exists until LastProjectile asks for one.
  rules.Explosion = []() -> GameObject& { return Burst(Color::FromRGBA8(255, 120, 30), 5); };
  return shot;
}

// What Build needs from a finished hero. The plain pointers are for use while building; the looks
// are handles because LoadPlayer keeps them.
struct HeroParts {
  GameObject* steer = nullptr;
  CollsionDetector* rules = nullptr;
  Transform* models = nullptr;
  std::vector<engine::Handle<GameObject>> looks;
};

// One hero under its steering holder: its contacts, its growing model with one look per
// character (each can charge), its level label, the reach ahead with the fire, and the glow of a
// level-up.
HeroParts Hero(eType type, Transform* parent, float lane, const std::array<Look, 4>& looks) {
  // The chain is steer, hero, growth, pulse, models, look. Each holder has its own mover: steering
  // shifts the first, the hero keeps the lane, growth and pulse are scaled by separate tweens, and
  // a charge moves only the look. Merging two of them would make their movements overwrite each
  // other.
  HeroParts parts;
  const bool first = type == eType::Hero1;
  GameObject& steer = GameObject::Create(first ? "Steer1" : "Steer2", parent);
  parts.steer = &steer;
  // The -0.88 cancels the 0.88 by which the parent object is raised, so the hero stands at the
  // carrier's height.
  GameObject& hero = Pose(first ? "Hero1" : "Hero2", &steer.transform(), {0, -0.88f, lane}, {});
  hero.setTag("Player");
  auto& body = hero.AddComponent<engine::SphereCollider>();
  body.setRadius(0.75f);
  body.setCenter({0, 0.8f, 0});
  body.setIsTrigger(true);
  Kinematic(hero);
  auto& rules = hero.AddComponent<CollsionDetector>();
  rules.Type = type;
  // Stays off until GM::StartIt, so nothing is eaten and nobody dies before the run.
  rules.setEnabled(false);
  parts.rules = &rules;

  GameObject& growth = GameObject::Create("Growth", &hero.transform());
  rules.anim = growth.AddComponent<engine::Animator>().handle<engine::Animator>();
  rules.growth = growth.transform().handle<Transform>();
  GameObject& pulse = GameObject::Create("Pulse", &growth.transform());
  rules.pulse = pulse.transform().handle<Transform>();
  // The quarter turn points the looks' local z along the hero's forward x. EndDetector's charge
  // moves a look along local z and so goes straight ahead.
  GameObject& models = Pose("Models", &pulse.transform(), {}, {0, 90, 0});
  parts.models = &models.transform();
  for (std::size_t i = 0; i < looks.size(); ++i) {
    GameObject& look = GameObject::Create("Look" + std::to_string(i), &models.transform());
    Mesh("Mesh", &look.transform(), looks[i].shape, looks[i].color, {1.5f, 1.5f, 1.5f},
         {0, 0.8f, 0});
    auto& box = look.AddComponent<engine::BoxCollider>();
    box.setSize({1.4f, 1.4f, 1.8f});
    box.setCenter({0, 0.8f, 0});
    box.setIsTrigger(true);
    Kinematic(look);
    look.AddComponent<MoveForward>();
    // With each look inactive, EndDetector::ChosenModel finds none until a character has been
    // activated.
    look.SetActive(false);
    parts.looks.push_back(look.handle<GameObject>());
  }
  engine::Text& level = WorldLabel(hero.transform(), "0", 2.6f);
  // The level shows once the hero runs.
  level.transform().parent()->gameObject().SetActive(false);
  rules.LevelText = level.handle<engine::Text>();
  rules.HitVFXDino = [](Transform*) -> GameObject& {
    return Burst(Color::FromRGBA8(255, 200, 60), 3);
  };
  // The glow hangs under the hero and not under the growth holder, so it keeps its size however
  // big the model gets.
  GameObject& glow = Mesh("EvolveVFX", &hero.transform(), "Annulus",
                          Color::FromRGBA8(255, 240, 120), {2.6f, 1, 2.6f}, {0, 0.1f, 0});
  glow.SetActive(false);
  rules.EvolveVFX = glow.handle<GameObject>();

  GameObject& reach = GameObject::Create("EndDetector", &hero.transform());
  auto& ahead = reach.AddComponent<engine::BoxCollider>();
  // With its centre at 4.5 and a length of 4 the reach covers 2.5 to 6.5 ahead, while the hero's
  // own sphere ends at 0.75. An enemy is therefore met here first, which leaves time to fire or
  // charge before the bodies touch.
  ahead.setSize({4, 2, 1.4f});
  ahead.setCenter({4.5f, 1, 0});
  ahead.setIsTrigger(true);
  Kinematic(reach);
  auto& detector = reach.AddComponent<EndDetector>();
  detector.c = rules.handle<CollsionDetector>();
  detector.DinoModel = models.transform().handle<Transform>();
  // Turning by -90 about z lays the cone's upright axis along x, so the fire points forward.
  GameObject& laser = Mesh("Laser", &reach.transform(), "Cone", Color::FromRGBA8(255, 110, 20),
                           {0.9f, 4, 0.9f}, {3, 1, 0}, {0, 0, -90});
  laser.SetActive(false);
  detector.Laser = laser.handle<GameObject>();
  detector.setEnabled(false);
  // Linked last because the looks are made before the detector they report to.
  for (const auto& look : parts.looks)
    look->GetComponent<MoveForward>()->E = detector.handle<EndDetector>();
  return parts;
}

}  // namespace

void HatchSwitchScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  SM::Build();

  GameObject& carrier = GameObject::Create("PathFollower");
  auto& follower = carrier.AddComponent<Quakestride::PathFollower>();
  // The follower gets a function and not a GM, so it can be set up before the GM is created; until
  // then the function returns an empty state.
  follower.runState = &GM::FollowerState;
  follower.speed = kStartSpeed;
  follower.MaxSpeed = kStartMaxSpeed;
  // From a standstill at the start button to full speed in about three seconds.
  follower.IncreazseMultiplier = kSpeedUpPerSecond;
  follower.setEnabled(false);

  // The camera rides with the carrier (its frame: z forward, x right).
  GameObject& cam = Pose("Main Camera", &carrier.transform(), {0, 7, -9}, {28, 0, 0});
  cam.setTag("MainCamera");
  cam.AddComponent<engine::Camera>().fieldOfView = 60;
  cam.AddComponent<Quakestride::LabelProjection>();
  // Only a pose to copy: it shares the carrier as parent with the camera, so EndDetector can tween
  // the camera to these local values.
  GameObject& finalPose = Pose("FianlCamPos", &carrier.transform(), {0, 5.5f, -7.5f}, {22, 0, 0});

  GameObject& light = GameObject::Create("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();

  // The heroes' frame: x forward, z to the left.
  GameObject& mainParent = Pose("MainParent", &carrier.transform(), {}, {0, -90, 0});
  // Both heroes hang under this object, so its trigger box rides along with them and meets the
  // finish line when they do.
  GameObject& rulesObject = Pose("Collsion", &mainParent.transform(), {0, 0.88f, 0}, {});
  auto& finishBox = rulesObject.AddComponent<engine::BoxCollider>();
  // In this frame x is the way ahead, so the box is 1.5 long and 5 wide, reaching 2.5 to either
  // side.
  finishBox.setSize({1.5f, 2, 5});
  finishBox.setCenter({0, 0, 0});
  finishBox.setIsTrigger(true);
  Kinematic(rulesObject);
  HeroParts h1 = Hero(eType::Hero1, &rulesObject.transform(), -SwapLevels::kLane1, kDragons);
  HeroParts h2 = Hero(eType::Hero2, &rulesObject.transform(), -SwapLevels::kLane2, kDinos);
  auto& steer1 = h1.steer->AddComponent<Quakestride::Controller>();
  steer1._playerChild = h1.steer->transform().handle<Transform>();
  // One finger moves both heroes alike.
  steer1._touchSpeed = 0.65f;
  h2.steer->AddComponent<Controller1>();

  auto& rules = rulesObject.AddComponent<Collsion>();
  rules.Hero1 = h1.steer->transform().handle<Transform>();
  rules.Hero2 = h2.steer->transform().handle<Transform>();
  // The growth holder stands for the model, so what the finale does to it carries the pulse and
  // the looks along.
  rules.Hero1Model = h1.rules->growth;
  rules.Hero2Model = h2.rules->growth;
  // The holders' places are read before any steering has moved them, so they are the middle
  // positions.
  rules.H1start = h1.steer->transform().localPosition();
  rules.H2Start = h2.steer->transform().localPosition();
  rules.EvolveVFX1 = h1.rules->EvolveVFX;
  rules.EvolveVFX2 = h2.rules->EvolveVFX;
  for (float lane : {-SwapLevels::kLane1, -SwapLevels::kLane2}) {
    // The gathering sphere and the muzzle of a lane share one spot, 2.2 ahead and 1.2 up, so the
    // shot can leave from where the sphere was.
    GameObject& sphere =
        Mesh("Sphere", &rulesObject.transform(), "Sphere", Color::FromRGBA8(255, 170, 50),
             {0.6f, 0.6f, 0.6f}, {2.2f, 1.2f, lane});
    sphere.SetActive(false);
    GameObject& muzzle = Pose("ShootPos", &rulesObject.transform(), {2.2f, 1.2f, lane}, {});
    // Comparing floats exactly works because lane is a copy of the same constant. The two lanes
    // must differ, or both rounds would fill the first hero's fields.
    const bool first = lane == -SwapLevels::kLane1;
    (first ? rules.Sphere : rules.Sphere1) = sphere.transform().handle<Transform>();
    (first ? rules.ShootPos : rules.ShootPos1) = muzzle.transform().handle<Transform>();
  }
  // A maker and not a finished shot: each call creates a new one. Both heroes fire the same kind.
  rules.FinalShootProjectile = []() -> GameObject& { return FinalShot(); };
  rules.FinalShootProjectile1 = rules.FinalShootProjectile;

  // The character previews, ahead of the camera before the run.
  GameObject& choice = Pose("CharacterSelection", &carrier.transform(), {0, 0.3f, 5}, {});
  auto& selection = choice.AddComponent<CharacterSelection>();
  for (int i = 0; i < kCharacters; ++i) {
    GameObject& pair = GameObject::Create("Character" + std::to_string(i), &choice.transform());
    const auto idx = static_cast<std::size_t>(i);
    // The previews are separate objects from the running looks. They stand in the carrier's frame,
    // where x points right, so the first hero is on the left and the second on the right.
    Mesh("Dragon", &pair.transform(), kDragons[idx].shape, kDragons[idx].color, {2.6f, 2.6f, 2.6f},
         {-1.7f, 0.8f, 0}, {0, 200, 0});
    Mesh("Dino", &pair.transform(), kDinos[idx].shape, kDinos[idx].color, {2.6f, 2.6f, 2.6f},
         {1.7f, 0.8f, 0}, {0, 160, 0});
    pair.SetActive(false);
    // The previews are added in the same order as the looks in Hero, so one index means the same
    // character in both lists.
    selection.characters.push_back(pair.handle<GameObject>());
  }

  GameObject& players = GameObject::Create("LoadPlayer");
  auto& lp = players.AddComponent<LoadPlayer>();
  lp.Dragons = h1.looks;
  lp.Dinos = h2.looks;

  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("SwapCanvas", 30);
  GameObject& screens = UI::Build(&canvas.transform());
  // The result is used without a check, so UI::Build has to return an object that carries a UI.
  UI& ui = *screens.GetComponent<UI>();
  selection.PreviousBtn = ui.PreviousBtn;
  selection.NextBtn = ui.NextBtn;
  const engine::Handle<CharacterSelection> cs = selection.handle<CharacterSelection>();
  if (ui.PreviousBtn)
    ui.PreviousBtn->GetComponent<engine::Button>()->onClick.AddListener([cs] {
      if (cs) cs->PreviousCharacter();
    });
  if (ui.NextBtn)
    ui.NextBtn->GetComponent<engine::Button>()->onClick.AddListener([cs] {
      if (cs) cs->NextCharacter();
    });

  // Comes last because it takes handles to the follower, loader, selection and heroes made above.
  // GM::Start uses the templates and the follower, so these fields must be filled before it runs.
  GameObject& managerObject = GameObject::Create("GM");
  auto& gm = managerObject.AddComponent<GM>();
  gm.LevelPrefabs = SwapLevels::Templates();
  gm.p = follower.handle<Quakestride::PathFollower>();
  gm.Lp = lp.handle<LoadPlayer>();
  gm.Cs = cs;
  // GM::StartIt goes through this list to enable each hero's contacts and the reach below it; a
  // hero left out would run without eating or dying.
  gm.Cd = {h1.rules->handle<CollsionDetector>(), h2.rules->handle<CollsionDetector>()};
  gm.FianlCamPos = finalPose.transform().handle<Transform>();
}

}  // namespace Beatlaw
