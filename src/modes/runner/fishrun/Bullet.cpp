/*
 * Builds a gun's shot in code, flies it along +z and lets it kill on contact. Spawn assembles the
 * object, Start limits its lifetime, Update moves it and OnTriggerEnter handles the hit. At speed
 * 40 and a life of 0.3 seconds a shot reaches about 12 units.
 */
#include "src/modes/runner/fishrun/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "src/modes/runner/fishrun/Enemy.h"

namespace Quakestride {

engine::GameObject& Bullet::Spawn(const engine::Vector3& position) {
  engine::GameObject& shot = engine::GameObject::Create("Bullet", nullptr);
  shot.transform().setPosition(position);
  shot.transform().setLocalScale({0.25f, 0.25f, 0.6f});
  shot.AddComponent<engine::MeshView>("Sphere", engine::Color::FromRGBA8(255, 235, 120));
  auto& body = shot.AddComponent<engine::Rigidbody>();
  // Update sets the position itself, so the body must not be driven by forces or gravity.
  body.setIsKinematic(true);
  body.setUseGravity(false);
  auto& hit = shot.AddComponent<engine::SphereCollider>();
  hit.setRadius(0.5f);
  hit.setIsTrigger(true);
  shot.AddComponent<Bullet>();
  return shot;
}

void Bullet::Start() {
  StartCoroutine([](engine::Handle<engine::GameObject> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kLife);
    if (self) engine::GameObject::Destroy(*self);
  }(gameObject().handle<engine::GameObject>()));
}

void Bullet::Update() {
  transform().setPosition(transform().position() +
                          engine::Vector3{0, 0, 1} * _speed *
                              engine::Process::Current().clock().deltaTime());
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Enemy")) return;
  // The enemy's collider goes off first, so another shot does not hit the same enemy again.
  other.setEnabled(false);
  if (auto* enemy = other.gameObject().GetComponentInChildren<Enemy>(true)) enemy->Death();
  // Hiding the shot at the first hit keeps it from killing a second enemy.
  gameObject().SetActive(false);
}

}  // namespace Quakestride
