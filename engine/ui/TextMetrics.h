#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// How big a text is drawn (a process singleton). The renderer installs a measure of its font; until
// then an estimate is used (half the font size per character, 1.15 font sizes per line).
class TextMetrics {
 public:
  // Size in canvas units of `text` (lines split at '\n') at `fontSize`.
  using Measure = std::function<Vector2(std::string_view text, int fontSize)>;

  void SetMeasure(Measure m) { measure_ = std::move(m); }
  Vector2 MeasureText(std::string_view text, int fontSize) const;
  static Vector2 Estimate(std::string_view text, int fontSize);

 private:
  Measure measure_;
};

}  // namespace engine
