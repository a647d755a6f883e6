/*
 * Breaks a finale wall once, when a collider tagged "Boss" enters it. OnTriggerEnter leads to
 * EnableRb, whose flag stops a second break before the pieces, the camera shake and the sound
 * start; Burst is static and keeps no state, so a caller has to guard against repeats itself.
 */
#include "src/modes/runner/crestshift/QXWall.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"

namespace Quakestride {

void QXWall::Burst(engine::Transform& t, float distance) {
  const auto children = t.children();
  if (children.empty()) return;
  children[0]->gameObject().SetActive(false);
  const engine::Vector3 centre = t.position();
  for (std::size_t i = 1; i < children.size(); ++i) {
    engine::Transform& piece = *children[i];
    piece.gameObject().SetActive(true);
    // The push up and forward is added before normalizing, so a piece right at the centre still
    // gets a direction, (0, 0.5, 1), instead of a zero vector.
    engine::Vector3 away = piece.position() - centre;
    away.y += 0.5f;
    away.z += 1;
    engine::DOMove(piece, piece.position() + away.normalized() * distance, 1)
        .OnComplete([h = piece.gameObject().handle<engine::GameObject>()] {
          if (h) h->SetActive(false);
        });
  }
}

void QXWall::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Boss")) EnableRb();
}

void QXWall::EnableRb() {
  if (broken_) return;
  broken_ = true;
  // The default Force of 10 gives a flight of 2.5 units.
  Burst(transform(), Force * 0.25f);
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 3, 10, 90);
  QXSoundManager::Play(&QXSoundManager::WallHit);
}

}  // namespace Quakestride
