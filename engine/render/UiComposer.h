#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Turns the UI of the run (engine/ui/UiDrawList: every visible image and text by canvas sorting
// order and hierarchy order, layout applied) into draw commands: images as filled shapes (named
// sprites as placeholder tones and shapes, rotated with their object), texts as text boxes.
class UiComposer {
 public:
  static void Compose(DrawList& list);
  static void Compose(DrawList& list, const std::vector<UiDrawItem>& items);
  // The outline of a filled image's visible part, in screen units (a fan around point 0 for radial
  // fills); the whole rect when it is not filled; empty when nothing shows.
  static std::vector<Vector2> FillShape(const UiDrawItem& image);

 private:
  static void AddImage(DrawList& list, const UiDrawItem& item);
  static void AddText(DrawList& list, const UiDrawItem& item);
};

}  // namespace engine
