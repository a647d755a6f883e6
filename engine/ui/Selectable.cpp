/*
 * Keeps a graphic's tint or override sprite in step with the pressed and interactable state.
 * Setters only invalidate; RefreshTransition, run from LateUpdate, applies the look again when
 * StillApplied finds a difference. Pointer events call ApplyTransition directly, so the look
 * changes at once. ApplyTransition records what it saw and set, which is what StillApplied
 * compares against.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
// Only the top is limited: 0.8 with a multiplier of 2 gives 1.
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

// Null counts as a choice too: targetSet_ becomes true, so the object's own graphic is not used
// instead.
void Selectable::setTargetGraphic(Graphic* g) {
  target_ = g ? g->handle<Graphic>() : Handle<Graphic>();
  targetSet_ = true;
  Invalidate();
}

Graphic* Selectable::CurrentTarget() {
  if (targetSet_) return target_.get();
  if (Graphic* g = own_.get()) return g;
  Graphic* g = gameObject().GetComponent<Graphic>();
  own_ = g ? g->handle<Graphic>() : Handle<Graphic>();
  return g;
}

bool Selectable::StillApplied(const Graphic& g) const {
  if (!applied_ || appliedGraphic_ != &g) return false;
  if (!Process::Running()) return false;
  const Process& p = Process::Current();
  if (p.hierarchyVersion() != appliedHierarchy_ || p.destroyMarks() != appliedDestroys_)
    return false;
  // A tint or sprite set on the graphic by other code is put back, as on every frame before.
  switch (transition_) {
    case Transition::None:
      return true;
    case Transition::ColorTint:
      return g.tint() == appliedTint_;
    case Transition::SpriteSwap:
      // appliedImage_ came from a cast of the graphic matched by address above; when that was not
      // an Image there is no sprite to compare.
      return !appliedImage_ || appliedImage_->overrideSprite() == appliedSprite_;
  }
  return false;
}

void Selectable::RefreshTransition() {
  Graphic* g = CurrentTarget();
  if (!g || StillApplied(*g)) return;
  ApplyTransition();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTransition();
}

// There is no interactable check here, so a press is cleared even if the element was switched off
// while held.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTransition();
}

void Selectable::OnDisable() {
  pressed_ = false;
  Invalidate();
  if (Graphic* g = targetGraphic()) {
    g->setTint(Color::white());
    if (auto* img = dynamic_cast<Image*>(g)) img->setOverrideSprite("");
  }
}

void Selectable::ApplyTransition() {
  Graphic* g = CurrentTarget();
  if (!g) return;
  if (Process::Running()) {
    const Process& p = Process::Current();
    appliedHierarchy_ = p.hierarchyVersion();
    appliedDestroys_ = p.destroyMarks();
  }
  appliedGraphic_ = g;
  // Set for Transition::None as well, so later frames skip the work until something changes.
  applied_ = true;
  bool usable = IsInteractable();
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = !usable    ? colors_.disabledColor
                : pressed_ ? colors_.pressedColor
                           : colors_.normalColor;
      g->setTint(Mul(c, Color::white(), colors_.colorMultiplier));
      // Read back rather than copied from the computed colour, so the later comparison uses what
      // the graphic actually reports.
      appliedTint_ = g->tint();
      break;
    }
    case Transition::SpriteSwap: {
      auto* img = dynamic_cast<Image*>(g);
      appliedImage_ = img;
      if (!img) break;
      img->setOverrideSprite(!usable    ? sprites_.disabledSprite
                             : pressed_ ? sprites_.pressedSprite
                                        : "");
      appliedSprite_ = img->overrideSprite();
      break;
    }
  }
}

}  // namespace engine
