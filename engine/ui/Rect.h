#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: x, y is the minimum corner (bottom left in UI space, y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static Rect MinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 size() const { return {width, height}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // The overlap of two rects (empty, with zero size, when they do not overlap).
  Rect Intersect(const Rect& o) const {
    Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
    Vector2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
    if (hi.x < lo.x) hi.x = lo.x;
    if (hi.y < lo.y) hi.y = lo.y;
    return MinMax(lo, hi);
  }
  // The same rect with its origin at the top left of a space `spaceHeight` high (y down), as a
  // window renderer wants it.
  Rect FlippedY(float spaceHeight) const { return {x, spaceHeight - y - height, width, height}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
