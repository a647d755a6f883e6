/*
 * Builds the levels in two steps: LayoutOf turns an id into a plain list of items with distances
 * and sides, and Build turns that list into objects on a road. Build makes the path first, since
 * the road pieces, the items, the finish and the boss take their places from it. Other classes
 * find parts of the result by tag, by object name or by child order, so these must stay in step
 * with them. Templates wraps the two steps in one callback for each level id and builds nothing
 * until the callback runs.
 */
#include "src/modes/runner/hatchswitch/SwapLevels.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/scene/PathCreator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/hatchswitch/Boss.h"
#include "src/modes/runner/hatchswitch/Wall.h"

namespace Beatlaw {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using Kind = SwapLevels::Item::Kind;

constexpr float kRoadWidth = 16;

// The scale sits on the mesh object itself, so anything parented to it is scaled as well. Objects
// made of several meshes therefore hang them under an unscaled parent; the road's edges are the
// exception and count on the scaling.
GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}, Vector3 angles = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.transform().setLocalEulerAngles(angles);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

engine::BoxCollider& Trigger(GameObject& obj, Vector3 size, Vector3 center = {}) {
  auto& box = obj.AddComponent<engine::BoxCollider>();
  box.setSize(size);
  box.setCenter(center);
  box.setIsTrigger(true);
  return box;
}

// A number over a road piece, as text in the world.
engine::Text& Label(Transform& parent, const std::string& name, const std::string& text,
                    Color color, float height) {
  auto& canvas = engine::UiFactory::CreateCanvas(name, 5, &parent);
  canvas.setRenderMode(engine::RenderMode::WorldSpace);
  canvas.transform().setLocalPosition({0, height, 0});
  engine::RectTransform::Of(canvas.gameObject()).setSizeDelta({200, 110});
  engine::Image& back = engine::UiFactory::CreateImage("Back", &canvas.transform(),
                                                       Color{0, 0, 0, 0.55f}, {150, 100});
  // Neither the backing nor the text takes pointer hits, so a label over the road does not swallow
  // a touch meant for the game.
  back.setRaycastTarget(false);
  engine::Text& label =
      engine::UiFactory::CreateText("Text", &canvas.transform(), text, 84, {200, 110});
  label.setColor(color);
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  label.setRaycastTarget(false);
  return label;
}

std::vector<Vector3> RoadPath(float swing) {
  // Along +x: a gentle swing, then straight to the boss and the walls (the final shot flies along
  // +x).
  std::vector<Vector3> points;
  const float straightFrom = SwapLevels::kFinishAt - 30;
  for (float x = 0; x <= SwapLevels::kRoadLength; x += 5) {
    // The factor (1 - x / straightFrom) shrinks the swing evenly to zero, so the curve meets the
    // straight stretch without a sideways jump. Without it the sine could end up to `swing` units
    // off the centre line.
    const float z = x < straightFrom ? swing * std::sin(x / 18) * (1 - x / straightFrom) : 0;
    points.push_back({x, 0, z});
  }
  return points;
}

SwapLevels::Layout FirstLevel() {
  SwapLevels::Layout l;
  l.swing = 3;
  // Ten pairs, a bird in one lane and a dino in the other at the same distance, from 14 to 41 in
  // steps of 3.
  for (int i = 0; i < 10; ++i) {
    const float d = 14 + 3.0f * static_cast<float>(i);
    l.items.push_back({Kind::Bird, d, SwapLevels::kLane1});
    l.items.push_back({Kind::Dino, d, SwapLevels::kLane2});
  }
  for (int i = 0; i < 12; ++i)
    l.items.push_back({Kind::Gem, 48 + 2.0f * static_cast<float>(i),
                       i % 2 ? SwapLevels::kLane2 : SwapLevels::kLane1});
  l.items.push_back({Kind::Enemy, 78, SwapLevels::kLane1, eEnemyType::Chopper, 5});
  l.items.push_back({Kind::Enemy, 78, SwapLevels::kLane2, eEnemyType::Tank, 3});
  l.items.push_back({Kind::Enemy, 90, SwapLevels::kLane2, eEnemyType::Ice, 0});
  l.items.push_back({Kind::Enemy, 90, SwapLevels::kLane1, eEnemyType::Tank, 8});
  l.items.push_back({Kind::Enemy, 98, -4.6f, eEnemyType::Spike, 0});
  l.items.push_back({Kind::Enemy, 102, 4.6f, eEnemyType::Lava, 0});
  return l;
}

SwapLevels::Layout GeneratedLevel(int n) {
  // The later levels: more food, stronger enemies, hazards at the road's edges.
  SwapLevels::Layout l;
  // Remainders make the values cycle instead of growing with n: level 103 (n = 3) gets a swing of
  // 2 and 10 pairs of food, 104 gets 3 and 12, 105 gets 4 and 14.
  l.swing = 2.0f + static_cast<float>(n % 3);
  const int eats = 10 + 2 * (n % 3);
  for (int i = 0; i < eats; ++i) {
    const float d = 12 + 2.6f * static_cast<float>(i);
    l.items.push_back({Kind::Bird, d, SwapLevels::kLane1});
    l.items.push_back({Kind::Dino, d, SwapLevels::kLane2});
  }
  // Gems start 4 past the place where the next food would stand, so the two do not overlap. For n
  // = 5 that is 12 + 36.4 + 4 = 52.4, and the 13 gems end at 76.4, before the enemies at 82.
  const float after = 12 + 2.6f * static_cast<float>(eats) + 4;
  for (int i = 0; i < 8 + n; ++i)
    l.items.push_back({Kind::Gem, after + 2.0f * static_cast<float>(i),
                       i % 2 ? SwapLevels::kLane2 : SwapLevels::kLane1});
  l.items.push_back({Kind::Enemy, 82, SwapLevels::kLane1, eEnemyType::Chopper, 4 + n % 4});
  l.items.push_back({Kind::Enemy, 82, SwapLevels::kLane2, eEnemyType::Tank, 2 + n % 5});
  l.items.push_back({Kind::Enemy, 92, SwapLevels::kLane2, eEnemyType::Ice, 0});
  l.items.push_back({Kind::Enemy, 92, SwapLevels::kLane1, eEnemyType::Ice, 0});
  l.items.push_back({Kind::Enemy, 70, n % 2 ? -4.6f : 4.6f, eEnemyType::Spike, 0});
  l.items.push_back({Kind::Enemy, 100, 4.6f, eEnemyType::Lava, 0});
  return l;
}

// The distance runs along the curve, not along x, so on a swinging road an object lands at a
// slightly smaller x than its distance. The side offset follows the road's own right at that
// point, which keeps the lanes parallel to the bends. Position and rotation are set in the world,
// whatever the parent's pose.
void PlaceOnPath(GameObject& obj, const engine::VertexPath& path, float distance, float side,
                 float height) {
  const Vector3 at = path.GetPointAtDistance(distance, engine::EndOfPathInstruction::Stop);
  const engine::Quaternion facing =
      path.GetRotationAtDistance(distance, engine::EndOfPathInstruction::Stop);
  obj.transform().setPosition(at + facing * Vector3::right() * side + Vector3{0, height, 0});
  obj.transform().setRotation(facing);
}

GameObject& Food(Kind kind, Transform* parent) {
  const bool bird = kind == Kind::Bird;
  GameObject& food = GameObject::Create(bird ? "Bird" : "Dino", parent);
  food.setTag(bird ? "Bird" : "Dino");
  Trigger(food, {1.2f, 1.6f, 1.2f}, {0, 0.8f, 0});
  GameObject& model = GameObject::Create("Model", &food.transform());
  model.AddComponent<engine::Animator>();
  if (bird) {
    const Color yellow = Color::FromRGBA8(255, 210, 60);
    Mesh("Body", &model.transform(), "Sphere", yellow, {0.6f, 0.55f, 0.7f}, {0, 1.0f, 0});
    Mesh("WingL", &model.transform(), "Box", Color::FromRGBA8(250, 170, 40), {0.9f, 0.08f, 0.4f},
         {-0.45f, 1.1f, 0}, {0, 0, 20});
    Mesh("WingR", &model.transform(), "Box", Color::FromRGBA8(250, 170, 40), {0.9f, 0.08f, 0.4f},
         {0.45f, 1.1f, 0}, {0, 0, -20});
    Mesh("Beak", &model.transform(), "Cone", Color::FromRGBA8(255, 120, 30), {0.18f, 0.3f, 0.18f},
         {0, 1.0f, -0.4f}, {-90, 0, 0});
  } else {
    Mesh("Body", &model.transform(), "Plesiosaur", Color::FromRGBA8(150, 230, 90),
         {1.3f, 1.3f, 1.3f}, {0, 0.7f, 0}, {0, 180, 0});
  }
  return food;
}

GameObject& Gem(Transform* parent) {
  GameObject& gem = GameObject::Create("Gem", parent);
  gem.setTag("Gem");
  Trigger(gem, {1.2f, 1.6f, 1.2f}, {0, 0.8f, 0});
  GameObject& stone = Mesh("Stone", &gem.transform(), "Cube", Color::FromRGBA8(90, 230, 255),
                           {0.55f, 0.55f, 0.55f}, {0, 1.0f, 0}, {45, 0, 45});
  // A full turn ends in the pose it began with, so the endless loop shows no jump. The linear ease
  // keeps the speed even; an ease that slows at the ends would make the stone falter once a turn.
  engine::DOLocalRotate(stone.transform(), {45, 360, 45}, 2.0f, engine::RotateMode::FastBeyond360)
      .SetLoops(-1)
      .SetEase(engine::Ease::Linear);
  GameObject& burst = Mesh("Burst", &gem.transform(), "Burst", Color::FromRGBA8(200, 250, 255),
                           {1.2f, 1.2f, 1.2f}, {0, 1.0f, 0});
  burst.SetActive(false);
  return gem;
}

GameObject& Shot(Transform* parent) {
  GameObject& shot =
      Mesh("EnemyShot", parent, "Sphere", Color::FromRGBA8(60, 60, 60), {0.35f, 0.35f, 0.35f});
  auto& body = shot.AddComponent<engine::Rigidbody>();
  body.setUseGravity(false);
  // Gone after a few seconds: what a shot does at a hero is left to the scene.
  engine::DOValue(0, 1, 3, [](float) {})
      .SetTarget(shot)
      .OnComplete([h = shot.handle<GameObject>()] {
        // The empty tween above serves as a three-second timer; the handle guards against a shot
        // that was destroyed earlier.
        if (h) GameObject::Destroy(*h);
      });
  return shot;
}

void Boss3D(Transform* level, const engine::VertexPath& path, const std::vector<float>& walls) {
  // The boss and the walls are siblings under the pivot, so the walls stay in place when the boss
  // is moved. The pivot faces along the road, which makes a wall's local z its distance behind the
  // boss's starting place.
  GameObject& pivot = GameObject::Create("BossPivot", level);
  PlaceOnPath(pivot, path, SwapLevels::kFinishAt + SwapLevels::kBossAfterFinish, 0, 0);
  GameObject& boss = GameObject::Create("Boss", &pivot.transform());
  boss.setTag("Boss");
  GameObject& model = GameObject::Create("Model", &boss.transform());
  model.AddComponent<engine::Animator>();
  Mesh("Body", &model.transform(), "Octopus", Color::FromRGBA8(200, 60, 80), {3.2f, 3.2f, 3.2f},
       {0, 1.6f, 0}, {0, 180, 0});
  Mesh("Crown", &model.transform(), "Cone", Color::FromRGBA8(255, 214, 70), {0.9f, 0.8f, 0.9f},
       {0, 3.9f, 0});
  auto& body = boss.AddComponent<engine::Rigidbody>();
  body.setIsKinematic(true);
  body.setUseGravity(false);
  Trigger(boss, {3, 4, 2}, {0, 2, 0});
  boss.AddComponent<Boss>();

  const Color paints[] = {Color::FromRGBA8(230, 90, 70),   Color::FromRGBA8(250, 170, 50),
                          Color::FromRGBA8(120, 200, 90),  Color::FromRGBA8(70, 160, 230),
                          Color::FromRGBA8(160, 100, 230), Color::FromRGBA8(240, 110, 180)};
  for (std::size_t i = 0; i < walls.size(); ++i) {
    GameObject& wall = GameObject::Create("Wall" + std::to_string(i), &pivot.transform());
    wall.setTag("Wall");
    wall.transform().setLocalPosition({0, 0, walls[i]});
    Mesh("Top", &wall.transform(), "Box", Color::FromRGBA8(230, 230, 240), {7, 0.25f, 1.1f},
         {0, 4.6f, 0});
    // Three by three bricks at a pitch of 2.3 by 1.5 leave gaps of 0.1: columns stand at -2.3, 0
    // and 2.3, rows at 0.75, 2.25 and 3.75. The pile ends at 4.45, just under the top slab, whose
    // lower face is at 4.475.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        Mesh("Brick", &wall.transform(), "Box", Color::white(), {2.2f, 1.4f, 1},
             {static_cast<float>(col - 1) * 2.3f, 0.75f + static_cast<float>(row) * 1.5f, 0});
    Trigger(wall, {7, 4.5f, 1}, {0, 2.25f, 0});
    auto& rules = wall.AddComponent<Wall>();
    rules.color = paints[i % std::size(paints)];
  }
}

void BuildItem(const SwapLevels::Item& item, Transform* level, const engine::VertexPath& path) {
  // Each kind must set `made`, since it is dereferenced after the switch; a new kind needs its own
  // case here.
  GameObject* made = nullptr;
  switch (item.kind) {
    case Kind::Bird:
    case Kind::Dino:
      made = &Food(item.kind, level);
      break;
    case Kind::Gem:
      made = &Gem(level);
      break;
    case Kind::Enemy:
      made = &SwapLevels::MakeEnemy(item.enemy, item.level, level);
      break;
  }
  PlaceOnPath(*made, path, item.distance, item.side, 0);
  if (item.kind == Kind::Enemy) {
    // Enemies face the heroes coming down the road.
    made->transform().setRotation(made->transform().rotation() *
                                  engine::Quaternion::Euler(0, 180, 0));
  }
}

}  // namespace

// Child order matters here, because MoveForward switches children by index. A tank has the model
// at 0, the wreck at 1 and the label at 2; ice has the shards at 0 and the block at 1. New
// children belong after these, and the wreck and the shards must start hidden.
GameObject& SwapLevels::MakeEnemy(eEnemyType type, int level, Transform* parent) {
  GameObject& enemy = GameObject::Create("Enemy", parent);
  enemy.setTag("Enemy");
  auto& rules = enemy.AddComponent<KEnemy>();
  rules.EnemyType = type;
  rules.PlayerLevel = level;
  switch (type) {
    case eEnemyType::Tank: {
      enemy.setName("Tank");
      GameObject& model = GameObject::Create("Model", &enemy.transform());
      rules.Anim = model.AddComponent<engine::Animator>().handle<engine::Animator>();
      const Color olive = Color::FromRGBA8(110, 130, 60);
      Mesh("Hull", &model.transform(), "Box", olive, {2.2f, 0.9f, 2.6f}, {0, 0.6f, 0});
      Mesh("Tread", &model.transform(), "Box", Color::FromRGBA8(50, 50, 50), {2.5f, 0.4f, 2.8f},
           {0, 0.2f, 0});
      Mesh("Turret", &model.transform(), "Cylinder", Color::FromRGBA8(90, 110, 50),
           {1.1f, 0.45f, 1.1f}, {0, 1.25f, 0});
      Mesh("Barrel", &model.transform(), "Cylinder", Color::FromRGBA8(70, 80, 40),
           {0.25f, 0.9f, 0.25f}, {0, 1.3f, 1.1f}, {90, 0, 0});
      GameObject& wreck = Mesh("Wreck", &enemy.transform(), "Box", Color::FromRGBA8(50, 45, 40),
                               {1.2f, 0.2f, 1.4f}, {0, 0.1f, 0}, {0, 20, 4});
      wreck.SetActive(false);
      rules.LevelText = Label(enemy.transform(), "LevelLabel", std::to_string(level),
                              Color::FromRGBA8(255, 90, 90), 2.8f)
                            .handle<engine::Text>();
      GameObject& muzzle = GameObject::Create("SpwanPoint", &enemy.transform());
      muzzle.transform().setLocalPosition({0, 1.3f, 2});
      rules.SpwanPoint = muzzle.transform().handle<Transform>();
      // The callback outlives this call, so it keeps a handle to the level instead of a raw
      // pointer and passes no parent once the level is gone. Shots hang on the level, not on the
      // tank, so they do not move with it.
      rules.Projectile = [level = parent ? parent->handle<Transform>()
                                         : engine::Handle<Transform>()]() -> GameObject& {
        return Shot(level ? level.get() : nullptr);
      };
      break;
    }
    case eEnemyType::Chopper: {
      enemy.setName("Chopper");
      GameObject& model = GameObject::Create("Model", &enemy.transform());
      model.AddComponent<engine::Animator>();
      const Color steel = Color::FromRGBA8(150, 160, 175);
      Mesh("Cabin", &model.transform(), "Sphere", steel, {1.6f, 1.3f, 2.0f}, {0, 2.2f, 0});
      Mesh("Glass", &model.transform(), "Sphere", Color::FromRGBA8(120, 200, 255),
           {1.0f, 0.7f, 0.8f}, {0, 2.4f, 0.7f});
      Mesh("Tail", &model.transform(), "Box", steel, {0.3f, 0.3f, 2.0f}, {0, 2.3f, -1.8f});
      GameObject& rotor = Mesh("Rotor", &model.transform(), "Box", Color::FromRGBA8(40, 40, 40),
                               {3.6f, 0.08f, 0.25f}, {0, 3.05f, 0});
      engine::DOLocalRotate(rotor.transform(), {0, 360, 0}, 0.4f, engine::RotateMode::FastBeyond360)
          .SetLoops(-1)
          .SetEase(engine::Ease::Linear);
      Mesh("Skids", &model.transform(), "Box", Color::FromRGBA8(60, 60, 60), {1.4f, 0.1f, 1.8f},
           {0, 1.3f, 0});
      GameObject& wreck = Mesh("Wreck", &enemy.transform(), "Sphere", Color::FromRGBA8(60, 55, 50),
                               {0.9f, 0.2f, 1.1f}, {0, 0.1f, 0});
      wreck.SetActive(false);
      break;
    }
    case eEnemyType::Ice: {
      enemy.setName("Ice");
      GameObject& shards = GameObject::Create("Shards", &enemy.transform());
      // i % 2 picks the column and the integer division i / 2 the row: shard 3 stands at x 0.6, z
      // 0.5 and is tilted by 60 degrees.
      for (int i = 0; i < 4; ++i)
        Mesh("Shard", &shards.transform(), "Cube", Color{0.75f, 0.92f, 1, 0.8f}, {0.5f, 0.5f, 0.5f},
             {static_cast<float>(i % 2) * 1.2f - 0.6f, 0.25f, static_cast<float>(i / 2) - 0.5f},
             {20.0f * static_cast<float>(i), 30, 10});
      shards.SetActive(false);
      Mesh("Block", &enemy.transform(), "Cube", Color{0.65f, 0.88f, 1, 0.75f}, {2.4f, 2.4f, 1.4f},
           {0, 1.2f, 0});
      break;
    }
    case eEnemyType::Spike: {
      enemy.setName("Spike");
      Mesh("Base", &enemy.transform(), "Box", Color::FromRGBA8(80, 80, 90), {2.4f, 0.2f, 2.4f},
           {0, 0.1f, 0});
      for (int i = 0; i < 4; ++i)
        Mesh("Spike", &enemy.transform(), "Cone", Color::FromRGBA8(200, 200, 210),
             {0.45f, 1.2f, 0.45f},
             {static_cast<float>(i % 2) * 1.0f - 0.5f, 0.8f, static_cast<float>(i / 2) - 0.5f});
      break;
    }
    case eEnemyType::Lava: {
      enemy.setName("Lava");
      Mesh("Pool", &enemy.transform(), "Disc", Color::FromRGBA8(255, 90, 20), {2.6f, 1, 2.6f},
           {0, 0.06f, 0});
      // The glow lies 0.03 above the pool so that the two flat discs do not flicker into each
      // other.
      Mesh("Glow", &enemy.transform(), "Disc", Color::FromRGBA8(255, 200, 60), {1.4f, 1, 1.4f},
           {0, 0.09f, 0});
      break;
    }
    // Types without a case keep the name "Enemy" and get the tag, the rules and the trigger, but
    // no meshes.
    default:
      break;
  }
  Trigger(enemy, {2.2f, 2.5f, 2.2f}, {0, 1.2f, 0});
  if (type == eEnemyType::Chopper)
    rules.LevelText = Label(enemy.transform(), "LevelLabel", std::to_string(level),
                            Color::FromRGBA8(255, 90, 90), 4.2f)
                          .handle<engine::Text>();
  return enemy;
}

SwapLevels::Layout SwapLevels::LayoutOf(const std::string& id) {
  // Ids other than 101 are read as numbers: "103" gives n = 3.
  Layout l = id == "101" ? FirstLevel() : GeneratedLevel(std::atoi(id.c_str()) - 100);
  l.walls = {4.5f, 9, 13.5f, 19.5f, 24.5f, 28};
  return l;
}

GameObject& SwapLevels::Build(const std::string& id, const Layout& layout, Transform* parent) {
  GameObject& root = GameObject::Create(id, parent);
  GameObject& holder = GameObject::Create("pathWAY", &root.transform());
  auto& creator = holder.AddComponent<engine::PathCreator>();
  creator.SetPath(engine::VertexPath(RoadPath(layout.swing)));
  const engine::VertexPath& path = creator.path();

  // The road laid along the path, over the sea.
  GameObject& road = GameObject::Create("Road", &root.transform());
  const auto& pts = path.points();
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vector3 a = pts[i];
    const Vector3 b = pts[i + 1];
    // The extra 0.3 of length makes neighbouring pieces overlap, which closes the wedge-shaped
    // gaps at bends.
    GameObject& piece =
        Mesh("Piece", &road.transform(), "Box",
             i % 2 ? Color::FromRGBA8(120, 200, 120) : Color::FromRGBA8(105, 185, 105),
             {kRoadWidth, 0.3f, Vector3::Distance(a, b) + 0.3f});
    // Lowered by half the thickness of 0.3, so the road's surface is at height 0, where the items
    // stand.
    piece.transform().setPosition((a + b) * 0.5f + Vector3{0, -0.15f, 0});
    piece.transform().setRotation(engine::Quaternion::LookRotation(b - a));
    // The edges are children of the scaled piece, so their numbers are fractions of it: 0.52 * 16
    // puts the centre 8.32 from the middle and 0.04 * 16 makes the strip 0.64 wide, so it starts
    // right at the road's side at 8.
    for (float s : {-1.0f, 1.0f})
      Mesh("Edge", &piece.transform(), "Box", Color::FromRGBA8(240, 240, 230), {0.04f, 1.5f, 1},
           {s * 0.52f, 0.4f, 0});
  }
  Mesh("Sea", &road.transform(), "Plane", Color::FromRGBA8(40, 120, 180), {60, 1, 60},
       {kRoadLength / 2, -1.0f, 0});

  for (const Item& item : layout.items) BuildItem(item, &root.transform(), path);

  // Comes 8 units before the finish and, like it, spans the full road width, so neither lane can
  // miss it.
  GameObject& blue = GameObject::Create("Blue", &root.transform());
  blue.setTag("Blue");
  Trigger(blue, {kRoadWidth, 4, 1});
  PlaceOnPath(blue, path, kFinishAt - 8, 0, 0);
  GameObject& finish = GameObject::Create("FinishLine", &root.transform());
  finish.setTag("FinishLine");
  Trigger(finish, {kRoadWidth, 4, 1});
  // Eight tiles of width 2 fill the road: the first centre is -8 + 1 = -7, the last 7.
  for (int i = 0; i < 8; ++i)
    Mesh("Check", &finish.transform(), "Box", i % 2 ? Color::white() : Color::FromRGBA8(30, 30, 30),
         {kRoadWidth / 8, 0.05f, 1.2f},
         {-kRoadWidth / 2 + kRoadWidth / 16 + static_cast<float>(i) * kRoadWidth / 8, 0.05f, 0});
  PlaceOnPath(finish, path, kFinishAt, 0, 0);
  // LastProjectile looks this object up by its name, so the name must stay the same in both
  // places.
  GameObject& gather = GameObject::Create("FinalPos", &root.transform());
  PlaceOnPath(gather, path, kFinishAt + kFinalPosAfterFinish, 0, 2);
  Boss3D(&root.transform(), path, layout.walls);
  return root;
}

std::vector<LevelTemplate> SwapLevels::Templates() {
  std::vector<LevelTemplate> templates;
  // The template's name must equal the id, as GetCurrentLevelPrefab compares the two. The callback
  // keeps its own string and works out the layout when it runs, so each build gets a fresh one.
  for (const char* id : Scripts::LevelPrefabManager::levelIdList)
    templates.push_back({id, [name = std::string(id)](Transform* parent) -> GameObject& {
                           return Build(name, LayoutOf(name), parent);
                         }});
  return templates;
}

}  // namespace Beatlaw
