/*
 * Builds the small reward animations from DOTween getters and setters. The lambdas hold a handle
 * to the rect or image instead of a reference, so a step that runs after the object is gone reads
 * a default and writes nothing. Bounce chains two MoveAnchored tweens, while Burst makes its own
 * object and also removes it.
 */
#include "src/shop/rewards/RewardTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/format/ShellUi.h"

namespace {
const engine::Color kBurst = engine::Color::FromRGBA8(255, 230, 120);
}

engine::Tween RewardTweens::MoveAnchored(engine::RectTransform& rect, engine::Vector2 to,
                                         float seconds) {
  const auto target = rect.handle<engine::RectTransform>();
  return engine::DOTween::To(
             [target] { return target ? target->anchoredPosition() : engine::Vector2{}; },
             [target](engine::Vector2 at) {
               if (auto* r = target.get()) r->setAnchoredPosition(at);
             },
             to, seconds)
      .SetTarget(rect);
}

engine::GameObject& RewardTweens::Burst(engine::Transform* parent, engine::Vector2 at, float size,
                                        float scaleFrom, float scaleTo, float seconds, float alpha,
                                        float fadeSeconds) {
  engine::GameObject& burst = ShellUi::Rect("Burst", parent, at, {size, size});
  engine::Image& image = ShellUi::AddImage(burst, kBurst, "Images/ResourceBar/stars");
  image.setRaycastTarget(false);
  burst.transform().setLocalScale({scaleFrom, scaleFrom, 1});
  const auto target = image.handle<engine::Image>();
  // The scaling decides how long the burst lives: its end destroys the whole object, so a
  // fadeSeconds longer than seconds is cut off before the alpha gets to its end value.
  engine::DOScale(burst.transform(), engine::Vector3{scaleTo, scaleTo, 1}, seconds)
      .OnComplete([target] {
        if (auto* i = target.get()) engine::GameObject::Destroy(i->gameObject());
      });
  engine::DOFade(
      image, [target] { return target ? target->color() : engine::Color::white(); },
      [target](engine::Color c) {
        if (auto* i = target.get()) i->setColor(c);
      },
      alpha, fadeSeconds);
  return burst;
}

// One loop is half a blink: with seconds at 0.5 the image fades out in 0.5 s and returns in the
// next 0.5 s.
engine::Tween RewardTweens::Blink(engine::Image& image, float seconds) {
  const auto target = image.handle<engine::Image>();
  return engine::DOFade(
             image, [target] { return target ? target->color() : engine::Color::white(); },
             [target](engine::Color c) {
               if (auto* i = target.get()) i->setColor(c);
             },
             0.0f, seconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Tween RewardTweens::Bounce(engine::RectTransform& rect, float height, float seconds) {
  // Read once, before anything moves, and used as the end of the way down. Called on a rect that
  // is still moving, this takes the place it happens to be at as its rest position.
  const engine::Vector2 from = rect.anchoredPosition();
  auto bounce = engine::DOTween::Sequence();
  bounce
      .Append(MoveAnchored(rect, from + engine::Vector2{0, height}, seconds)
                  .SetEase(engine::Ease::Linear))
      .Append(MoveAnchored(rect, from, seconds).SetEase(engine::Ease::Linear))
      .SetTarget(rect);
  return bounce;
}
