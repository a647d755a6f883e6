#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
Color Mul(Color a, Color b, float k) {
  auto c = [k](float v) { return v * k > 1 ? 1.0f : v * k; };
  return {c(a.r * b.r), c(a.g * b.g), c(a.b * b.b), c(a.a * b.a)};
}
}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable_ || !isActiveAndEnabled()) return false;
  return CanvasGroup::Combined(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
  if (targetSet_) return target_.get();
  return gameObject().GetComponent<Graphic>();
}

void Selectable::setTargetGraphic(Graphic* g) {
  target_ = g ? g->handle<Graphic>() : Handle<Graphic>();
  targetSet_ = true;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTransition();
}

void Selectable::OnDisable() {
  pressed_ = false;
  if (Graphic* g = targetGraphic()) {
    g->setTint(Color::white());
    if (auto* img = dynamic_cast<Image*>(g)) img->setOverrideSprite("");
  }
}

void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic();
  if (!g) return;
  bool usable = IsInteractable();
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = !usable    ? colors_.disabledColor
                : pressed_ ? colors_.pressedColor
                           : colors_.normalColor;
      g->setTint(Mul(c, Color::white(), colors_.colorMultiplier));
      break;
    }
    case Transition::SpriteSwap:
      if (auto* img = dynamic_cast<Image*>(g))
        img->setOverrideSprite(!usable    ? sprites_.disabledSprite
                               : pressed_ ? sprites_.pressedSprite
                                          : "");
      break;
  }
}

}  // namespace engine
