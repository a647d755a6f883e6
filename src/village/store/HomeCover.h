#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasGroup;
}

// Makes its panel the only home screen shown while it lives: the home's canvases and the other
// panels of the panel's own canvas are faded out and let taps through, so that a creature model
// standing in the panel's open window is seen over the sea alone. Everything comes back as it was
// when the panel goes. Nothing is switched off, so the screens underneath keep running.
class HomeCover : public engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Faded {
    engine::Handle<engine::CanvasGroup> group;
    float alpha = 1;
    bool blocksRaycasts = true;
  };
  void Fade(engine::GameObject& obj);
  std::vector<Faded> faded_;
};
