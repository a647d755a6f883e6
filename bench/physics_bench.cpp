// One fixed step of the collision layer with 250 moving colliders (spheres and boxes, a quarter of
// them triggers) on kinematic bodies in a 100 x 100 arena with a floor and four walls; and the
// same step at the shape level (broad and narrow phase only), and a ray query.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

constexpr int kMovers = 250;
constexpr float kHalfArena = 50.0f;
constexpr float kDt = 0.02f;

// The two vectors run in parallel: index i is the same mover in both, so they must grow together.
// The transforms belong to the scene, and the pointers hold only while it is loaded.
struct Arena {
  std::vector<Transform*> movers;
  std::vector<Vector3> velocities;
};

// The random numbers are drawn in a fixed order, so the same seed gives the same arena. Adding or
// moving a draw changes everything placed after it, and with it the measured load.
Arena BuildArena(Scene& scene, std::mt19937& rng) {
  std::uniform_real_distribution<float> pos(-kHalfArena + 2, kHalfArena - 2);
  std::uniform_real_distribution<float> speed(-8.0f, 8.0f);
  std::uniform_real_distribution<float> size(0.5f, 1.5f);
  GameObject& floor = scene.CreateGameObject("Floor");
  // With the box centred on its object, the floor's top is at -0.5. The largest sphere, of radius
  // 0.75 at height 0.5, reaches down to -0.25, so movers pass over the floor without touching it.
  floor.transform().setPosition({0, -1, 0});
  floor.AddComponent<BoxCollider>().setSize({2 * kHalfArena, 1, 2 * kHalfArena});
  for (int i = 0; i < 4; ++i) {
    GameObject& wall = scene.CreateGameObject("Wall");
    // Walls 0 and 1 stand at x = -50 and 50 and are long in z; walls 2 and 3 stand at z = -50 and
    // 50 and are long in x.
    float s = i % 2 ? 1.0f : -1.0f;
    bool alongX = i < 2;
    wall.transform().setPosition(alongX ? Vector3{s * kHalfArena, 1, 0}
                                        : Vector3{0, 1, s * kHalfArena});
    wall.AddComponent<BoxCollider>().setSize(alongX ? Vector3{1, 3, 2 * kHalfArena}
                                                    : Vector3{2 * kHalfArena, 3, 1});
  }
  Arena arena;
  for (int i = 0; i < kMovers; ++i) {
    GameObject& g = scene.CreateGameObject("Mover");
    g.transform().setPosition({pos(rng), 0.5f, pos(rng)});
    // Borrows the position range for a turn about y, giving -144 to 144 degrees.
    g.transform().setEulerAngles({0, pos(rng) * 3, 0});
    g.AddComponent<Rigidbody>().setIsKinematic(true);
    Collider* c = nullptr;
    if (i % 3 == 0) {
      auto& box = g.AddComponent<BoxCollider>();
      box.setSize({size(rng), 1, size(rng)});
      c = &box;
    } else {
      auto& sphere = g.AddComponent<SphereCollider>();
      sphere.setRadius(size(rng) * 0.5f);
      c = &sphere;
    }
    // Kind and trigger flag use different divisors, so both kinds get triggers: 63 of the 250
    // movers are triggers, and 21 of those, the multiples of 12, are boxes.
    c->setIsTrigger(i % 4 == 0);
    arena.movers.push_back(&g.transform());
    arena.velocities.push_back({speed(rng), 0, speed(rng)});
  }
  return arena;
}

void Move(Arena& arena) {
  for (std::size_t i = 0; i < arena.movers.size(); ++i) {
    Vector3 p = arena.movers[i]->position() + arena.velocities[i] * kDt;
    Vector3& v = arena.velocities[i];
    // The bounce takes effect on the next step; this one still lands past the limit. At 8 units a
    // second a step is 0.16, so a mover at 48.9 goes to 49.06, turns, and comes back to 48.9. The
    // walls' inner faces are at 49.5, so wide movers do overlap them.
    if (std::abs(p.x) > kHalfArena - 1) v.x = -v.x;
    if (std::abs(p.z) > kHalfArena - 1) v.z = -v.z;
    arena.movers[i]->setPosition(p);
  }
}

// Keeps an engine run with an empty scene alive for one benchmark. It must outlive any arena built
// in it, so it is declared first.
class RunScope {
 public:
  RunScope() {
    ProcessOptions o;
    dir_ = std::filesystem::temp_directory_path() / "deepfin-physics-bench";
    o.dataDir = dir_;
    o.assetsDir = DEEPFIN_ASSETS_DIR;
    o.headless = true;
    o.seed = 1;
    Process::Start(o);
    Process::Current().scenes().Register("Bench", 0, [](Scene&) {});
    Process::Current().scenes().LoadSceneNow("Bench");
  }
  ~RunScope() {
    Process::End();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Scene& scene() { return Process::Current().scenes().activeScene(); }

 private:
  std::filesystem::path dir_;
};

void BM_PhysicsStep250(benchmark::State& state) {
  RunScope run;
  std::mt19937 rng(7);
  Arena arena = BuildArena(run.scene(), rng);
  PhysicsWorld& world = PhysicsWorld::Current();
  for (int i = 0; i < 10; ++i) {  // warm up: pairs and events settle
    Move(arena);
    world.Step(kDt);
  }
  // The timing includes moving the 250 transforms as well as the step itself.
  for (auto _ : state) {
    Move(arena);
    world.Step(kDt);
  }
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["touching"] = static_cast<double>(world.touchingPairCount());
}
BENCHMARK(BM_PhysicsStep250)->Unit(benchmark::kMicrosecond);

void BM_ShapeLevelContacts250(benchmark::State& state) {
  std::mt19937 rng(7);
  // The range is half that of the sizes in BuildArena, and the boxes' 0.5 is half their height of
  // 1 there. No process or game objects are needed at this level.
  std::uniform_real_distribution<float> pos(-kHalfArena, kHalfArena), size(0.25f, 0.75f);
  CollisionWorld world;
  std::vector<CollisionWorld::ProxyId> ids;
  std::vector<Vector3> centres;
  for (int i = 0; i < kMovers; ++i) {
    CollisionWorld::Proxy p;
    Vector3 c{pos(rng), 0.5f, pos(rng)};
    p.shape = i % 3 == 0 ? Shape::Box(c, {size(rng), 0.5f, size(rng)}, Quaternion::Euler(0, 30, 0))
                         : Shape::Sphere(c, size(rng));
    p.isStatic = false;
    p.trigger = i % 4 == 0;
    ids.push_back(world.Add(p));
    centres.push_back(c);
  }
  float t = 0;
  for (auto _ : state) {
    t += kDt;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      CollisionWorld::Proxy p = world.Get(ids[i]);
      // Each shape circles its own starting point at radius 3, i radians ahead of shape 0. Working
      // from the stored centre rather than the last position keeps it from drifting however many
      // iterations run.
      Vector3 c = centres[i] + Vector3{std::sin(t + i) * 3, 0, std::cos(t + i) * 3};
      p.shape.center = c;
      // The proxy is read, given a new centre and written back, so its shape, size and flags stay
      // as they were added.
      world.Update(ids[i], p);
    }
    benchmark::DoNotOptimize(world.FindContacts().size());
  }
}
BENCHMARK(BM_ShapeLevelContacts250)->Unit(benchmark::kMicrosecond);

void BM_Raycast250(benchmark::State& state) {
  RunScope run;
  std::mt19937 rng(7);
  Arena arena = BuildArena(run.scene(), rng);
  int i = 0;
  for (auto _ : state) {
    // Each ray turns 0.1 radians on from the last, about 63 to a full circle, so the average
    // covers many directions and not one lucky hit. Nothing moves between rays.
    float a = static_cast<float>(i++) * 0.1f;
    benchmark::DoNotOptimize(
        Physics::Raycast({0, 0.5f, 0}, {std::cos(a), 0, std::sin(a)}, 1000.0f));
  }
}
BENCHMARK(BM_Raycast250)->Unit(benchmark::kMicrosecond);

}  // namespace
