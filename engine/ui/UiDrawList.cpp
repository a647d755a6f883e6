/*
 * Flattens the UiTree snapshot into a plain list the renderer can draw front to back of the
 * vector. UiTree::Build runs first, so layout, sorting and clip rects are settled before they are
 * read here. Each element is then turned into an image or text item, and those that would leave no
 * mark on the screen are dropped on the way.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b, float alpha) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}
}  // namespace

std::vector<UiDrawItem> UiDrawList::Build() {
  std::vector<UiDrawItem> out;
  UiTree tree = UiTree::Build();
  for (const auto& batch : tree.batches()) {
    for (const auto& e : batch.elements) {
      UiDrawItem item;
      item.object = e.object;
      item.screenRect = e.screenRect;
      item.rotationDegrees = e.object->transform().localEulerAngles().z;
      // Alphas multiply: a colour alpha of 0.5 under a group alpha of 0.5 gives 0.25.
      item.color = Multiply(e.graphic->color(), e.graphic->tint(), e.group.alpha);
      item.canvasSortingOrder = batch.sortingOrder;
      item.clipped = e.clipped;
      item.clip = e.clip;
      if (item.color.a <= 0) continue;  // fully transparent: nothing to draw
      if (e.clipped && (e.clip.width <= 0 || e.clip.height <= 0)) continue;
      if (auto* img = dynamic_cast<Image*>(e.graphic)) {
        item.kind = UiDrawItem::Kind::Image;
        item.sprite = img->activeSprite();
        item.imageType = img->type();
        item.fillMethod = img->fillMethod();
        item.fillAmount = img->fillAmount();
        item.fillOrigin = img->fillOrigin();
        item.fillClockwise = img->fillClockwise();
        item.preserveAspect = img->preserveAspect();
        if (item.imageType == Image::Type::Filled && item.fillAmount <= 0) continue;
      } else if (auto* text = dynamic_cast<Text*>(e.graphic)) {
        item.kind = UiDrawItem::Kind::Text;
        item.text = text->plainText();
        if (item.text.empty()) continue;
        int size = text->ResolvedFontSize(e.placement.rect.width, e.placement.rect.height);
        // The size is resolved against the unscaled rect, then scaled: 14 at scale 1.5 gives 21.
        // Very small scales round to 0, hence the floor of 1.
        item.fontSize = std::max(1, static_cast<int>(std::lround(size * e.placement.scale.y)));
        item.alignment = text->alignment();
        item.fontStyle = text->fontStyle();
        item.lineSpacing = text->lineSpacing();
      } else {
        continue;  // a graphic kind the renderer does not know
      }
      // Set only after the last skip, so indices have no gaps and match positions in the list.
      item.drawIndex = static_cast<int>(out.size());
      out.push_back(std::move(item));
    }
  }
  return out;
}

}  // namespace engine
