#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

// The highlight of a creature model during the pick animation: while enabled every mesh of the
// model is drawn with an outline in the outline colour; the model keeps its own colour.
class Outline : public engine::Component {
 public:
  engine::Color OutlineColor = engine::Color::yellow();

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // The colour of the highlight from now on (re-applied when enabled).
  void SetColor(engine::Color color);

 private:
  bool enabled_ = false;
};
