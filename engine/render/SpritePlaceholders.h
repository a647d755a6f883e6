#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// How a named sprite is drawn while the game has no art: a colour of its own (a light tone picked
// from the name, so that different icons tell apart) that the image colour tints, and a shape.
class SpritePlaceholders {
 public:
  enum class Shape { Rect, Ellipse };
  static Color ColorOf(const std::string& sprite);
  // Names with "circle", "round", "dot" or "ball" draw as an ellipse in their rect.
  static Shape ShapeOf(const std::string& sprite);
};

}  // namespace engine
