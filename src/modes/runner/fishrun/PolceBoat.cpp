/*
 * Slides the boat to its parent's origin the first time the game manager raises OnHumanEat, and
 * turns its first child away when DisapearBoat is called. Start and OnDestroy pair the
 * subscription with its removal.
 */
#include "src/modes/runner/fishrun/PolceBoat.h"

#include "engine/core/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/fishrun/GameManager.h"

namespace Quakestride {

void PolceBoat::Start() {
  if (GameManager* m = GameManager::Instance())
    eatHandler_ = m->OnHumanEat.Add([self = handle<PolceBoat>()] {
      if (self) self->AppearBoat();
    });
}

void PolceBoat::OnDestroy() {
  // An id of 0 means Start added no handler.
  if (GameManager* m = GameManager::Instance(); m && eatHandler_) m->OnHumanEat.Remove(eatHandler_);
}

void PolceBoat::AppearBoat() {
  if (played) return;
  played = true;
  // The handle is passed as a parameter, not captured, because the coroutine's frame keeps its
  // parameters while the temporary lambda's captures would be gone after the first suspension.
  StartCoroutine([](engine::Handle<engine::Transform> boat) -> engine::Routine {
    co_await engine::WaitForSeconds(0);
    if (boat) engine::DOLocalMove(*boat, {0, 0, 0}, 0.5f);
  }(transform().handle<engine::Transform>()));
}

void PolceBoat::DisapearBoat() {
  if (transform().childCount() == 0) return;
  engine::Transform& hull = *transform().children().front();
  engine::DOLocalRotate(hull, {0, -90, 0}, 0.5f);
  engine::DOLocalMoveX(hull, kLeaveX, 1)
      .OnComplete([self = gameObject().handle<engine::GameObject>()] {
        if (self) self->SetActive(false);
      });
}

}  // namespace Quakestride
