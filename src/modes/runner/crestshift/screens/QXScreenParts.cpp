/*
 * Builds the panel, bar and label pieces of the runner's screens by layering ShellUi rectangles,
 * images and texts under a given parent. Each builder returns the part its caller goes on to
 * change, which is not always the outermost object. Showing, hiding and filling are left to the
 * callers.
 */
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

const engine::Color QXScreenParts::kGold = engine::Color::FromRGBA8(255, 214, 70);
const engine::Color QXScreenParts::kCard = engine::Color::FromRGBA8(20, 60, 96, 245);

// The card is a child of the dimmed root, so a caller that wants to hide the whole panel must go
// through card.transform().parent().
engine::GameObject& QXScreenParts::Panel(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 cardSize, const std::string& title) {
  engine::GameObject& root = ShellUi::Fill(name, parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.55f});
  engine::GameObject& card = ShellUi::Rect("Card", &root.transform(), {0, 40}, cardSize);
  ShellUi::AddImage(card, kCard);
  // The title's height follows the card: a card 1160 high puts it at y = 580 - 90 = 490.
  ShellUi::Label("Title", &card.transform(), {0, cardSize.y / 2 - 90}, {cardSize.x - 40, 130},
                 title, 80)
      .setColor(engine::Color::white());
  return card;
}

engine::Image& QXScreenParts::Bar(const std::string& name, engine::Transform* parent,
                                  engine::Vector2 position, engine::Vector2 size,
                                  engine::Color fill) {
  engine::GameObject& back = ShellUi::Rect(name, parent, position, size);
  // Neither the back nor the fill is a raycast target, so the bar does not take taps meant for
  // what lies beneath it.
  ShellUi::AddImage(back, engine::Color{0, 0, 0, 0.5f}).setRaycastTarget(false);
  engine::GameObject& f = ShellUi::Fill("Fill", &back.transform());
  engine::Image& image = ShellUi::AddImage(f, fill);
  image.setRaycastTarget(false);
  image.setType(engine::Image::Type::Filled);
  image.setFillMethod(engine::Image::FillMethod::Horizontal);
  // The bar starts empty, and its owner moves it later through setFillAmount.
  image.setFillAmount(0);
  return image;
}

engine::GameObject& QXScreenParts::Banner(const std::string& name, engine::Transform* parent,
                                          engine::Vector2 position, const std::string& text,
                                          int size, engine::Color color) {
  engine::Text& label = ShellUi::Label(name, parent, position, {1000, 200}, text, size);
  label.setColor(color);
  label.setRaycastTarget(false);
  return label.gameObject();
}

}  // namespace Quakestride
