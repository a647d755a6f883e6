#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The logical screen of the run (a process singleton): the space pointer positions and final UI
// rects are given in. Origin at the bottom left, y up. Headless runs keep the 1080x1920 reference
// size; a window host sets a size of the window's aspect (e.g. 1080 wide) and maps window pixels
// through WindowToScreen, so that UI and input agree whatever the window size is.
class Screen {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  float width() const { return width_; }
  float height() const { return height_; }
  Vector2 size() const { return {width_, height_}; }
  // Ignores sizes that are not positive.
  void SetSize(float width, float height);
  // The screen of a window of the given pixel size: 1080 wide, the height following the aspect.
  void FitWindow(int windowWidth, int windowHeight);

  // Window pixel (origin top left, y down) to screen units, and back.
  Vector2 WindowToScreen(Vector2 windowPixel, Vector2 windowSize) const;
  Vector2 ScreenToWindow(Vector2 screenPoint, Vector2 windowSize) const;

 private:
  float width_ = kReferenceWidth;
  float height_ = kReferenceHeight;
};

}  // namespace engine
