/*
 * Breaks a wall into its child pieces once, with a special case for key walls. Start chooses which
 * of a key wall's first two children is visible, and EnableRb later credits the key under the same
 * level condition, so the two checks have to stay in step.
 */
#include "src/modes/runner/fishrun/Wall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/SoundManager.h"

namespace Quakestride {

namespace {
void SetChildActive(engine::Transform& t, int index, bool active) {
  if (index < t.childCount())
    t.children()[static_cast<std::size_t>(index)]->gameObject().SetActive(active);
}
}  // namespace

bool Wall::IsKeyWall() const {
  // A 9 anywhere in the name counts, so "Wall19" is a key wall too.
  return gameObject().name().find('9') != std::string::npos;
}

void Wall::Start() {
  if (!IsKeyWall()) return;
  // Levels count from 0, so the first level shows child 1 in place of the key.
  const bool keyShown = GameManager::GetCurrentLevel() > 0;
  SetChildActive(transform(), 0, keyShown);
  SetChildActive(transform(), 1, !keyShown);
}

void Wall::EnableRb() {
  if (broken_) return;
  // Set before the effects, so a repeated call can't credit a second key.
  broken_ = true;
  SoundManager::Play(&SoundManager::WallHit);
  if (IsKeyWall()) {
    if (GameManager::GetCurrentLevel() > 0 && RunnerContext::Current().HasServices()) {
      RunnerContext::Current().fishRunServices().CollectKey();
      SoundManager::Play(&SoundManager::KeyCollect);
    }
    SetChildActive(transform(), 1, false);
  }
  SetChildActive(transform(), 0, false);
  // The pieces burst away from the wall's middle.
  const engine::Vector3 centre = transform().position();
  for (engine::Transform* piece : transform().children()) {
    engine::Vector3 away = piece->position() - centre;
    // The lift also gives a piece lying exactly at the middle a direction: straight up.
    away.y += 1;
    // Normalizing makes each piece travel the same distance whatever its place: a Force of 10
    // moves it 5 units.
    const engine::Vector3 to = piece->position() + away.normalized() * (Force * 0.5f);
    engine::DOMove(*piece, to, 1.0f)
        .SetTarget(*piece)
        .OnComplete([h = piece->gameObject().handle<engine::GameObject>()] {
          if (h) h->SetActive(false);
        });
  }
}

}  // namespace Quakestride
