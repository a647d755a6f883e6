#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls its onClick listeners once per click (press and release over it) while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // Clicks it from code (as a tap would), when interactable.
  void Press();
};

}  // namespace engine
