#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class GameObject;

// One thing for the renderer to draw, in screen units (origin bottom left, y up; Rect::FlippedY
// gives the top-left form). Items come in drawing order: the first is drawn first.
struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  const GameObject* object = nullptr;  // for debugging and screenshots of one element
  Rect screenRect;
  float rotationDegrees = 0;  // about the rect's centre, counter-clockwise (the object's z angle)
  Color color;                // colour x tint x canvas group alpha
  int canvasSortingOrder = 0;
  int drawIndex = 0;  // position in the list
  bool clipped = false;
  Rect clip;

  // Image
  std::string sprite;  // empty: a plain rect of the colour
  Image::Type imageType = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Text
  std::string text;   // without rich text tags
  int fontSize = 14;  // in screen units (the canvas scale applied, best fit resolved)
  TextAnchor alignment = TextAnchor::UpperLeft;
  Text::FontStyle fontStyle = Text::FontStyle::Normal;
  float lineSpacing = 1;
};

// The UI of the frame as the renderer draws it: every visible image and text of the active
// canvases, by canvas sorting order and hierarchy order, with the layout applied.
class UiDrawList {
 public:
  static std::vector<UiDrawItem> Build();
};

}  // namespace engine
