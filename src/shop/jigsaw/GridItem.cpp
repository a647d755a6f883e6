/*
 * Paints one jigsaw piece according to whether it is unlocked and whether a picture lies under it.
 */
#include "src/shop/jigsaw/GridItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jigsaw::Scripts {

namespace {

const engine::Color kCovered = engine::Color::FromRGBA8(60, 85, 130);
const engine::Color kUncovered = engine::Color::FromRGBA8(60, 150, 190);

}  // namespace

void GridItem::SetUnlocked(bool unlocked, bool pictureShown) {
  isUnlocked = unlocked;
  // A clear colour lets the picture through while the object stays active. With no picture to
  // show, kUncovered still sets the piece apart from covered ones.
  if (auto* image = gridImage.get())
    image->setColor(!unlocked ? kCovered : pictureShown ? engine::Color::clear() : kUncovered);
  if (auto* label = transform().Find("Text"))
    if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
      text->setText(unlocked ? "" : "?");
      text->setColor(engine::Color::white());
    }
}

}  // namespace Jigsaw::Scripts
