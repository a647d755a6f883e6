#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;
class Image;

// Base of the interactive elements: interactable (also switched off by canvas groups), and a
// transition of its target graphic while pressed or disabled (a colour tint, or a sprite swap).
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor = Color::FromRGBA8(200, 200, 200);
    Color disabledColor = Color::FromRGBA8(200, 200, 200, 128);
    float colorMultiplier = 1;
  };
  struct SpriteState {
    std::string pressedSprite;
    std::string disabledSprite;
  };

  bool interactable() const { return interactable_; }
  void setInteractable(bool i) {
    interactable_ = i;
    Invalidate();
  }
  // Interactable, enabled and active, and no canvas group above switches it off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Transition transition() const { return transition_; }
  void setTransition(Transition t) {
    transition_ = t;
    Invalidate();
  }
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c) {
    colors_ = c;
    Invalidate();
  }
  const SpriteState& spriteState() const { return sprites_; }
  void setSpriteState(SpriteState s) {
    sprites_ = std::move(s);
    Invalidate();
  }
  // The graphic the transition acts on (the object's own graphic unless set).
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnSelect() override {}
  void OnDeselect() override {}
  // The transition is applied again only when something it depends on changed: its state, the
  // canvas groups above it (a parent or group change), or the graphic's look set by someone else.
  void LateUpdate() override { RefreshTransition(); }
  void OnEnable() override { Invalidate(); }
  void OnDisable() override;

 protected:
  void ApplyTransition();
  void RefreshTransition();
  void Invalidate() { applied_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  // The graphic the transition acts on, kept between frames (looked up again once it is gone).
  Graphic* CurrentTarget();
  // Whether the look last applied still holds: same state, same groups above, untouched graphic.
  bool StillApplied(const Graphic& g) const;

  Handle<Graphic> target_;
  bool targetSet_ = false;
  Handle<Graphic> own_;  // the object's own graphic, found once
  // What the last ApplyTransition saw and set.
  bool applied_ = false;
  const Graphic* appliedGraphic_ = nullptr;
  std::uint64_t appliedHierarchy_ = 0;
  std::uint64_t appliedDestroys_ = 0;
  Color appliedTint_;
  const Image* appliedImage_ = nullptr;  // the sprite-swap target, nullptr when not an image
  std::string appliedSprite_;
};

}  // namespace engine
