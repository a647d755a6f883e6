/*
 * Tweens the object from the position captured in Awake to FinalPosition. Without a RectTransform,
 * the local position is used instead.
 */
#include "src/shell/widgets/AnchorMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"

namespace MySDK {

void AnchorMover::Awake() {
  AnimatorBase::Awake();
  // Keeps a repeated Awake from recapturing a position that a tween has already moved.
  if (m_WasInit) return;
  m_WasInit = true;
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
    m_rectTransform = rect->handle<engine::RectTransform>();
  // Must follow the handle assignment, since Anchored3D reads the rect through it.
  m_InitialPosition = Anchored3D();
}

engine::Vector3 AnchorMover::Anchored3D() const {
  const engine::RectTransform* rect = m_rectTransform.get();
  if (rect == nullptr) return transform().localPosition();
  const engine::Vector2 anchored = rect->anchoredPosition();
  // An anchored position has only x and y, so depth comes from the local position.
  return {anchored.x, anchored.y, transform().localPosition().z};
}

void AnchorMover::SetAnchored3D(const engine::Vector3& position) {
  if (engine::RectTransform* rect = m_rectTransform.get()) {
    rect->setAnchoredPosition({position.x, position.y});
    engine::Vector3 local = transform().localPosition();
    local.z = position.z;
    transform().setLocalPosition(local);
  } else {
    transform().setLocalPosition(position);
  }
}

void AnchorMover::StartAnimation() {
  AnimatorBase::StartAnimation();
  ResetValues();
  // Set again because ResetValues goes through StopAnimation, which clears the flag the base call
  // had set.
  m_IsPlaying = true;
  // The callbacks hold a handle instead of this, so they do nothing once the component is gone.
  auto self = handle<AnchorMover>();
  Play(engine::DOTween::To([self] { return self ? self->Anchored3D() : engine::Vector3{}; },
                           [self](engine::Vector3 v) {
                             if (self) self->SetAnchored3D(v);
                           },
                           FinalPosition, Duration));
}

void AnchorMover::ResetValues() {
  // Stopping comes first: it completes a running tween, which would otherwise move the object to
  // its end after the reset.
  StopAnimation();
  SetAnchored3D(m_InitialPosition);
}

}  // namespace MySDK
