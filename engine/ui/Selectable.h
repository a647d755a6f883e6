#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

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
  void setInteractable(bool i) { interactable_ = i; }
  // Interactable, enabled and active, and no canvas group above switches it off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Transition transition() const { return transition_; }
  void setTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c) { colors_ = c; }
  const SpriteState& spriteState() const { return sprites_; }
  void setSpriteState(SpriteState s) { sprites_ = std::move(s); }
  // The graphic the transition acts on (the object's own graphic unless set).
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnSelect() override {}
  void OnDeselect() override {}
  void LateUpdate() override { ApplyTransition(); }
  void OnDisable() override;

 protected:
  void ApplyTransition();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  Handle<Graphic> target_;
  bool targetSet_ = false;
};

}  // namespace engine
