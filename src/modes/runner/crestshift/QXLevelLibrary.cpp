/*
 * Builds the mode's levels from code. Templates gives a builder for each level id; when it runs,
 * Layout turns the id into a list of road items and BuildLevel makes the ground and calls Place
 * for each item. Place creates an object with a tag, a collider and simple meshes, and the tag or
 * an attached component tells the other classes what was hit. The road runs along z from low to
 * high, and x is the lane. Layouts depend on the id alone, so a level comes out the same each
 * time.
 */
#include "src/modes/runner/crestshift/QXLevelLibrary.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/crestshift/QXBigBoss.h"
#include "src/modes/runner/crestshift/QXBoss.h"
#include "src/modes/runner/crestshift/QXCreature.h"
#include "src/modes/runner/crestshift/QXEnemy.h"
#include "src/modes/runner/crestshift/QXGates.h"
#include "src/modes/runner/crestshift/QXGem.h"
#include "src/modes/runner/crestshift/QXLevelDetails.h"
#include "src/modes/runner/crestshift/QXMainGate.h"
#include "src/modes/runner/crestshift/QXRock.h"
#include "src/modes/runner/crestshift/QXWall.h"

namespace Quakestride {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Kind = QXRoadItem::Kind;

// Height of most triggers. With the centre at kTall / 2 they reach from road level up to 10, so a
// creature above the road still meets them.
constexpr float kTall = 10;
// Longest piece of ground or water surface drawn as one mesh; the last piece of a stretch is cut
// to fit.
constexpr float kTile = 4;

// Scales the three colour channels and keeps alpha. Nothing is clamped, so callers here pass
// factors up to 1.
Color Shade(Color c, float f) {
  return Color{c.r * f, c.g * f, c.b * f, c.a};
}

// Adds a look without a collider; what can be hit is set up separately with Box, so looks and hit
// areas may differ in size.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// A trigger reports an overlap and lets the creature through; a box that is no trigger, such as
// ground or water, carries it.
engine::BoxCollider& Box(GameObject& obj, Vector3 size, Vector3 centre, bool trigger) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.setSize(size);
  box.setCenter(centre);
  box.setIsTrigger(trigger);
  return box;
}

// A piece's object at its place on the road.
GameObject& At(const std::string& name, Transform& parent, float z, float x = 0,
               const std::string& tag = "Untagged") {
  GameObject& obj = GameObject::Create(name, &parent);
  // Height is always 0, the road's surface, so the pieces set their own heights through local
  // offsets.
  obj.transform().setLocalPosition({x, 0, z});
  obj.setTag(tag);
  return obj;
}

// A word over a piece, drawn in the world.
void Label(Transform& parent, const std::string& text, Color color, float height, int size = 90) {
  auto& canvas = engine::UiFactory::CreateCanvas("Label", 5, &parent);
  canvas.setRenderMode(engine::RenderMode::WorldSpace);
  canvas.transform().setLocalPosition({0, height, 0});
  engine::RectTransform::Of(canvas.gameObject()).setSizeDelta({300, 120});
  engine::Text& label =
      engine::UiFactory::CreateText("Text", &canvas.transform(), text, size, {300, 120});
  label.setColor(color);
  // Keeps the word from taking pointer hits.
  label.setRaycastTarget(false);
}

// Pieces that burst: the whole look first, then its pieces (hidden until it breaks).
void Breakable(GameObject& obj, Color color, Vector3 size, int columns, int rows) {
  Mesh("Whole", &obj.transform(), "Box", color, size, {0, size.y / 2, 0});
  // The pieces form a grid that fills the whole box: a width of 8 in 4 columns gives w = 2 and
  // centres at -3, -1, 1 and 3. Each is drawn at 90 percent of its cell, which leaves gaps between
  // them.
  const float w = size.x / static_cast<float>(columns);
  const float h = size.y / static_cast<float>(rows);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r)
      Mesh(
          "Piece", &obj.transform(), "Box", Shade(color, 0.9f), {w * 0.9f, h * 0.9f, size.z},
          {-size.x / 2 + w * (static_cast<float>(c) + 0.5f), h * (static_cast<float>(r) + 0.5f), 0})
          .SetActive(false);
}

// Builds one gate and ties it to its pair in both directions: the gate holds the main gate, and
// the main gate holds it as Gate1 or Gate2. QXGates::Collided needs both links to close the
// partner.
void PlaceGate(Transform& pair, QXEType form, QXERoadType road, float x, QXMainGate& main,
               bool first) {
  GameObject& gateObj = GameObject::Create(first ? "Gate1" : "Gate2", &pair);
  gateObj.transform().setLocalPosition({x, 0, 0});
  auto& gate = gateObj.AddComponent<QXGates>();
  gate.GateType = form;
  gate.RoadType = road;
  gate.pair = main.handle<QXMainGate>();
  // Trigger and panel are separate objects because QXGates switches them off separately: the
  // partner of an entered gate loses its trigger but keeps its panel.
  GameObject& trigger = GameObject::Create("Collider", &gateObj.transform());
  trigger.setTag("Gate");
  Box(trigger, {2.5f, kTall, 0.6f}, {0, kTall / 2, 0}, true);
  gate._collider = trigger.handle<GameObject>();
  GameObject& panel = GameObject::Create("Panel", &gateObj.transform());
  const Color tint = QXCreature::FormColor(static_cast<int>(form), 0);
  Mesh("Glass", &panel.transform(), "Box", Color{tint.r, tint.g, tint.b, 0.45f}, {2.4f, 3, 0.1f},
       {0, 1.5f, 0});
  Mesh("PostL", &panel.transform(), "Box", Color::white(), {0.15f, 3.4f, 0.2f}, {-1.25f, 1.7f, 0});
  Mesh("PostR", &panel.transform(), "Box", Color::white(), {0.15f, 3.4f, 0.2f}, {1.25f, 1.7f, 0});
  Label(panel.transform(), QXCreature::FormName(static_cast<int>(form)), Color::white(), 4.0f, 80);
  gate._gateProperties = panel.handle<GameObject>();
  // One display per form; the gate shows its own, in the look the creature will wear.
  for (int f = 0; f < QXCreature::kForms; ++f) {
    // Pushed in form order, since QXGates::Start uses GateType as the index. Displays and looks
    // start hidden, and that Start shows one of each.
    GameObject& display = GameObject::Create("Sprite" + std::to_string(f), &panel.transform());
    display.transform().setLocalPosition({0, 0.9f, -0.4f});
    // Turned to the coming creature and tipped so its back shows.
    for (int look = 0; look < QXCreature::kLooks; ++look) {
      GameObject& m = QXCreature::Model(f, look, &display.transform());
      // Replaces the 90 degree turn that Model gives for the creature's own use.
      m.transform().setLocalEulerAngles({35, 180, 0});
      m.SetActive(false);
    }
    display.SetActive(false);
    gate.EvolveModelSprites.push_back(display.handle<GameObject>());
  }
  if (first)
    main.Gate1 = gate.handle<QXGates>();
  else
    main.Gate2 = gate.handle<QXGates>();
}

// Lays out the whole finale from one item: the line, the boss with its looks and grip, and the row
// of walls behind. All offsets are measured from the item's z, so moving the item moves
// everything.
void PlaceFinish(const QXRoadItem& item, Transform& parent) {
  GameObject& finish = At("Finish", parent, item.z, 0, "Finish");
  Box(finish, {QXLevelLibrary::kRoadWidth, kTall, 0.6f}, {0, kTall / 2, 0}, true);
  // Eight tiles one unit wide, centred at x = -3.5 to 3.5, black on even and white on odd numbers.
  for (int i = 0; i < 8; ++i)
    Mesh("Check", &finish.transform(), "Box", i % 2 ? Color::white() : Color::black(),
         {1, 0.05f, 1}, {-3.5f + static_cast<float>(i), 0.03f, 0});
  // The boss, with the grip the creature takes it by.
  GameObject& boss = At("Boss", parent, item.z + QXLevelLibrary::kBossAfterFinish, 0, "Boss");
  auto& body = boss.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, so neither falling nor a push moves the boss.
  body.setIsKinematic(true);
  body.setUseGravity(false);
  auto& sphere = boss.AddComponent<engine::SphereCollider>();
  sphere.setRadius(0.8f);
  sphere.setCenter({0, 1, 0});
  sphere.setIsTrigger(true);
  boss.AddComponent<QXBoss>();
  GameObject& looks = GameObject::Create("Looks", &boss.transform());
  auto& big = looks.AddComponent<QXBigBoss>();
  // The array's size is tied to QXBigBoss::kBosses, so a longer table fails to compile until that
  // constant is raised.
  const std::array<std::pair<const char*, Color>, QXBigBoss::kBosses> bosses{
      {{"Shark", Color::FromRGBA8(110, 120, 140)},
       {"Hammerhead", Color::FromRGBA8(170, 80, 70)},
       {"Mosasaur", Color::FromRGBA8(70, 130, 90)}}};
  for (const auto& [mesh, color] : bosses) {
    GameObject& m = Mesh(mesh, &looks.transform(), mesh, color, {3.2f, 3.2f, 3.2f}, {0, 1.4f, 0});
    m.transform().setLocalEulerAngles({0, 180, 0});
    m.SetActive(false);
    // The index in _bosses follows the table's order. All looks stay hidden here.
    big._bosses.push_back(m.handle<GameObject>());
  }
  Label(boss.transform(), "BOSS", Color::FromRGBA8(255, 90, 60), 4.2f, 80);
  GameObject& grip = GameObject::Create("Grip", &boss.transform());
  grip.setTag("Bad");
  // Sits on the side the creature comes from: it spans z -2.2 to -1.4 from the boss, while the
  // boss's own sphere begins at -0.8, so the grip is met first and across the full road.
  Box(grip, {QXLevelLibrary::kRoadWidth, kTall, 0.8f}, {0, kTall / 2, -1.8f}, true);
  for (int i = 0; i < QXLevelLibrary::kFinaleWalls; ++i) {
    const float z = item.z + QXLevelLibrary::kWallsAfterFinish + QXLevelLibrary::kWallSpacing * i;
    GameObject& wall = At("Wall" + std::to_string(i), parent, z, 0, "Wall");
    Box(wall, {QXLevelLibrary::kRoadWidth, kTall, 0.5f}, {0, kTall / 2, 0}, true);
    wall.AddComponent<QXWall>();
    // Alternates between 0.8 and 1.0, so neighbouring walls can be told apart.
    const float shade = 0.8f + 0.2f * static_cast<float>(i % 2);
    Breakable(wall, Shade(Color::FromRGBA8(220, 90, 60), shade),
              {QXLevelLibrary::kRoadWidth, 3, 0.5f}, 8, 3);
    // Numbers every fifth wall, counted from 1: i = 4 reads "5" and i = 9 reads "10".
    if (i % 5 == 4) Label(wall.transform(), std::to_string(i + 1), Color::white(), 5, 70);
  }
}

}  // namespace

// Creates the objects of one item under the level. z and x come from the item, but a piece that
// spans the road ignores x. A new Kind needs a case here, or it leaves nothing on the road.
void QXLevelLibrary::Place(const QXRoadItem& item, Transform& parent) {
  switch (item.kind) {
    case Kind::Gates: {
      GameObject& pair = At("QXMainGate", parent, item.z);
      auto& main = pair.AddComponent<QXMainGate>();
      // The item's first form goes to negative x and becomes Gate1, the second goes to positive x
      // and becomes Gate2. Both get the same road type.
      PlaceGate(pair.transform(), item.form, item.road, -kGateSide, main, true);
      PlaceGate(pair.transform(), item.form2, item.road, kGateSide, main, false);
      break;
    }
    case Kind::Spike: {
      GameObject& spike = At("Spike", parent, item.z, 0, "Spike");
      Box(spike, {kRoadWidth, kTall, 1}, {0, kTall / 2, 0}, true);
      for (int i = 0; i < 8; ++i)
        Mesh("Cone", &spike.transform(), "Cone", Color::FromRGBA8(200, 200, 215),
             {0.6f, 1.2f, 0.6f}, {-3.5f + static_cast<float>(i), 0.6f, 0});
      break;
    }
    case Kind::Water: {
      // An item's z is where the pool starts, while a box is placed by its centre: 86 with length
      // 10 is centred at 91 and ends at 96.
      GameObject& pool = At("Water", parent, item.z + item.length / 2, 0, "Water");
      // A solid box with its top at height 0, level with the ground, so the creature meets it by
      // contact and not as a trigger.
      Box(pool, {kRoadWidth, 1, item.length}, {0, -0.5f, 0}, false);
      for (float z = 0; z < item.length; z += kTile) {
        const float len = std::min(kTile, item.length - z);
        // Positions are local to the pool's centre. A length of 10 gives pieces of 4, 4 and 2 at
        // -3, 1 and 4. The top lies 0.02 below the collider's.
        Mesh("Surface", &pool.transform(), "Box", Color::FromRGBA8(40, 120, 230),
             {kRoadWidth, 1, len}, {0, -0.52f, z + len / 2 - item.length / 2});
      }
      break;
    }
    case Kind::WallSolo: {
      GameObject& wall = At("WallSolo", parent, item.z, 0, "WallSolo");
      Box(wall, {kRoadWidth, kTall, 0.6f}, {0, kTall / 2, 0}, true);
      // The rubble shares one parent, so a single SetActive shows all six boxes.
      GameObject& rubble = GameObject::Create("Break", &wall.transform());
      for (int i = 0; i < 6; ++i)
        Mesh("Rubble", &rubble.transform(), "Box", Color::FromRGBA8(180, 80, 60),
             {0.6f, 0.4f, 0.6f}, {-3 + 1.2f * static_cast<float>(i), 0.2f, 0.8f});
      rubble.SetActive(false);
      Mesh("Bricks", &wall.transform(), "Box", Color::FromRGBA8(200, 90, 60),
           {kRoadWidth, 3.5f, 0.6f}, {0, 1.75f, 0});
      break;
    }
    case Kind::Rock: {
      GameObject& rock = At("Rock", parent, item.z, 0, "Rock");
      Box(rock, {kRoadWidth, kTall, 1.5f}, {0, kTall / 2, 0}, true);
      rock.AddComponent<QXRock>();
      // Added after QXRock, as children of the same object: one whole box and 4 by 2 pieces that
      // start hidden.
      Breakable(rock, Color::FromRGBA8(120, 110, 105), {kRoadWidth, 2.6f, 1.5f}, 4, 2);
      break;
    }
    case Kind::Climb: {
      GameObject& wall = At("ClimbWall", parent, item.z, 0, "Copy");
      Box(wall, {kRoadWidth, 5.5f, 0.6f}, {0, 2.75f, 0}, true);
      // The face lies 0.3 behind the trigger's centre, so the trigger sticks out 0.3 in front and
      // is entered before the creature reaches the face.
      Mesh("Face", &wall.transform(), "Box", Color::FromRGBA8(110, 90, 70),
           {kRoadWidth, 5.5f, 0.6f}, {0, 2.75f, 0.3f});
      Label(wall.transform(), "CLIMB", Color::FromRGBA8(150, 240, 120), 7);
      // The top: met once the climbing creature is up, whatever its distance from the face.
      GameObject& top = At("Top", parent, item.z, 0, "Walk");
      // Covers heights 6.5 to 9.5, above the 5.5 high wall, so a creature on the road does not
      // touch it. It reaches 1.5 before and behind the wall.
      Box(top, {kRoadWidth, 3, 3}, {0, 8, 0}, true);
      // Begins at the wall's z + 0.3, where the face is centred, and runs on for the item's
      // length. With length 10 its centre is 5.3 past the wall.
      GameObject& ledge = At("Ledge", parent, item.z + 0.3f + item.length / 2);
      Mesh("Look", &ledge.transform(), "Box", Color::FromRGBA8(130, 110, 90),
           {kRoadWidth, 5.5f, item.length}, {0, 2.75f, 0});
      break;
    }
    case Kind::Trap: {
      // Covers one spot at the item's x and not the whole road, so it can be steered around. The
      // box is 2 high.
      GameObject& trap = At("Trap", parent, item.z, item.x, "Trap");
      Box(trap, {1.6f, 2, 1.6f}, {0, 1, 0}, true);
      Mesh("Jaws", &trap.transform(), "Cylinder", Color::FromRGBA8(60, 60, 60), {1.5f, 0.3f, 1.5f},
           {0, 0.15f, 0});
      break;
    }
    case Kind::Boost: {
      GameObject& boost = At("Boost", parent, item.z, item.x, "Boost");
      Box(boost, {2, kTall, 1.5f}, {0, kTall / 2, 0}, true);
      Mesh("Pad", &boost.transform(), "Box", Color::FromRGBA8(60, 230, 255), {2, 0.06f, 1.5f},
           {0, 0.03f, 0});
      break;
    }
    case Kind::LevelUp: {
      GameObject& up = At("GateLevelUp", parent, item.z, item.x, "GateLevelUp");
      // Narrower than a road-wide trigger, so the creature has to steer through the ring to get
      // it.
      Box(up, {2.4f, kTall, 0.6f}, {0, kTall / 2, 0}, true);
      Mesh("Ring", &up.transform(), "Annulus", Color::FromRGBA8(255, 210, 60), {2.4f, 2.4f, 2.4f},
           {0, 1.5f, 0});
      Label(up.transform(), "GROW", Color::FromRGBA8(255, 230, 120), 3.4f, 70);
      break;
    }
    case Kind::Gem: {
      GameObject& gem = At("Gem", parent, item.z, item.x);
      Box(gem, {1, 2, 1}, {0, 1, 0}, true);
      // Needs no tag: QXGem handles the contact itself and looks for the player's tag. It finds
      // its collider on this same object.
      gem.AddComponent<QXGem>();
      Mesh("Look", &gem.transform(), "Sphere", Color::FromRGBA8(80, 255, 200), {0.45f, 0.6f, 0.45f},
           {0, 0.8f, 0});
      break;
    }
    case Kind::Enemy: {
      GameObject& enemy = At("Enemy", parent, item.z, item.x, "Enemy");
      Box(enemy, {1.4f, 3, 1.4f}, {0, 1.5f, 0}, true);
      auto& e = enemy.AddComponent<QXEnemy>();
      GameObject& m = Mesh("Anglerfish", &enemy.transform(), "Anglerfish",
                           Color::FromRGBA8(90, 60, 120), {1.4f, 1.4f, 1.4f}, {0, 0.7f, 0});
      m.transform().setLocalEulerAngles({0, 180, 0});
      // The enemy's script moves this mesh, not the object that holds the trigger. Without the
      // handle it would set its flags but show no lunge or throw.
      e.model = m.handle<GameObject>();
      break;
    }
    case Kind::Finish:
      PlaceFinish(item, parent);
      break;
    case Kind::EndIt: {
      // QXEndDetector looks for exactly this tag to win a level that has no boss.
      GameObject& end = At("EndIt", parent, item.z, 0, "EndIt");
      Box(end, {kRoadWidth, kTall, 0.6f}, {0, kTall / 2, 0}, true);
      Label(end.transform(), "END", Color::white(), 3);
      break;
    }
  }
}

// Finds the furthest end of all items and adds 10 units of ground. It does not rely on the items
// being in order, and an empty layout gives 10.
float QXLevelLibrary::RoadLength(const QXLevelLayout& layout) {
  float length = 0;
  for (const QXRoadItem& item : layout.items) {
    float end = item.z + item.length;
    // A finish has no length of its own, so the boss walls behind it are counted in, plus 20 units
    // of road after them.
    if (item.kind == Kind::Finish)
      end = item.z + kWallsAfterFinish + kWallSpacing * kFinaleWalls + 20;
    length = std::max(length, end);
  }
  return length + 10;
}

// Makes the level's root, stores the sky, fog and camera numbers on it for the manager to apply,
// then lays the ground around the pools and places the items.
GameObject& QXLevelLibrary::BuildLevel(const std::string& id, const QXLevelLayout& layout) {
  GameObject& level = GameObject::Create(id);
  auto& details = level.AddComponent<QXLevelDetails>();
  details.sky = layout.sky;
  details.fogColor = layout.fogColor;
  details.cam = layout.cam;
  // The ground: land everywhere but the pools.
  const float length = RoadLength(layout);
  std::vector<std::pair<float, float>> pools;
  for (const QXRoadItem& item : layout.items)
    if (item.kind == Kind::Water) pools.push_back({item.z, item.z + item.length});
  // The ground is laid in one pass from low to high z, so the pools must be in that order whatever
  // the order of the items.
  std::sort(pools.begin(), pools.end());
  // Starts 20 units before the origin, so there is road behind the creature's starting place.
  float from = -20;
  int segment = 0;
  auto ground = [&](float a, float b) {
    // Two pools that touch leave no ground between them; an empty stretch makes no object and uses
    // up no segment number.
    if (b <= a) return;
    GameObject& g = At("Ground" + std::to_string(segment++), level.transform(), (a + b) / 2);
    Box(g, {kRoadWidth, 1, b - a}, {0, -0.5f, 0}, false);
    // The look in short tiles, so what stands on the road is drawn over it.
    for (float z = a; z < b; z += kTile) {
      const float len = std::min(kTile, b - z);
      // Shade goes by the position on the road and not by the count within a stretch: z = 96 gives
      // 24 and a light tile, z = 100 gives 25 and a dark one.
      const bool light = static_cast<int>(z / kTile) % 2 == 0;
      Mesh("Tile", &g.transform(), "Box",
           light ? Color::FromRGBA8(226, 206, 150) : Color::FromRGBA8(214, 192, 136),
           {kRoadWidth, 1, len}, {0, -0.5f, z + len / 2 - (a + b) / 2});
    }
  };
  for (const auto& [a, b] : pools) {
    // In level 101 the pool from 86 to 96 gives one stretch from -20 to 86, and the call after the
    // loop lays the rest from 96 on.
    ground(from, a);
    from = b;
  }
  ground(from, length);
  for (const QXRoadItem& item : layout.items) Place(item, level.transform());
  return level;
}

// Turns an id into the list of items. "101" is written out by hand; the other ids are drawn from a
// generator seeded with the id's number, so the same id gives the same road.
QXLevelLayout QXLevelLibrary::Layout(const std::string& id) {
  QXLevelLayout l;
  using F = QXEType;
  if (id == "101") {
    // Break the wall as a rock, fly over the spikes, swim the pool.
    l.items = {{Kind::Gates, 14, 0, F::Rock, F::Bird},
               {Kind::WallSolo, 26},
               {Kind::Gem, 31, -1.2f},
               {Kind::Gem, 34, -1.2f},
               {Kind::Gem, 37, -1.2f},
               {Kind::Gates, 46, 0, F::Default, F::Bird},
               {Kind::Spike, 58},
               {Kind::Gem, 64, 1.2f},
               {Kind::Gem, 67, 1.2f},
               {Kind::Gates, 76, 0, F::Aqua, F::Rock},
               {Kind::Water, 86, 0, F::Default, F::Default, 10},
               {Kind::Gem, 90, -1.2f},
               {Kind::Gem, 93, -1.2f},
               {Kind::Finish, 108}};
    l.sky = 5;
    return l;
  }
  // The other levels: five sections drawn from the id, each a gate pair and what one of its forms
  // gets through.
  std::uint32_t state = static_cast<std::uint32_t>(std::stoi(id)) * 2654435761u;
  // A linear congruential step; the result is 0 to n - 1. It is taken from the upper 16 bits
  // because the low bits of such a generator repeat after short cycles. Each call moves the state
  // on, so adding, dropping or reordering a call changes everything drawn after it.
  auto next = [&state](int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
  };
  l.sky = next(7);
  l.fogColor = next(6);
  // Where the current section starts; all offsets below are counted from it.
  float d = 14;
  bool climbed = false;
  for (int s = 0; s < 5; ++s) {
    // Decides the side of the useful gate. gates() puts that form on the left when true, and gemX
    // puts the gems on the same side, so they lead to the right choice.
    const bool leftRight = next(2) == 0;
    auto gates = [&](F good, F bad, QXERoadType road = QXERoadType::other) {
      QXRoadItem g{Kind::Gates, d, 0, leftRight ? good : bad, leftRight ? bad : good};
      g.road = road;
      l.items.push_back(g);
    };
    const float gemX = leftRight ? -1.2f : 1.2f;
    // A climb is followed by a pool. This path skips next(6), so such a section uses one draw
    // fewer.
    int kind = climbed ? 1 : next(6);
    climbed = false;
    switch (kind) {
      case 0:
        gates(F::Bird, next(2) ? F::Default : F::Rock);
        l.items.push_back({Kind::Spike, d + 12});
        break;
      case 1:
        gates(F::Aqua, next(2) ? F::Default : F::Rock);
        // The pool covers d + 10 to d + 19, so it ends 5 units before the next section begins.
        l.items.push_back({Kind::Water, d + 10, 0, F::Default, F::Default, 9});
        break;
      case 2:
        gates(F::Rock, next(2) ? F::Aqua : F::Bird);
        l.items.push_back({Kind::WallSolo, d + 12});
        break;
      case 3:
        gates(F::Rock, F::climber);
        l.items.push_back({Kind::Rock, d + 12});
        break;
      case 4:
        gates(F::climber, F::Bird);
        // The last value is the ledge's length, and the flag makes the next section a pool and
        // this one longer.
        l.items.push_back({Kind::Climb, d + 12, 0, F::Default, F::Default, 10});
        climbed = true;
        break;
      default:
        // A swimmer's gate on dry land is a trap of its own.
        gates(F::Obsticle, F::Aqua, QXERoadType::Land);
        l.items.push_back({Kind::LevelUp, d + 12, 0});
        l.items.push_back({Kind::Boost, d + 16, 0});
        break;
    }
    // Gems at d + 3, d + 5.5 and d + 8, which is past the gates and before the section's obstacle.
    for (int g = 0; g < 3; ++g) l.items.push_back({Kind::Gem, d + 3 + 2.5f * g, gemX});
    // A trap beside the wrong gate, so only the right lane is clear.
    if (next(3) == 0) l.items.push_back({Kind::Trap, d + 5, gemX > 0 ? -2.8f : 2.8f});
    // Drawn for one result in three, in the middle of the road behind the obstacle.
    if (next(3) == 0) l.items.push_back({Kind::Enemy, d + 19, 0});
    // A climb's ledge ends at d + 22.3, so its section gets 26 units instead of 24 to leave room
    // before the next gates. Five sections without a climb take d from 14 to 134.
    d += climbed ? 26 : 24;
  }
  // The last level ends at an end line, without a boss.
  l.items.push_back({id == "115" ? Kind::EndIt : Kind::Finish, d + 4});
  return l;
}

// Pairs each known id with a builder and creates no objects yet. The lambda copies the id because
// it is called long after the loop; the layout is worked out anew on each call.
std::vector<QXLevelTemplate> QXLevelLibrary::Templates() {
  std::vector<QXLevelTemplate> templates;
  for (const std::string& id : QXLevelPrefabManager::Instance().levelIdList)
    templates.push_back({id, [id]() -> GameObject& { return BuildLevel(id, Layout(id)); }});
  return templates;
}

}  // namespace Quakestride
