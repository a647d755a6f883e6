/*
 * Assembles UI objects out of engine components for screens that are built in code. Rect and Fill
 * create and place an object, AddImage and AddText put a component on an existing one, and Label,
 * CaptionButton and ScrollList combine these steps. The returned references let the caller go on
 * adjusting the result.
 */
#include "src/shell/format/ShellUi.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
engine::GameObject& NewObject(const std::string& name, engine::Transform* parent) {
  return engine::GameObject::Create(name, parent);
}
}  // namespace

engine::GameObject& ShellUi::Rect(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject& obj = NewObject(name, parent);
  // Only position and size are set, so the anchors and pivot stay at the defaults of a new rect
  // transform.
  auto& rect = engine::RectTransform::Of(obj);
  rect.setAnchoredPosition(position);
  rect.setSizeDelta(size);
  return obj;
}

engine::GameObject& ShellUi::Fill(const std::string& name, engine::Transform* parent) {
  engine::GameObject& obj = NewObject(name, parent);
  engine::RectTransform::Of(obj).Stretch();
  return obj;
}

engine::Image& ShellUi::AddImage(engine::GameObject& obj, engine::Color color,
                                 const std::string& sprite) {
  auto& image = obj.AddComponent<engine::Image>();
  image.setColor(color);
  // With no sprite name the image keeps just its colour.
  if (!sprite.empty()) image.setSprite(sprite);
  return image;
}

engine::Text& ShellUi::AddText(engine::GameObject& obj, const std::string& text, int fontSize) {
  auto& label = obj.AddComponent<engine::Text>();
  label.setText(text);
  label.setFontSize(fontSize);
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  label.setColor(engine::Color::black());
  // The label ignores the pointer, so a press on a caption reaches the button behind it.
  label.setRaycastTarget(false);
  return label;
}

engine::Text& ShellUi::Label(const std::string& name, engine::Transform* parent,
                             engine::Vector2 position, engine::Vector2 size,
                             const std::string& text, int fontSize) {
  return AddText(Rect(name, parent, position, size), text, fontSize);
}

engine::Text& ShellUi::FitOneLine(engine::Text& text, int minFontSize) {
  // The upper limit is copied from the current font size, so set that size before calling; a later
  // change does not move the limit.
  text.setResizeTextMaxSize(text.fontSize());
  // The smaller value keeps the range in order: a text of size 20 with minFontSize 24 gets 20 for
  // both limits.
  text.setResizeTextMinSize(std::min(minFontSize, text.fontSize()));
  text.setResizeTextForBestFit(true);
  return text;
}

engine::Button& ShellUi::CaptionButton(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 position, engine::Vector2 size,
                                       const std::string& caption) {
  engine::GameObject& obj = Rect(name, parent, position, size);
  AddImage(obj, engine::Color::FromRGBA8(240, 200, 80));
  auto& button = obj.AddComponent<engine::Button>();
  // The caption sits on a stretched child, so its centred text follows the button's size.
  AddText(Fill("Text", &obj.transform()), caption, 44);
  return button;
}

engine::RectTransform& ShellUi::ScrollList(engine::Transform* parent, engine::Vector2 position,
                                           engine::Vector2 size, float spacing,
                                           engine::Color background) {
  engine::GameObject& view = Rect("myScroller", parent, position, size);
  AddImage(view, background);
  view.AddComponent<engine::RectMask2D>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  engine::GameObject& content = Rect("Content", &view.transform(), {0, 0}, {0, 0});
  auto& rect = engine::RectTransform::Of(content);
  // The anchors span the parent's top edge, so a width delta of 0 means the full width of the
  // view. With the pivot at the top centre, added height grows downward. The height starts at 0,
  // and the caller has to set it once the rows are known.
  rect.setAnchors({0, 1}, {1, 1});
  rect.setPivot({0.5f, 1});
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.setChildControlWidth(true);
  column.setChildForceExpandWidth(true);
  column.setSpacing(spacing);
  scroll.setContent(&rect);
  // Turning off the horizontal axis leaves vertical scrolling, which suits content exactly as wide
  // as the view.
  scroll.setHorizontal(false);
  return rect;
}
