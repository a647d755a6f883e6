/*
 * Assembles a playable level in code: managers and light, then the road with its pieces, the
 * crowd, the camera and the screens. Pieces are children of a track inside the road, so moving the
 * one road transform carries them towards the crowd. Tags and child order are the contract with
 * the gameplay code: PlayerManager tells pieces apart by tag and finds banners and member holders
 * by index. Build runs the steps in order, because later ones need references that earlier ones
 * return.
 */
#include "src/modes/runner/tallyhorde/TallyhordeScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/tallyhorde/CameraControllerRig.h"
#include "src/modes/runner/tallyhorde/CrowdFigures.h"
#include "src/modes/runner/tallyhorde/CrowdPoints.h"
#include "src/modes/runner/tallyhorde/CrowdSound.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/GateManager.h"
#include "src/modes/runner/tallyhorde/LevelEndTrigger.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"
#include "src/modes/runner/tallyhorde/TallyhordController.h"
#include "src/modes/runner/tallyhorde/TallyhordeLevels.h"
#include "src/modes/runner/tallyhorde/enemyManager.h"
#include "src/modes/runner/tallyhorde/screens/CompleteUi.h"
#include "src/modes/runner/tallyhorde/screens/FailUi.h"
#include "src/modes/runner/tallyhorde/screens/MenuManager.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Kind = TallyhordeLevels::Piece::Kind;

constexpr float kTile = 1.0f;

// Gives looks only; what the crowd can touch comes from TriggerBox.
void Mesh(Transform& parent, const char* name, const char* shape, Vector3 at, Vector3 scale,
          Color color) {
  GameObject& obj = GameObject::Create(name, &parent);
  obj.transform().setLocalPosition(at);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
}

// The height is that of the box's centre, so half the vertical size rests it on the road: 2.5 tall
// at 1.25 spans 0 to 2.5. Being a trigger, it reports the crowd without blocking it.
engine::BoxCollider& TriggerBox(GameObject& obj, Vector3 size, float height) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.setSize(size);
  box.setCenter({0, height, 0});
  box.setIsTrigger(true);
  return box;
}

// A number drawn over the road on a plate of its own colour, facing the camera.
engine::Text& Label(const char* name, Transform& parent, Vector3 at, Color plate, int fontSize) {
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas(name, 5, &parent);
  canvas.setRenderMode(engine::RenderMode::WorldSpace);
  canvas.transform().setLocalPosition(at);
  engine::RectTransform::Of(canvas.gameObject()).setSizeDelta({180, 90});
  engine::Image& back = engine::UiFactory::CreateImage("Plate", &canvas.transform(), plate);
  engine::RectTransform::Of(back.gameObject()).setSizeDelta({170, 84});
  // Neither the plate nor the text takes raycasts, so labels over the road do not catch touches
  // meant for the screens.
  back.setRaycastTarget(false);
  engine::Text& text =
      engine::UiFactory::CreateText("Text", &canvas.transform(), "", fontSize, {220, 110});
  text.setColor(Color::white());
  text.setRaycastTarget(false);
  return text;
}

// Places the root of a piece at road level, with z measured along the track from where the crowd
// starts.
GameObject& At(const char* name, Transform& track, float x, float z) {
  GameObject& obj = GameObject::Create(name, &track);
  obj.transform().setLocalPosition({x, 0, z});
  return obj;
}

// The tag, the trigger box and the GateManager must sit on the same object, because PlayerManager
// looks for the manager on the object it hit. It also closes the first two children of the parent,
// so the gates have to be direct children of their pair.
void GateOf(Transform& pair, const char* name, float x, TallyhordeLevels::Gate value) {
  GameObject& gate = GameObject::Create(name, &pair);
  gate.transform().setLocalPosition({x, 0, 0});
  gate.setTag("gate");
  TriggerBox(gate, {2.6f, 2.5f, 0.4f}, 1.25f);
  const Color glass =
      value.multiply ? Color::FromRGBA8(40, 170, 240) : Color::FromRGBA8(60, 200, 90);
  Mesh(gate.transform(), "Glass", "Box", {0, 1.1f, 0}, {2.6f, 2.2f, 0.08f}, glass);
  Mesh(gate.transform(), "PostLeft", "Box", {-1.32f, 1.2f, 0}, {0.1f, 2.4f, 0.1f}, Color::white());
  Mesh(gate.transform(), "PostRight", "Box", {1.32f, 1.2f, 0}, {0.1f, 2.4f, 0.1f}, Color::white());
  auto& manager = gate.AddComponent<GateManager>();
  // Only the raw value is stored here; GateManager::Start evens it if needed and fills the label,
  // which is created empty.
  manager.randomNumber = value.value;
  manager.multiply = value.multiply;
  manager.GateNo =
      Label("Label", gate.transform(), {0, 1.4f, -0.1f},
            value.multiply ? Color::FromRGBA8(10, 80, 160) : Color::FromRGBA8(20, 110, 40), 70)
          .handle<engine::Text>();
}

}  // namespace

// The banner has to be created before the holder, since PlayerManager expects the enemyManager on
// child 1. The figures are not made here: the manager receives the functions that make them, along
// with the group's size.
GameObject& TallyhordeScene::EnemyGroup(Transform& track, float z, int members, bool endOfLine) {
  GameObject& enemy = At(endOfLine ? "EndOfLineGroup" : "EnemyGroup", track, 0, z);
  enemy.setTag("enemy");
  // Two units wider than the road, so the crowd cannot slip past at the edge.
  TriggerBox(enemy, {TallyhordeScene::kRoadWidth + 2, 2.5f, 0.6f}, 1.25f);
  // Child 0: the group's banner; child 1: the holder of its members.
  engine::Text& count = Label("Banner", enemy.transform(), {0, endOfLine ? 4.2f : 2.2f, 2.0f},
                              Color::FromRGBA8(170, 20, 30), 70);
  GameObject& holder = GameObject::Create("Holder", &enemy.transform());
  // The holder stands 2 units behind the trigger, so the fight begins before the crowd reaches the
  // enemies.
  holder.transform().setLocalPosition({0, 0.6f, 2.0f});
  auto& group = holder.AddComponent<enemyManager>();
  group._isEol = endOfLine;
  group.spawnAmmount = members;
  group.CounterTxt = count.handle<engine::Text>();
  group.stickMan = &CrowdFigures::EnemyMember;
  group._boss = &CrowdFigures::Boss;
  return enemy;
}

GameObject& TallyhordeScene::GatePair(Transform& track, float z, TallyhordeLevels::Gate left,
                                      TallyhordeLevels::Gate right) {
  GameObject& pair = At("GatePair", track, 0, z);
  GateOf(pair.transform(), "GateLeft", -kGateX, left);
  GateOf(pair.transform(), "GateRight", kGateX, right);
  return pair;
}

namespace {

void PieceAt(Transform& track, const TallyhordeLevels::Piece& piece) {
  switch (piece.kind) {
    case Kind::GatePair:
      TallyhordeScene::GatePair(track, piece.z, piece.left, piece.right);
      break;
    case Kind::Spike: {
      GameObject& spike = At("Spikes", track, piece.x, piece.z);
      spike.setTag("Spike");
      TriggerBox(spike, {piece.width, 0.8f, 0.8f}, 0.4f);
      Mesh(spike.transform(), "Base", "Box", {0, 0.05f, 0}, {piece.width, 0.1f, 0.8f},
           Color::FromRGBA8(90, 90, 100));
      // A cone takes 0.4 units of width. A strip 2.4 wide gets 6 of them, centred from -1.0 to
      // 1.0, which leaves 0.2 at both ends.
      const int cones = static_cast<int>(piece.width / 0.4f);
      for (int i = 0; i < cones; ++i)
        Mesh(spike.transform(), "Spike", "Cone", {-piece.width / 2 + 0.2f + 0.4f * i, 0.3f, 0},
             {0.25f, 0.5f, 0.25f}, Color::FromRGBA8(230, 230, 240));
      break;
    }
    case Kind::Jump: {
      GameObject& pad = At("JumpPad", track, piece.x, piece.z);
      pad.setTag("jump");
      TriggerBox(pad, {piece.width, 0.6f, 1.0f}, 0.3f);
      Mesh(pad.transform(), "Pad", "Box", {0, 0.02f, 0}, {piece.width, 0.04f, 1.0f},
           Color::FromRGBA8(255, 200, 30));
      break;
    }
    case Kind::EnemyGroup:
      TallyhordeScene::EnemyGroup(track, piece.z, piece.members, false);
      break;
    case Kind::EndOfLine:
      TallyhordeScene::EnemyGroup(track, piece.z, piece.members, true);
      break;
    case Kind::FinishLine: {
      GameObject& line = At("FinishLine", track, 0, piece.z);
      line.setTag("FinishLine");
      TriggerBox(line, {TallyhordeScene::kRoadWidth + 2, 2.5f, 0.3f}, 1.25f);
      // Twelve squares of 0.5 have centres from -2.75 to 2.75 and so cover -3 to 3, alternating
      // white and black.
      for (int i = 0; i < 12; ++i)
        Mesh(line.transform(), "Check", "Box", {-2.75f + 0.5f * i, 0.02f, 0}, {0.5f, 0.04f, 0.5f},
             i % 2 ? Color::black() : Color::white());
      break;
    }
    // Has no tag and no mesh: the crowd's own trigger code passes over it, and LevelEndTrigger
    // does the work.
    case Kind::LevelEnd: {
      GameObject& end = At("LevelEnd", track, 0, piece.z);
      TriggerBox(end, {TallyhordeScene::kRoadWidth + 2, 2.5f, 0.5f}, 1.25f);
      end.AddComponent<LevelEndTrigger>();
      break;
    }
  }
}

Transform& BuildRoad(const TallyhordeLevels::Level& level) {
  // The road runs towards the crowd along its own forward axis; its track keeps the world's
  // directions, so that the pieces stand down the road at +z.
  GameObject& road = GameObject::Create("Road");
  // The two half turns cancel out for the pieces but leave the road's forward axis pointing to -z.
  // PlayerManager moves the road along that axis, so a piece at z 10 reaches the crowd after 10
  // units of travel.
  road.transform().setEulerAngles({0, 180, 0});
  GameObject& track = GameObject::Create("Track", &road.transform());
  track.transform().setLocalEulerAngles({0, 180, 0});
  Transform& t = track.transform();
  const float length = level.roadLength;
  // Short tiles, so that every figure on the road is drawn over the stretch it stands on.
  for (float z = -6; z < length; z += kTile) {
    const float mid = z + kTile / 2;
    // Halving z makes stripes two tiles deep: z 2 and 3 give 1, z 4 and 5 give 2. Behind the start
    // the remainder can be -1, which still counts as odd.
    const Color floor = static_cast<int>(z / 2) % 2 ? Color::FromRGBA8(200, 215, 230)
                                                    : Color::FromRGBA8(188, 204, 222);
    Mesh(t, "Floor", "Box", {0, -0.05f, mid}, {TallyhordeScene::kRoadWidth, 0.1f, kTile}, floor);
    Mesh(t, "RailLeft", "Box", {-TallyhordeScene::kRoadWidth / 2 - 0.1f, 0.1f, mid},
         {0.2f, 0.3f, kTile}, Color::FromRGBA8(250, 140, 40));
    Mesh(t, "RailRight", "Box", {TallyhordeScene::kRoadWidth / 2 + 0.1f, 0.1f, mid},
         {0.2f, 0.3f, kTile}, Color::FromRGBA8(250, 140, 40));
  }
  for (const auto& piece : level.pieces) PieceAt(t, piece);
  return road.transform();
}

// The crowd is the first child of the controller object, and that is the child StopController
// brings back to the middle. Steering moves the crowd inside this parent, while the parent itself
// stays put.
PlayerManager& BuildCrowd(Transform& road) {
  GameObject& controllerObject = GameObject::Create("CrowdController");
  // This height cancels the formation height of -0.55, so members in formation stand at road
  // level.
  controllerObject.transform().setPosition({0, 0.55f, 0});
  auto& controller = controllerObject.AddComponent<TallyhordController>();
  GameObject& crowdObject = GameObject::Create("Crowd", &controllerObject.transform());
  crowdObject.setLayer(CrowdFigures::kCrowdLayer);
  // Kinematic, so that scripts alone move the crowd and physics forces do not push it.
  crowdObject.AddComponent<engine::Rigidbody>().setIsKinematic(true);
  auto& sphere = crowdObject.AddComponent<engine::SphereCollider>();
  // With the parent's height, the sphere spans 0 to 0.6 above the road, low enough to meet the
  // spike and jump boxes. It is small and sits at the crowd's centre, so the gate taken depends on
  // where the centre passes, not on the outer members.
  sphere.setRadius(0.3f);
  sphere.setCenter({0, -0.25f, 0});
  sphere.setIsTrigger(true);
  // Child 0: the banner with the crowd's count.
  engine::Text& count =
      Label("Banner", crowdObject.transform(), {0, 1.5f, 0}, Color::FromRGBA8(20, 80, 200), 70);
  // The banner already exists at this point, so members made later by PlayerManager::Start come
  // after it, as Members() requires.
  auto& crowd = crowdObject.AddComponent<PlayerManager>();
  crowd.CounterTxt = count.handle<engine::Text>();
  crowd.stickMan = &CrowdFigures::Member;
  crowd.roadSpeed = TallyhordeScene::kStartRoadSpeed;
  crowd.road = road.handle<Transform>();
  // Both handles name the crowd itself, so the sideways move and the lean act on the same
  // transform, and the members and the banner turn with it.
  controller._playerChild = crowdObject.transform().handle<Transform>();
  controller._playerVisual = crowdObject.transform().handle<Transform>();
  return crowd;
}

void BuildCamera(Transform& follow) {
  GameObject& cam = GameObject::Create("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 60;
  camera.backgroundColor = Color::FromRGBA8(30, 110, 170);
  cam.transform().setEulerAngles({36, 0, 0});
  auto& rig = cam.AddComponent<CameraControllerRig>();
  rig.followTarget = follow.handle<Transform>();
  // Placed at its follow offset from the start, so the view does not have to travel there first.
  cam.transform().setPosition(follow.position() + rig.followOffset);
}

}  // namespace

// The build scope stays open for the whole function, because the objects below are created without
// naming a scene.
void TallyhordeScene::Build(engine::Scene& scene, const std::string& name) {
  engine::Scene::BuildScope building(scene);
  CrowdFigures::SetUpLayers();
  GameObject& managers = GameObject::Create("GameMangerCount");
  auto& hub = managers.AddComponent<GameMangerCount>();
  auto& points = managers.AddComponent<CrowdPoints>();
  managers.AddComponent<CrowdSound>();

  GameObject& light = GameObject::Create("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();

  Transform& road = BuildRoad(TallyhordeLevels::For(name));
  PlayerManager& crowd = BuildCrowd(road);
  // The camera follows the controller object and not the crowd, so steering sideways does not
  // swing the view.
  BuildCamera(*crowd.transform().parent());

  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("TallyCanvas", 30);
  MenuManager& menu = MenuManager::Build(canvas.transform());
  // The points component is created with the managers, before the menu exists, so its text can
  // only be connected here.
  points.PointText = menu.PointText;

  engine::Canvas& endCanvas = engine::UiFactory::CreateCanvas("TallyEndCanvas", 40);
  ResourceClaimAnimation::Build(&endCanvas.transform());
  GameObject& win = LevelCompleteGlobal::Build(&endCanvas.transform());
  // The win screen is built hidden, and the hub gets a handle to it. That step needs the object
  // returned by Build to carry the LevelCompleteGlobal component itself.
  win.SetActive(false);
  hub._levelCompleteGlobal = win.GetComponent<LevelCompleteGlobal>()->handle<LevelCompleteGlobal>();
  CompleteUi::Build(endCanvas.transform());
  FailUi::Build(endCanvas.transform());
}
