#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class Text;
class Transform;

// Shorthands for building UI in code. Every object made here has a RectTransform; place it with
// RectTransform::Of(obj) (anchors, pivot, anchored position, size).
//
//   Canvas& canvas = UiFactory::CreateCanvas("Canvas", 10);
//   Image& panel = UiFactory::CreateImage("Panel", &canvas.transform(), Color::black());
//   RectTransform::Of(panel.gameObject()).Stretch();
//   Button& play = UiFactory::CreateButton("PlayButton", &panel.transform(), "Play");
//   play.onClick.AddListener([] { ... });
class UiFactory {
 public:
  // A root canvas (1080x1920 reference, matching the width) in the active scene, or under parent.
  static Canvas& CreateCanvas(const std::string& name, int sortingOrder = 0,
                              Transform* parent = nullptr);
  // An empty element of the given size, centred in its parent.
  static GameObject& CreateElement(const std::string& name, Transform* parent,
                                   Vector2 size = {100, 100});
  static Image& CreateImage(const std::string& name, Transform* parent,
                            Color color = Color::white(), Vector2 size = {100, 100});
  static Text& CreateText(const std::string& name, Transform* parent, const std::string& text,
                          int fontSize = 40, Vector2 size = {400, 80});
  // An image with a Button and, when the label is not empty, a stretched child Text "Text".
  static Button& CreateButton(const std::string& name, Transform* parent,
                              const std::string& label = "", Vector2 size = {300, 120});
};

}  // namespace engine
