/*
 * Keeps the logical screen size and maps points between it and window pixels, scaling each axis
 * and flipping y.
 */
#include "engine/input/Screen.h"

namespace engine {

void Screen::SetSize(float width, float height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
}

void Screen::FitWindow(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  SetSize(kReferenceWidth,
          kReferenceWidth * static_cast<float>(windowHeight) / static_cast<float>(windowWidth));
}

Vector2 Screen::WindowToScreen(Vector2 p, Vector2 windowSize) const {
  if (windowSize.x <= 0 || windowSize.y <= 0) return p;
  // With a 1080x1920 screen and a 540x960 window, pixel (0, 0) becomes (0, 1920).
  return {p.x * width_ / windowSize.x, (windowSize.y - p.y) * height_ / windowSize.y};
}

Vector2 Screen::ScreenToWindow(Vector2 p, Vector2 windowSize) const {
  // SetSize rejects zero sizes, so these divisors are not zero.
  return {p.x * windowSize.x / width_, windowSize.y - p.y * windowSize.y / height_};
}

}  // namespace engine
