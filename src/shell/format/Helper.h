#pragma once

// Pointer helpers of the screens.
class Helper {
 public:
  // True when a UI element that takes the pointer is under the current pointer position (the
  // mouse, which is the first touch on a phone).
  static bool IsPointerOverUIObject();
};
