#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

// Turns the UI of the run (engine/ui/UiDrawList: every visible image and text by canvas sorting
// order and hierarchy order, layout applied) into draw commands: images as filled shapes with
// round corners (icon sprites as their generated icons, sprites the run's SpritePictures knows as
// pictures of their models, other named sprites as placeholder tones and shapes, rotated with their
// object), texts as text boxes.
class UiComposer {
 public:
  // Corner radius of a box: this share of its smaller side, at most kCornerMax screen units.
  static constexpr float kCornerShare = 0.22f;
  static constexpr float kCornerMax = 26.0f;
  // Space left round a model's picture: this share of its rect's smaller side on each side.
  static constexpr float kPictureMargin = 0.05f;

  static void Compose(DrawList& list);
  static void Compose(DrawList& list, const std::vector<UiDrawItem>& items);
  // The outline of a filled image's visible part, in screen units (a fan around point 0 for radial
  // fills); the whole rect when it is not filled; empty when nothing shows.
  static std::vector<Vector2> FillShape(const UiDrawItem& image);
  // The outline of a rect with round corners of that radius (counter-clockwise, convex).
  static std::vector<Vector2> RoundedRect(const Rect& rect, float radius);

 private:
  static void AddImage(DrawList& list, const UiDrawItem& item);
  // Adds the generated icon of an icon sprite; false when the sprite names no icon.
  static bool AddIcon(DrawList& list, const UiDrawItem& item);
  // Adds the picture of a model sprite as one command of triangles, fitted into the image's rect at
  // the picture's aspect and tinted by the image colour; false when the sprite names no model.
  static bool AddPicture(DrawList& list, const UiDrawItem& item);
  static void AddText(DrawList& list, const UiDrawItem& item);
};

}  // namespace engine
