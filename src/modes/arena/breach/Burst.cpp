/*
 * Throws out a ring of spheres and shrinks them to nothing. Spawn makes the parent object, copies
 * the look into it and gives each bead a velocity and a child object. Update then moves each child
 * by the velocity of the same index and destroys the parent when the look's time is up.
 */
#include "src/modes/arena/breach/Burst.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"

namespace Reefgulp {

const Burst::Look Burst::kBite{engine::Color::FromRGBA8(200, 30, 40, 230), 7, 7, 0.45f, 0.5f, -2};
const Burst::Look Burst::kSplash{
    engine::Color::FromRGBA8(235, 248, 255, 230), 12, 10, 0.6f, 0.8f, 8};
const Burst::Look Burst::kEvolve{
    engine::Color::FromRGBA8(120, 255, 150, 240), 16, 14, 0.8f, 0.9f, 0};
const Burst::Look Burst::kDeath{engine::Color::FromRGBA8(120, 10, 20, 230), 14, 6, 0.9f, 1.2f, -1};
const Burst::Look Burst::kHeal{engine::Color::FromRGBA8(255, 90, 120, 240), 10, 8, 0.5f, 0.7f, 4};

void Burst::Spawn(const engine::Vector3& at, const Look& look) {
  engine::GameObject& obj = engine::GameObject::Create("Burst");
  obj.transform().setPosition(at);
  auto& burst = obj.AddComponent<Burst>();
  burst.look_ = look;
  for (int i = 0; i < look.beads; ++i) {
    // Evenly round the circle of the view's plane (y up, z across), a little tilt in depth.
    const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) /
                    static_cast<float>(look.beads);
    // Speeds differ without a random draw: (i * 7) % 5 runs 0, 2, 4, 1, 3, so the reach goes 0.6,
    // 0.8, 1, 0.7, 0.9 and repeats.
    const float reach = 0.6f + 0.4f * static_cast<float>((i * 7) % 5) / 4.0f;
    burst.velocities_.push_back(engine::Vector3(0.3f * std::sin(3 * a), std::sin(a), std::cos(a)) *
                                (look.speed * reach));
    engine::GameObject& bead = engine::GameObject::Create("Bead", &obj.transform());
    bead.transform().setLocalScale({look.size, look.size, look.size});
    bead.AddComponent<engine::MeshView>("Sphere", look.color);
  }
}

void Burst::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  age_ += dt;
  // Returning here keeps `left` above 0 below, so a long last frame can't give a negative scale.
  if (age_ >= look_.seconds) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // Size falls in a straight line: kBite lasts 0.5 s, so at age 0.25 its beads have half of their
  // 0.45.
  const float left = 1 - age_ / look_.seconds;
  const auto& beads = transform().children();
  for (size_t i = 0; i < beads.size() && i < velocities_.size(); ++i) {
    engine::Transform* bead = beads[i];
    bead->setLocalPosition(bead->localPosition() +
                           (velocities_[i] + engine::Vector3(0, look_.rise, 0)) * dt);
    const float s = look_.size * left;
    bead->setLocalScale({s, s, s});
  }
}

}  // namespace Reefgulp
