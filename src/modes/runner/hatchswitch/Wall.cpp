/*
 * Tints a wall's pieces at start and, on the first break, swaps the whole face for loose pieces
 * that fly off on tweens.
 */
#include "src/modes/runner/hatchswitch/Wall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Beatlaw {

void Wall::Start() {
  if (Ice) return;
  for (engine::Transform* piece : transform().children())
    if (auto* mesh = piece->gameObject().GetComponent<engine::MeshView>()) mesh->color = color;
}

void Wall::EnableRb() {
  // A wall bursts once, so later calls don't start a second set of tweens.
  if (broken_) return;
  broken_ = true;
  const auto& pieces = transform().children();
  if (!pieces.empty()) pieces.front()->gameObject().SetActive(false);
  // The pieces burst away from the wall's own middle and are gone after a second.
  const engine::Vector3 centre = transform().position();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    engine::Transform* piece = pieces[i];
    engine::Vector3 away = piece->position() - centre;
    away.y += 1;
    // Normalising makes each piece travel equally far, 5 units when Force is 10.
    const engine::Vector3 to = piece->position() + away.normalized() * (Force * 0.5f);
    engine::DOMove(*piece, to, 1.0f)
        .SetTarget(*piece)
        .OnComplete([h = piece->gameObject().handle<engine::GameObject>()] {
          // The handle covers a piece destroyed before its second is up.
          if (h) h->SetActive(false);
        });
  }
}

}  // namespace Beatlaw
