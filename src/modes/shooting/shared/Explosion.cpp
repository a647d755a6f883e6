/*
 * Builds the blast's look and applies its effect once. Start arms a frame counter, Update runs it
 * down and Explode gathers what the sphere touches before acting on it. The wait lets the code
 * that called Build set the position, radius and force first.
 */
#include "src/modes/shooting/shared/Explosion.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/shared/BlastTarget.h"
#include "src/modes/shooting/shared/DamageReceiver.h"
#include "src/modes/shooting/shared/DestroyAfter.h"

namespace Longsight {

engine::GameObject& Explosion::Build(engine::Transform* parent) {
  engine::GameObject& blast = engine::GameObject::Create("Explosion", parent);
  blast.AddComponent<Explosion>();
  engine::GameObject& ball = engine::GameObject::Create("Fireball", &blast.transform());
  ball.transform().setLocalScale(engine::Vector3::one() * 4);
  ball.AddComponent<engine::MeshView>("Sphere", engine::Color::FromRGBA8(255, 140, 30, 255));
  engine::GameObject& core = engine::GameObject::Create("Core", &blast.transform());
  core.transform().setLocalScale(engine::Vector3::one() * 2.5f);
  core.AddComponent<engine::MeshView>("Sphere", engine::Color::FromRGBA8(255, 240, 160, 255));
  // Scaling the root swells both spheres together: the ball goes from 4 to 12 across, the core
  // from 2.5 to 7.5.
  engine::DOScale(blast.transform(), 3, 0.8f);
  DestroyAfter(blast, 3);
  return blast;
}

void Explosion::Start() {
  framesLeft_ = 1;
}

void Explosion::Update() {
  if (framesLeft_ < 0) return;
  // Armed with 1, the first Update lowers the counter to 0 and returns; the second finds 0 and
  // explodes. Negative means idle.
  if (framesLeft_-- > 0) return;
  framesLeft_ = -1;
  Explode();
}

void Explosion::Explode() {
  const engine::Vector3 centre = transform().position();
  const std::vector<engine::Collider*> hits =
      engine::Physics::OverlapSphere(centre, explosionRadius);
  // Handles, because one creature's TakeBlast may remove another that is still waiting in the
  // list.
  std::vector<engine::Handle<engine::Component>> targets;
  std::vector<engine::Rigidbody*> bodies;
  for (engine::Collider* collider : hits) {
    if (causeDamage && collider->gameObject().tag() == "Player")
      if (auto* target = collider->gameObject().GetComponentInParent<BlastTarget>())
        if (auto* owner = dynamic_cast<engine::Component*>(target))
          targets.push_back(owner->handle<engine::Component>());
    // Sent per collider, so a receiver above two reached colliders is hurt twice.
    if (causeDamage && shooterAISupport) SendDamage(collider->gameObject(), centre);
    // A body with several colliders is listed once and gets a single push.
    if (engine::Rigidbody* body = collider->attachedRigidbody();
        body && std::find(bodies.begin(), bodies.end(), body) == bodies.end())
      bodies.push_back(body);
  }
  for (auto& ref : targets) {
    auto* target = dynamic_cast<BlastTarget*>(ref.get());
    if (!target || target->IsDown()) continue;  // one blast kills a creature once
    target->TakeBlast();
  }
  for (engine::Rigidbody* body : bodies)
    body->AddExplosionForce(explosionForce, centre, explosionRadius, 1);
}

void Explosion::SendDamage(engine::GameObject& reached, const engine::Vector3& centre) {
  // Weaker with distance; a collider at the very centre takes the damage itself.
  const float distance = (reached.transform().position() - centre).magnitude();
  // With damage 10, a distance of 4 gives 2.5, and 0.5 gives 20: closer than one unit, the amount
  // exceeds damage.
  const float amount = distance > 0 ? damage / distance : damage;
  for (engine::Transform* at = &reached.transform(); at; at = at->parent())
    for (DamageReceiver* receiver : at->gameObject().GetComponents<DamageReceiver>())
      receiver->Damage(amount);
}

}  // namespace Longsight
