/*
 * Assembles a mine from primitives and sets it off along one of two paths. Detonate goes through
 * Blast, which latches detonated, schedules a delayed explosion and switches off the mine's
 * visible parts and collider. Done waits timeToDetonate and then makes the explosion directly in
 * LateDetonation. Both paths leave the spent mine to DestroyAfter.
 */
#include "src/modes/shooting/shared/Mine.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "src/modes/shooting/shared/DestroyAfter.h"
#include "src/modes/shooting/shared/Explosion.h"

namespace Longsight {

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kBlastDelay = 0.3f, kBarrelBlastDelay = 0.25f;
// Has to stay longer than both blast delays, because the coroutine that makes the explosion is
// started on the mine.
constexpr float kRemoveAfterBlast = 6;
// Subtracted from the mine's position, so the explosion appears 4 units lower.
const engine::Vector3 kBlastBelow{0, 4, 0};

engine::Routine After(float seconds, std::function<void()> fn) {
  co_await engine::WaitForSeconds(seconds);
  fn();
}
}  // namespace

GameObject& Mine::Build(engine::Transform* parent) {
  GameObject& root = GameObject::Create("Mine", parent);
  root.setTag("Mine");
  auto& mine = root.AddComponent<Mine>();
  root.AddComponent<engine::SphereCollider>().setRadius(0.6f);
  GameObject& model = GameObject::Create("Model", &root.transform());
  model.AddComponent<engine::MeshView>("Sphere", Color::FromRGBA8(45, 45, 50, 255));
  for (int i = 0; i < 6; ++i) {
    GameObject& spike = GameObject::Create("Spike", &model.transform());
    // 1.0472 radians is 60 degrees, so six spikes close the ring; spike 1 sits at about (0.25, 0,
    // 0.43).
    const float a = static_cast<float>(i) * 1.0472f;
    spike.transform().setLocalPosition({0.5f * std::cos(a), 0, 0.5f * std::sin(a)});
    // The roll lays the cone on its side and the yaw, converted to degrees, points it outward
    // along its own angle.
    spike.transform().setLocalEulerAngles({0, -a * 57.2958f, -90});
    spike.transform().setLocalScale({0.18f, 0.3f, 0.18f});
    spike.AddComponent<engine::MeshView>("Cone", Color::FromRGBA8(230, 60, 40, 255));
  }
  GameObject& top = GameObject::Create("Spike", &model.transform());
  top.transform().setLocalPosition({0, 0.5f, 0});
  top.transform().setLocalScale({0.18f, 0.3f, 0.18f});
  top.AddComponent<engine::MeshView>("Cone", Color::FromRGBA8(230, 60, 40, 255));
  GameObject& light = GameObject::Create("Light", &root.transform());
  light.transform().setLocalPosition({0, 0.62f, 0});
  light.transform().setLocalScale(engine::Vector3::one() * 0.16f);
  light.AddComponent<engine::MeshView>("Sphere", Color::FromRGBA8(255, 40, 40, 255));
  // The blast's reach on the sea floor round the mine, shown by EnableRadius.
  GameObject& reach = GameObject::Create("Radius", &root.transform());
  reach.AddComponent<engine::MeshView>("Disc", Color::FromRGBA8(255, 70, 40, 110));
  reach.SetActive(false);
  mine.radius = reach.handle<GameObject>();
  mine.Model = model.handle<GameObject>();
  mine.explosionPrefab = {[](engine::Transform* p) -> GameObject& { return Explosion::Build(p); }};
  return root;
}

void Mine::Detonate(bool) {
  Blast();
  // Called while the explosion is still pending, as Blast only schedules it.
  if (onDetonated) onDetonated();
}

void Mine::SpawnExplosion(float delay, const engine::Vector3& euler) {
  if (explosionPrefab.empty()) return;
  const engine::Vector3 at = transform().position() - kBlastBelow;
  const int count = static_cast<int>(explosionPrefab.size());
  const int drawn = pickExplosion ? pickExplosion(count) : 0;
  // A pick outside the list falls back to the first template: with 3 templates, both -1 and 3 give
  // 0.
  const int pick = drawn >= 0 && drawn < count ? drawn : 0;
  // Template, position and angles are copied into the callback, so it reads nothing from the mine
  // when it runs.
  Template prefab = explosionPrefab[static_cast<std::size_t>(pick)];
  // The blast outlives the mine's object, so it is timed by the scene's hub of effects.
  auto spawn = [prefab, at, euler] {
    GameObject& blast = prefab(nullptr);
    blast.transform().setPosition(at);
    blast.transform().setEulerAngles(euler);
  };
  StartCoroutine(After(delay, spawn));
}

void Mine::Blast() {
  if (detonated) return;  // a mine goes off once
  detonated = true;
  // The handle serves as a switch here: set, the explosion comes sooner and unrotated.
  if (nukeBarrelExp)
    SpawnExplosion(kBarrelBlastDelay, {0, 0, 0});
  else
    SpawnExplosion(kBlastDelay, {-90, 0, 0});
  if (auto* model = Model.get()) model->SetActive(false);
  // In a mine from Build, child 0 is the model and child 1 the light, so the order of creation
  // there matters.
  if (transform().childCount() > 1) transform().GetChild(1)->gameObject().SetActive(false);
  if (auto* collider = gameObject().GetComponent<engine::SphereCollider>())
    collider->setEnabled(false);
  DestroyAfter(gameObject(), kRemoveAfterBlast);
}

void Mine::EnableRadius() {
  auto* marker = radius.get();
  if (!marker) return;
  // As wide as the blast reaches, whatever the mine's own scale.
  const float scale = transform().lossyScale().x;
  // Divides out the mine's scale: at scale 2 the marker gets 20 / 2 = 10 locally, which is 20 in
  // the world. A scale of zero or less counts as 1.
  const float across = 2 * Explosion::kDefaultRadius / (scale > 0 ? scale : 1);
  marker->transform().setLocalScale({across, 1, across});
  marker->SetActive(true);
}

void Mine::Done() {
  StartCoroutine(After(timeToDetonate, [self = handle<Mine>()] {
    if (self) self->LateDetonation();
  }));
}

void Mine::LateDetonation() {
  // Uses the first template at the mine's own position, without pickExplosion or the downward
  // offset.
  if (!explosionPrefab.empty()) {
    GameObject& blast = explosionPrefab.front()(nullptr);
    blast.transform().setPosition(transform().position());
  }
  if (auto* model = Model.get()) model->SetActive(false);
  DestroyAfter(gameObject(), kRemoveAfterBlast);
}

}  // namespace Longsight
