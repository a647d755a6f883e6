#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tidebrawl {

// The panic marker over a scared prey: one of its three pictures, drawn at random the first time
// the marker shows (the prey raises it, NPC::ShowPanicMarker).
class PanicUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> image1, image2, image3;

  // The picture shown (0 to 2), or -1 before the marker first showed.
  int shownImage() const { return shown_; }

  void OnEnable() override;

 private:
  int shown_ = -1;
};

}  // namespace Tidebrawl
