/*
 * Builds the runner's levels in code. Templates hands out one factory for each listed id; when a
 * factory is called, Layout turns the id into a path and a list of road items, and Build turns
 * those into scene objects. Build sets the path first, since the road, the items and the finale
 * are all placed along it. BuildItem makes each piece at the level's origin and PlaceOnPath then
 * moves it, so a piece's inner offsets must sit on its children.
 */
#include "src/modes/runner/fishrun/LevelLibrary.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "engine/scene/PathCreator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/fishrun/BigBoss.h"
#include "src/modes/runner/fishrun/Boss.h"
#include "src/modes/runner/fishrun/Enemy.h"
#include "src/modes/runner/fishrun/Gate.h"
#include "src/modes/runner/fishrun/GateTrigger.h"
#include "src/modes/runner/fishrun/Gem.h"
#include "src/modes/runner/fishrun/GunGate.h"
#include "src/modes/runner/fishrun/Human.h"
#include "src/modes/runner/fishrun/LevelDetails.h"
#include "src/modes/runner/fishrun/LevelPrefabManager.h"
#include "src/modes/runner/fishrun/Mine.h"
#include "src/modes/runner/fishrun/PolceBoat.h"
#include "src/modes/runner/fishrun/Trigger.h"
#include "src/modes/runner/fishrun/Wall.h"
#include "src/modes/runner/fishrun/WallSolo.h"

namespace Quakestride {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Kind = RoadItem::Kind;

// Shared by the road pieces and the finish line, so the finish trigger reaches across the whole
// road.
constexpr float kRoadWidth = 16;

// The scale also applies to what is later parented to the mesh: child positions and sizes are then
// in fractions of it. Pieces with several parts mostly hang their meshes on an unscaled root for
// that reason.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// The box only reports contacts and does not block; whatever should stop the creature needs a
// behaviour that reacts to the contact.
void Trigger(GameObject& obj, Vector3 size) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.setSize(size);
  box.setIsTrigger(true);
}

// A number over a road piece, drawn as text in the world.
void Label(Transform& parent, const std::string& text, Color color, float height) {
  auto& canvas = engine::UiFactory::CreateCanvas("Label", 5, &parent);
  canvas.setRenderMode(engine::RenderMode::WorldSpace);
  canvas.transform().setLocalPosition({0, height, 0});
  engine::RectTransform::Of(canvas.gameObject()).setSizeDelta({260, 120});
  engine::Text& label =
      engine::UiFactory::CreateText("Text", &canvas.transform(), text, 96, {260, 120});
  label.setColor(color);
  // The text takes no pointer input, so taps go past it.
  label.setRaycastTarget(false);
}

// The road's path: a gentle swing, then a straight run along +z to the boss and the walls.
std::vector<Vector3> RoadPath(float swing, float wave) {
  // The points are 4 apart on the swing and 10 apart on the straight part, which runs 120 past the
  // road's length to leave space for the boss and the walls. With swing 6 and wave 40, the point
  // at z 20 has x = 6 * sin(0.5), about 2.9.
  std::vector<Vector3> points;
  const float straightFrom = LevelLibrary::kRoadLength - 50;
  float z = 0;
  for (; z < straightFrom; z += 4) points.push_back({swing * std::sin(z / wave), 0, z});
  // The sideways offset is frozen where the straight part begins, so the later points differ only
  // in z. BuildFinale counts on this when it sets the walls along world z.
  const float x = swing * std::sin(straightFrom / wave);
  // z carries on from the first loop, so no point is repeated where the two parts meet.
  for (; z <= LevelLibrary::kRoadLength + 120; z += 10) points.push_back({x, 0, z});
  return points;
}

// The one level laid out by hand. Each item gives kind, distance along the path and side offset;
// the list need not be sorted, because each item is placed by its own distance. Sky and fog keep
// the defaults of the layout.
LevelLayout FirstLevel() {
  LevelLayout l;
  l.path = RoadPath(6, 40);
  l.items = {
      {Kind::PlusGate, 20, 0},     {Kind::Good, 30, 0},          {Kind::Good, 32.5f, 0},
      {Kind::Good, 35, 0},         {Kind::Gem, 42, 0},           {Kind::Gem, 44.5f, 0},
      {Kind::Gem, 47, 0},          {Kind::Human, 55, 0},         {Kind::PlusGate, 66, -3.3f},
      {Kind::MinusGate, 66, 3.3f}, {Kind::Mine, 76, 3.5f},       {Kind::Ramp, 86, 0},
      {Kind::Jetpack, 98, 0},      {Kind::WallSolo, 110, 4.5f},  {Kind::Gem, 120, 0},
      {Kind::Gem, 122.5f, 0},      {Kind::Spike, 126, -4},       {Kind::PlusGate, 132, 0},
      {Kind::Enemy, 50.5f, 0},     {Kind::GunGate, 93, 0},       {Kind::Enemy, 104, 0},
      {Kind::SwitchGate, 113, 0},  {Kind::PoliceBoat, 66, 6.5f}, {Kind::PoliceMarker, 88, 0}};
  return l;
}

// A small deterministic generator for the other levels' pieces.
struct Draw {
  // The whole state of the generator; each draw depends on all draws before it, so adding or
  // removing one changes the rest of a level.
  std::uint32_t state;
  int Next(int n) {
    // The unsigned arithmetic wraps by definition. The result comes from the upper 16 bits, as the
    // low bits of such a generator repeat quickly, and lies in 0 to n - 1; n must be above zero.
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
  }
};

// Lays out a level from its number alone, with no stored data and no outside randomness. The road
// is cut into slots, and each slot draws a side and then one of nine groups of pieces.
LevelLayout GeneratedLevel(int id) {
  LevelLayout l;
  Draw draw{static_cast<std::uint32_t>(id) * 2654435761u};
  // The swing falls in 3 to 8 and the wave in 30 to 49, so the road always bends a little.
  l.path = RoadPath(static_cast<float>(3 + draw.Next(6)), static_cast<float>(30 + draw.Next(20)));
  // Sky 0 to 7 and fog 0 to 5 are drawn; a 0 means the default look for both.
  l.sky = draw.Next(8);
  l.fogColor = draw.Next(6);
  bool police = false;
  // Slots are 11 apart, and the pieces of a slot reach at most 8 beyond its start, so groups do
  // not run into the next slot; the police marker, 30 ahead, is the exception. The last slots keep
  // clear of the finish by more than 8.
  for (float d = 18; d < LevelLibrary::kRoadLength - LevelLibrary::kFinishBefore - 8; d += 11) {
    // The side is drawn even for groups that stand in the middle, so each slot uses exactly two
    // draws.
    const float side = draw.Next(2) == 0 ? -3.3f : 3.3f;
    switch (draw.Next(9)) {
      case 0:
        l.items.push_back({Kind::PlusGate, d, side});
        l.items.push_back({Kind::MinusGate, d, -side});
        break;
      case 1:
        for (int i = 0; i < 3; ++i)
          l.items.push_back({Kind::Good, d + 2.5f * static_cast<float>(i), side});
        // d is always a whole number here, so its parity picks the switch: the slot at 18 gets a
        // gate and the one at 29 a bridge.
        l.items.push_back(
            {static_cast<int>(d) % 2 == 0 ? Kind::SwitchGate : Kind::SwitchBridge, d, 0});
        break;
      case 2:
        for (int i = 0; i < 3; ++i)
          l.items.push_back({Kind::Gem, d + 2.5f * static_cast<float>(i), 0});
        break;
      case 3:
        l.items.push_back({Kind::Human, d, side});
        if (!police) {
          // One police boat a level, called by the first bite.
          police = true;
          // The boat takes the swimmer's side but further out, 6.5 against 3.3.
          l.items.push_back({Kind::PoliceBoat, d + 8, side > 0 ? 6.5f : -6.5f});
          l.items.push_back({Kind::PoliceMarker, d + 30, 0});
        }
        break;
      case 4:
        l.items.push_back({Kind::Mine, d, side});
        break;
      case 5:
        l.items.push_back({Kind::Ramp, d, 0});
        l.items.push_back({Kind::GunGate, d + 6, 0});
        break;
      case 6:
        // A wall 6 wide centred at 4.5 covers 1.5 to 7.5, which leaves the other half of the road
        // open.
        l.items.push_back({Kind::WallSolo, d, side > 0 ? 4.5f : -4.5f});
        break;
      case 7:
        l.items.push_back({Kind::Spike, d, side});
        break;
      default:
        // Takes the one remaining draw, 8.
        l.items.push_back({Kind::PlusGate, d, 0});
        l.items.push_back({Kind::Enemy, d + 6, 0});
        break;
    }
  }
  return l;
}

// Builds two posts, a see-through pane and the trigger for a gate of any kind. The trigger is on
// the gate itself and not on the pane, so it does not depend on the pane being active.
void Gate3D(GameObject& gate, Color color, const std::string& text, float width) {
  Mesh("PostL", &gate.transform(), "Box", color, {0.4f, 4, 0.4f}, {-width / 2, 2, 0});
  Mesh("PostR", &gate.transform(), "Box", color, {0.4f, 4, 0.4f}, {width / 2, 2, 0});
  // BuildItem finds the pane by this name and uses the result without a null check, so the two
  // must be renamed together. The label hangs on the pane and disappears with it.
  GameObject& pane =
      Mesh("DisablePart", &gate.transform(), "Box", Color{color.r, color.g, color.b, 0.45f},
           {width, 3.6f, 0.15f}, {0, 1.9f, 0});
  Label(pane.transform(), text, Color::white(), 0.4f);
  Trigger(gate, {width, 4, 1});
}

// A floor switch and, `kSwitchReach` units ahead, the closed gate or raised bridge it opens;
// until the switch is pressed a solid barrier stands there.
constexpr float kSwitchReach = 8;

// Both variants share the button, the switch trigger and the barrier; only the moving part ahead
// differs, and IsGate tells GateTrigger which one to move.
GameObject& SwitchAndBarrier(Transform* level, bool doors) {
  GameObject& root = GameObject::Create(doors ? "SwitchGate" : "SwitchBridge", level);
  // This has to stay the first child, because GateTrigger sinks the front child of the switch.
  Mesh("Button", &root.transform(), "Cylinder", Color::FromRGBA8(230, 60, 60), {2.4f, 0.15f, 2.4f},
       {0, 0.1f, 0});
  Trigger(root, {4, 2, 2});
  auto& trigger = root.AddComponent<GateTrigger>();
  trigger.IsGate = doors;
  const Color wood = Color::FromRGBA8(150, 100, 60);
  if (doors) {
    // The hinges stand at x -3 and 3, and each door, 3 wide, is shifted 1.5 towards the middle.
    // The doors so cover -3 to 0 and 0 to 3 and turn about their outer edges when the hinge
    // rotates.
    for (float s : {-1.0f, 1.0f}) {
      GameObject& hinge = GameObject::Create(s < 0 ? "gate1" : "gate2", &root.transform());
      hinge.transform().setLocalPosition({s * 3, 0, kSwitchReach});
      Mesh("Door", &hinge.transform(), "Box", wood, {3, 3.5f, 0.3f}, {-s * 1.5f, 1.75f, 0});
      (s < 0 ? trigger.gate1 : trigger.gate2) = hinge.handle<GameObject>();
    }
  } else {
    // The pivot is at the plank's near end, 5 units ahead of the switch. Tilted by 70 degrees the
    // plank stands up; turned to zero it lies from 5 to 11, across the barrier's place at 8.
    GameObject& bridge = GameObject::Create("Bridges", &root.transform());
    bridge.transform().setLocalPosition({0, 0, kSwitchReach - 3});
    bridge.transform().setLocalEulerAngles({-70, 0, 0});
    Mesh("Plank", &bridge.transform(), "Box", wood, {6, 0.3f, 6}, {0, 0, 3});
    trigger.Bridges = bridge.handle<GameObject>();
  }
  // The barrier has no mesh, so the player sees only the doors or the plank.
  GameObject& barrier = GameObject::Create("Bridge_Collider", &root.transform());
  barrier.transform().setLocalPosition({0, 1, kSwitchReach});
  barrier.AddComponent<WallSolo>();
  Trigger(barrier, {6, 4, 1});
  trigger.Bridge_Collider = barrier.handle<GameObject>();
  return root;
}

// Makes exactly one direct child of the level for an item, with everything else below that child.
// Build depends on this, as it places only the level's last child; a second direct child would
// leave the first at the origin.
void BuildItem(const RoadItem& item, Transform* level) {
  GameObject* made = nullptr;
  switch (item.kind) {
    case Kind::PlusGate:
    case Kind::MinusGate: {
      const bool plus = item.kind == Kind::PlusGate;
      GameObject& g = GameObject::Create(plus ? "PlusGate" : "MinusGate", level);
      // Gates beside the middle are narrower: a pair at 3.3 and -3.3, each 5 wide, covers 0.8 to
      // 5.8 on its side and leaves a gap of 1.6 between.
      const float width = item.side == 0 ? 6.0f : 5.0f;
      Gate3D(g, plus ? Color::FromRGBA8(60, 150, 255) : Color::FromRGBA8(240, 70, 70),
             plus ? "+3" : "-3", width);
      auto& gate = g.AddComponent<Gate>();
      gate.gateType = plus ? Gate::GateType::Good : Gate::GateType::Bad;
      gate.DisablePart = g.transform().Find("DisablePart")->gameObject().handle<GameObject>();
      made = &g;
      break;
    }
    case Kind::Jetpack: {
      GameObject& g = GameObject::Create("JetpackGate", level);
      Gate3D(g, Color::FromRGBA8(250, 190, 40), "JET", 6);
      auto& gun = g.AddComponent<GunGate>();
      gun.gateType = GunGate::eGunType::Jetpack;
      gun.DisablePart = g.transform().Find("DisablePart")->gameObject().handle<GameObject>();
      made = &g;
      break;
    }
    case Kind::GunGate: {
      GameObject& g = GameObject::Create("GunGate", level);
      Gate3D(g, Color::FromRGBA8(180, 120, 255), "GUN", item.side == 0 ? 6.0f : 5.0f);
      auto& gun = g.AddComponent<GunGate>();
      gun.gateType = GunGate::eGunType::MachineGun;
      gun.DisablePart = g.transform().Find("DisablePart")->gameObject().handle<GameObject>();
      made = &g;
      break;
    }
    case Kind::SwitchGate:
    case Kind::SwitchBridge:
      made = &SwitchAndBarrier(level, item.kind == Kind::SwitchGate);
      break;
    case Kind::PoliceBoat: {
      // The boat waits off the road's side and races in to this spot at the first bite.
      GameObject& dock = GameObject::Create("PoliceDock", level);
      // Only the dock is placed on the path; the boat keeps its own offset of 30 to the dock's
      // right, whichever side the dock is on.
      GameObject& boat = GameObject::Create("PolceBoat", &dock.transform());
      boat.transform().setLocalPosition({30, 0, 0});
      GameObject& hull = Mesh("Hull", &boat.transform(), "Box", Color::FromRGBA8(40, 60, 160),
                              {2.2f, 1, 4.5f}, {0, 0.3f, 0});
      Mesh("Siren", &hull.transform(), "Box", Color::FromRGBA8(255, 50, 50), {0.3f, 0.3f, 0.15f},
           {0, 0.7f, 0});
      boat.AddComponent<PolceBoat>();
      made = &dock;
      break;
    }
    case Kind::PoliceMarker: {
      GameObject& g = GameObject::Create("Copy", level);
      g.setTag("Copy");
      // As wide as the road, so the creature cannot pass beside it.
      Trigger(g, {16, 3, 1});
      made = &g;
      break;
    }
    case Kind::Enemy: {
      // The body the creature eats (tagged "Enemy") and, below it, the wider trigger that
      // makes the enemy lunge.
      GameObject& g = GameObject::Create("Enemy", level);
      g.setTag("Enemy");
      Trigger(g, {1.8f, 2, 1.8f});
      GameObject& model = Mesh("Model", &g.transform(), "Shark", Color::FromRGBA8(120, 40, 50),
                               {1.4f, 1.4f, 1.4f}, {0, 0.8f, 0});
      // Items face along the road, so the model is turned round to look at the creature coming
      // towards it.
      model.transform().setLocalEulerAngles({0, 180, 0});
      GameObject& sense = GameObject::Create("Lunge", &g.transform());
      // Centred 4 before the enemy and 4 deep, this trigger covers 6 to 2 units ahead of it, while
      // the body's begins at 0.9. The creature therefore meets the lunge trigger first.
      sense.transform().setLocalPosition({0, 0, -4});
      Trigger(sense, {3, 2, 4});
      sense.AddComponent<Enemy>()._anim = model.handle<GameObject>();
      made = &g;
      break;
    }
    case Kind::Good: {
      GameObject& g =
          Mesh("Food", level, "Fish", Color::FromRGBA8(255, 160, 60), {0.6f, 0.6f, 0.6f});
      // Food has no behaviour of its own; the tag is what tells it apart from other triggers.
      // Ramps, boosts and spikes work the same way.
      g.setTag("Good");
      Trigger(g, {1.6f, 2, 1.6f});
      made = &g;
      break;
    }
    case Kind::Gem: {
      GameObject& g =
          Mesh("Gem", level, "Sphere", Color::FromRGBA8(90, 255, 230), {0.7f, 0.7f, 0.7f});
      Trigger(g, {1.6f, 2, 1.6f});
      g.AddComponent<Gem>();
      made = &g;
      break;
    }
    case Kind::Human: {
      GameObject& g = GameObject::Create("Swimmer", level);
      Mesh("Body", &g.transform(), "Cylinder", Color::FromRGBA8(255, 205, 170), {0.5f, 0.8f, 0.5f},
           {0, 0.8f, 0});
      Mesh("Head", &g.transform(), "Sphere", Color::FromRGBA8(255, 205, 170), {0.5f, 0.5f, 0.5f},
           {0, 1.9f, 0});
      Mesh("Ring", &g.transform(), "Annulus", Color::FromRGBA8(255, 80, 60), {1.4f, 1.4f, 1.4f},
           {0, 0.6f, 0});
      Trigger(g, {2, 3, 2});
      g.AddComponent<Human>();
      GameObject& panic = GameObject::Create("Panic", &g.transform());
      // The panic zone covers 7 to 3 units before the swimmer, so it is entered before the
      // swimmer's own trigger, which begins at 1.
      panic.transform().setLocalPosition({0, 0, -5});
      Trigger(panic, {4, 3, 4});
      GameObject& trail = Mesh("PanicTrail", &g.transform(), "Sphere",
                               Color{0.85f, 0.95f, 1.0f, 0.6f}, {0.5f, 0.3f, 1.6f}, {0, 0.4f, 1});
      trail.SetActive(false);
      // The namespace is spelled out because plain Trigger means the helper function in this
      // unnamed namespace.
      panic.AddComponent<Quakestride::Trigger>()._panicTrail = trail.handle<GameObject>();
      made = &g;
      break;
    }
    case Kind::Mine: {
      GameObject& g =
          Mesh("Mine", level, "Sphere", Color::FromRGBA8(40, 40, 48), {1.4f, 1.4f, 1.4f}, {});
      Mesh("Spikes", &g.transform(), "Burst", Color::FromRGBA8(230, 60, 40), {1.3f, 1.3f, 1.3f});
      Label(g.transform(), "-3", Color::FromRGBA8(255, 90, 90), 1.4f);
      Trigger(g, {1.6f, 2, 1.6f});
      g.AddComponent<Mine>();
      made = &g;
      break;
    }
    case Kind::Ramp: {
      GameObject& g = GameObject::Create("Ramp", level);
      GameObject& slope = Mesh("Slope", &g.transform(), "Box", Color::FromRGBA8(250, 220, 80),
                               {6, 0.4f, 4}, {0, 0.6f, 0});
      // The tilt is on the child because PlaceOnPath overwrites the rotation of the piece itself;
      // the trigger on the root stays level too.
      slope.transform().setLocalEulerAngles({-14, 0, 0});
      g.setTag("Ramp");
      Trigger(g, {6, 2, 2});
      made = &g;
      break;
    }
    case Kind::Boost: {
      GameObject& g =
          Mesh("Boost", level, "Box", Color::FromRGBA8(120, 255, 120), {4, 0.1f, 3}, {});
      g.setTag("Boost");
      Trigger(g, {4, 2, 3});
      made = &g;
      break;
    }
    case Kind::Spike:
    case Kind::Trap:
    case Kind::Bad: {
      // One string serves as both object name and tag, and the three kinds otherwise differ only
      // in the number on the label.
      const char* tag = item.kind == Kind::Spike  ? "Spike"
                        : item.kind == Kind::Trap ? "Trap"
                                                  : "Bad";
      GameObject& g = GameObject::Create(tag, level);
      for (int i = -1; i <= 1; ++i)
        Mesh("Cone", &g.transform(), "Cone", Color::FromRGBA8(170, 170, 185), {0.7f, 1.4f, 0.7f},
             {static_cast<float>(i) * 0.9f, 0.7f, 0});
      Label(g.transform(), item.kind == Kind::Trap ? "-3" : "-1", Color::FromRGBA8(255, 90, 90),
            2.2f);
      g.setTag(tag);
      Trigger(g, {3, 2, 1});
      made = &g;
      break;
    }
    case Kind::WallSolo: {
      GameObject& g = Mesh("SolidWall", level, "Box", Color::FromRGBA8(120, 90, 70), {6, 4, 1}, {});
      g.AddComponent<WallSolo>();
      Trigger(g, {1, 1, 1});
      made = &g;
      break;
    }
  }
  (void)made;
}

// Moves an object to a distance measured along the curve, which is more than its z wherever the
// road swings. The side offset follows the path's own right-hand direction, so 3.3 stays 3.3 from
// the middle in a bend, while the height is added straight up. The object's earlier position and
// rotation are replaced.
void PlaceOnPath(GameObject& obj, const engine::VertexPath& path, float distance, float side,
                 float height) {
  const Vector3 at = path.GetPointAtDistance(distance, engine::EndOfPathInstruction::Stop);
  const engine::Quaternion facing =
      path.GetRotationAtDistance(distance, engine::EndOfPathInstruction::Stop);
  const Vector3 right = facing * Vector3::right();
  obj.transform().setPosition(at + right * side + Vector3{0, height, 0});
  obj.transform().setRotation(facing);
}

// Lays one flat box for each pair of neighbouring path points; a path with fewer than two points
// gives no pieces.
void BuildRoad(Transform* level, const engine::VertexPath& path) {
  GameObject& road = GameObject::Create("Road", level);
  const auto& pts = path.points();
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vector3 a = pts[i];
    const Vector3 b = pts[i + 1];
    const float len = Vector3::Distance(a, b);
    // The extra 0.3 of length makes neighbouring boxes overlap, which closes the seams where the
    // road bends. Alternating colours make the movement visible.
    GameObject& piece =
        Mesh("Piece", &road.transform(), "Box",
             i % 2 ? Color::FromRGBA8(226, 204, 150) : Color::FromRGBA8(214, 190, 136),
             {kRoadWidth, 0.3f, len + 0.3f});
    // The box is centred on the segment and lowered, so its top lies 0.15 below the path and
    // meshes resting at height 0 are not buried in it.
    piece.transform().setPosition((a + b) * 0.5f + Vector3{0, -0.3f, 0});
    piece.transform().setRotation(engine::Quaternion::LookRotation(b - a));
    for (float s : {-1.0f, 1.0f}) {
      GameObject& edge =
          Mesh("Edge", &piece.transform(), "Box", Color::FromRGBA8(40, 120, 200), {0.04f, 2, 1});
      // The offset is in fractions of the scaled piece: 0.52 of a width of 16 is 8.32, just
      // outside the road's half width of 8.
      edge.transform().setLocalPosition({s * 0.52f, 0.5f, 0});
    }
  }
  GameObject& sea =
      Mesh("Sea", &road.transform(), "Plane", Color::FromRGBA8(30, 110, 170), {60, 1, 60});
  sea.transform().setPosition({0, -1.2f, LevelLibrary::kRoadLength / 2});
}

// Sets up the end of the level in order: finish line, boss, walls. The walls are measured from the
// boss's world position, so the pivot must be on the path before they are made.
void BuildFinale(Transform* level, const engine::VertexPath& path) {
  const float finishAt = LevelLibrary::kRoadLength - LevelLibrary::kFinishBefore;
  GameObject& finish = GameObject::Create("Finish", level);
  finish.setTag("Finish");
  Trigger(finish, {kRoadWidth, 4, 1});
  Mesh("Line", &finish.transform(), "Box", Color::white(), {kRoadWidth, 0.05f, 1.2f},
       {0, 0.05f, 0});
  PlaceOnPath(finish, path, finishAt, 0, 0);

  // The boss stands in a pivot facing down the road: its knock-back runs along the pivot's +z.
  GameObject& pivot = GameObject::Create("BossPivot", level);
  PlaceOnPath(pivot, path, finishAt + LevelLibrary::kBossAfterFinish, 0, 0);
  GameObject& boss = GameObject::Create("EndBoss", &pivot.transform());
  boss.setTag("Boss");
  // The look is chosen when the level is built, not when the template list is made, so it goes by
  // the level being played.
  const BigBoss::Look look = BigBoss::LookOf(BigBoss::ChooseForCurrentLevel());
  GameObject& model =
      Mesh("Model", &boss.transform(), look.shape, look.color, {4, 4, 4}, {0, 2, 0});
  model.transform().setLocalEulerAngles({0, 180, 0});
  GameObject& laser = Mesh("Laser", &boss.transform(), "Cone", Color::FromRGBA8(255, 120, 30),
                           {1.2f, 6, 1.2f}, {0, 3, -4});
  laser.transform().setLocalEulerAngles({-90, 0, 0});
  // The laser starts hidden, and Boss receives a handle to it below.
  laser.SetActive(false);
  auto& rb = boss.AddComponent<engine::Rigidbody>();
  // As a kinematic body without gravity, the boss is not pushed or pulled by physics and stays at
  // its pivot.
  rb.setIsKinematic(true);
  rb.setUseGravity(false);
  auto& hit = boss.AddComponent<engine::SphereCollider>();
  hit.setRadius(2.5f);
  hit.setIsTrigger(true);
  // What meets the walls (the hit collider goes off when the boss dies).
  GameObject& contact = GameObject::Create("WallContact", &boss.transform());
  Trigger(contact, {3, 3, 3});
  contact.transform().setLocalPosition({0, 2, 0});
  // What the creature grabs in the wall walk.
  GameObject& grip = GameObject::Create("Grip", &boss.transform());
  // This is the same tag the road's Bad piece carries, so code that tests only the tag cannot tell
  // the two apart.
  grip.setTag("Bad");
  Trigger(grip, {6, 4, 2});
  grip.transform().setLocalPosition({0, 1, 0});
  auto& bossRules = boss.AddComponent<Boss>();
  bossRules.Laser = laser.handle<GameObject>();

  // The walls behind the boss; the tenth ("Wall9") holds a board key.
  const Vector3 bossAt = boss.transform().position();
  for (int i = 0; i < LevelLibrary::kWalls; ++i) {
    GameObject& wall = GameObject::Create("Wall" + std::to_string(i), level);
    wall.setTag("Wall");
    // The walls go along world z and not along the path, which works because the path is straight
    // here. Wall 0 stands 8 behind the boss and wall 9 stands 89 behind it.
    wall.transform().setPosition(bossAt + Vector3{0, 0, 8.0f + 9.0f * static_cast<float>(i)});
    const bool key = i == 9;
    // Each wall gets the disc, but it is active on the key wall only, so all walls have the same
    // children.
    Mesh("Face", &wall.transform(), "Sphere", Color::FromRGBA8(255, 214, 70), {1.2f, 1.2f, 0.4f},
         {0, 4, -0.7f})
        .SetActive(key);
    Mesh("Plain", &wall.transform(), "Box", Color::FromRGBA8(150, 150, 160), {8, 0.2f, 1},
         {0, 6.2f, 0});
    // Nine bricks at x -2.7, 0 and 2.7 and heights 1, 3 and 5; being 2.6 wide and 1.9 high, they
    // leave joints of 0.1.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        Mesh("Brick", &wall.transform(), "Box",
             (row + col) % 2 ? Color::FromRGBA8(200, 110, 80) : Color::FromRGBA8(180, 90, 64),
             {2.6f, 1.9f, 1},
             {static_cast<float>(col - 1) * 2.7f, 1 + static_cast<float>(row) * 2, 0});
    Trigger(wall, {8, 6, 1});
    wall.AddComponent<Wall>();
  }
}

}  // namespace

// The same id leads to the same kind of layout on each call, since nothing is kept between calls.
LevelLayout LevelLibrary::Layout(const std::string& id) {
  if (id == "101") return FirstLevel();
  int n = 0;
  // Reads the id as a decimal number, with any other character counted as 0: "111" gives 111 and
  // "1a2" gives 102. An empty id gives 0.
  for (char c : id) n = n * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
  return GeneratedLevel(n);
}

// Returns the level's root with its details, path, road, items and finale below it.
// SetLevelDetails reads the details from the root, and FindPath looks for the holder by its name.
GameObject& LevelLibrary::Build(const std::string& name, const LevelLayout& layout,
                                Transform* parent) {
  GameObject& root = GameObject::Create(name, parent);
  auto& details = root.AddComponent<LevelDetails>();
  // The camera pose is not set here and stays 0, so the manager leaves the camera where the scene
  // put it.
  details.sky = layout.sky;
  details.fogColor = layout.fogColor;
  details.UnderWater = layout.underWater;
  GameObject& holder = GameObject::Create("pathWAY", &root.transform());
  auto& creator = holder.AddComponent<engine::PathCreator>();
  creator.SetPath(engine::VertexPath(layout.path));
  // Refers to the path held by the component, so it has to be taken after SetPath and is used only
  // during this call.
  const engine::VertexPath& path = creator.path();
  BuildRoad(&root.transform(), path);
  for (const RoadItem& item : layout.items) {
    // The count before and after shows whether the item added a child, so an item that builds
    // nothing cannot cause the previous piece to be moved again.
    const int before = root.transform().childCount();
    BuildItem(item, &root.transform());
    // Mines, gems and food are single meshes centred on their origin and are lifted by 1; the
    // other pieces carry their heights in their children.
    if (root.transform().childCount() > before)
      PlaceOnPath(root.transform().children().back()->gameObject(), path, item.distance, item.side,
                  item.kind == Kind::Mine || item.kind == Kind::Gem || item.kind == Kind::Good
                      ? 1.0f
                      : 0.0f);
  }
  BuildFinale(&root.transform(), path);
  return root;
}

// Keeps the order of the id list, so a position in the result matches the same position there.
// Nothing is built yet; a level's objects appear only when its factory is called.
std::vector<LevelPrefab> LevelLibrary::Templates() {
  std::vector<LevelPrefab> templates;
  // One template per entry of the list: "111" stands twice, as in the list.
  for (const char* id : LevelPrefabManager::levelIdList) {
    // The id is copied into the factory as a string, so the factory needs nothing from this loop
    // later. The layout is worked out anew on each build.
    templates.push_back({id, [name = std::string(id)](Transform* parent) -> GameObject& {
                           return Build(name, Layout(name), parent);
                         }});
  }
  return templates;
}

}  // namespace Quakestride
