#include "src/modes/shooting/carchase/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/modes/shooting/carchase/Car.h"

namespace Roadrush {

void Obstacle::Start() {
  const float turn = engine::Process::Current().random().Range(-randomRotation, randomRotation);
  transform().Rotate({0, turn, 0}, true);
}

void Obstacle::OnTriggerStay(engine::Collider& other) {
  Car* car = other.gameObject().GetComponentInParent<Car>();
  if (!car || car->dead()) return;
  car->ChangeHealth(-damage);
  // The car's own hit effect while it survives the obstacle, and the obstacle's, at the obstacle.
  if (car->health > damage) Car::MakeEffect(car->hitEffect, transform().position());
  Car::MakeEffect(hitEffect, transform().position());
  if (removeOnHit) engine::GameObject::Destroy(gameObject());
}

}  // namespace Roadrush
