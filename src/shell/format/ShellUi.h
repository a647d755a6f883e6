#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Image;
class Text;
class Transform;
}  // namespace engine

// Small builders for the shell's own screens (placeholder panels, the alert popup): a rect under
// a parent, an image, a label and a captioned button, all in reference-canvas units.
class ShellUi {
 public:
  // A new object with a rect transform under parent, anchored at the centre of the parent.
  static engine::GameObject& Rect(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 position, engine::Vector2 size);
  // A new object that fills its parent.
  static engine::GameObject& Fill(const std::string& name, engine::Transform* parent);
  static engine::Image& AddImage(engine::GameObject& obj, engine::Color color,
                                 const std::string& sprite = "");
  static engine::Text& AddText(engine::GameObject& obj, const std::string& text, int fontSize);
  static engine::Text& Label(const std::string& name, engine::Transform* parent,
                             engine::Vector2 position, engine::Vector2 size,
                             const std::string& text, int fontSize);
  // A one-line text that shrinks, down to minFontSize, where its text is wider than its rect (a
  // name of any length stays inside its box); its font size stays the largest it is drawn at.
  static engine::Text& FitOneLine(engine::Text& text, int minFontSize);
  // A vertically scrolling list named "myScroller" (a masked view with a background) whose content,
  // returned, stacks its children top to bottom at full width, `spacing` apart. The caller sizes
  // the content's height to what it holds.
  static engine::RectTransform& ScrollList(engine::Transform* parent, engine::Vector2 position,
                                           engine::Vector2 size, float spacing,
                                           engine::Color background);
  // A button with an image and a "Text" label child carrying the caption.
  static engine::Button& CaptionButton(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 position, engine::Vector2 size,
                                       const std::string& caption);
};
