/*
 * Builds UI objects by stacking small steps: an object with a RectTransform, then the component,
 * then its starting values. Images and texts go through CreateElement, and a button is an image
 * with more added, so a change to a lower step reaches the ones above. The references returned are
 * to components living on the created objects.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

Canvas& UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject& obj = GameObject::Create(name, parent);
  // Called for its effect on the object; the returned reference is not needed.
  RectTransform::Of(obj);
  obj.AddComponent<CanvasScaler>();
  Canvas& canvas = obj.AddComponent<Canvas>();
  canvas.setSortingOrder(sortingOrder);
  return canvas;
}

GameObject& UiFactory::CreateElement(const std::string& name, Transform* parent, Vector2 size) {
  GameObject& obj = GameObject::Create(name, parent);
  RectTransform::Of(obj).setSizeDelta(size);
  return obj;
}

Image& UiFactory::CreateImage(const std::string& name, Transform* parent, Color color,
                              Vector2 size) {
  Image& img = CreateElement(name, parent, size).AddComponent<Image>();
  img.setColor(color);
  return img;
}

Text& UiFactory::CreateText(const std::string& name, Transform* parent, const std::string& text,
                            int fontSize, Vector2 size) {
  Text& t = CreateElement(name, parent, size).AddComponent<Text>();
  t.setText(text);
  t.setFontSize(fontSize);
  t.setAlignment(TextAnchor::MiddleCenter);
  t.setColor(Color::black());
  return t;
}

Button& UiFactory::CreateButton(const std::string& name, Transform* parent,
                                const std::string& label, Vector2 size) {
  Image& img = CreateImage(name, parent, Color::white(), size);
  Button& button = img.gameObject().AddComponent<Button>();
  if (!label.empty()) {
    // The label takes CreateText's default font size of 40 and its centred black style. It is no
    // raycast target, so a press on the words reaches the button's image underneath.
    Text& t = CreateText("Text", &img.transform(), label);
    t.setRaycastTarget(false);
    RectTransform::Of(t.gameObject()).Stretch();
  }
  return button;
}

}  // namespace engine
