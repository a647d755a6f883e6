/*
 * Lays out rows and columns with the same code, by naming a main axis (x for rows, y for columns)
 * and a cross axis. Apply settles the sizes in a first pass and positions the children in a
 * second, because the room left over depends on the sum of the sizes. PreferredSize adds up the
 * main axis and takes the largest child on the cross axis.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace engine {

namespace {
float& Along(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::Apply(const Rect& ownRect) {
  auto children = LayoutChildren(ownRect);
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  const bool controlMain = vertical_ ? controlHeight_ : controlWidth_;
  const bool controlCross = vertical_ ? controlWidth_ : controlHeight_;
  const bool expandMain = vertical_ ? expandHeight_ : expandWidth_;
  const bool expandCross = vertical_ ? expandWidth_ : expandHeight_;
  Vector2 inner{ownRect.width - padding_.left - padding_.right,
                ownRect.height - padding_.top - padding_.bottom};
  const float n = static_cast<float>(children.size());
  const float gaps = spacing_ * (n - 1);

  std::vector<Vector2> sizes;
  float used = 0;
  for (auto& c : children) {
    Vector2 s = c.size;
    // An equal share of what the gaps leave: 320 of room, 3 children and spacing 10 give (320 -
    // 20) / 3 = 100. It stops at 0 when the gaps alone are wider than the room.
    if (controlMain && expandMain) Along(s, main) = std::max(0.0f, (Along(inner, main) - gaps) / n);
    if (controlCross && expandCross) Along(s, cross) = Along(inner, cross);
    used += Along(s, main);
    sizes.push_back(s);
  }
  // Extra room: shared between the slots when expanding, else placed by the alignment.
  float extra = std::max(0.0f, Along(inner, main) - used - gaps);
  // Matters when expanding without controlling the size: two children 50 wide in 300 with no
  // spacing leave 200, so each slot grows by 100, and centred children land at 50 and 200.
  float slotExtra = expandMain ? extra / n : 0;
  // Alignment as a fraction from the start (left for rows, top for columns).
  float alignMain = vertical_ ? 1 - AnchorY(alignment_) : AnchorX(alignment_);
  float alignCross = vertical_ ? AnchorX(alignment_) : 1 - AnchorY(alignment_);
  float pos = (expandMain ? 0 : extra * alignMain);
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 s = sizes[i];
    Vector2 offset;
    Along(offset, main) = pos + slotExtra * alignMain;
    Along(offset, cross) = (Along(inner, cross) - Along(s, cross)) * alignCross;
    offset.x += padding_.left;
    offset.y += padding_.top;
    Place(*children[i].rect, ownRect, offset, s);
    pos += Along(s, main) + slotExtra + spacing_;
  }
}

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize(const Rect& ownRect) {
  auto children = LayoutChildren(ownRect);
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  Vector2 out;
  for (auto& c : children) {
    Along(out, main) += Along(c.size, main);
    Along(out, cross) = std::max(Along(out, cross), Along(c.size, cross));
  }
  // Without the check an empty group would subtract one spacing.
  if (!children.empty()) Along(out, main) += spacing_ * (static_cast<float>(children.size()) - 1);
  out.x += padding_.left + padding_.right;
  out.y += padding_.top + padding_.bottom;
  return out;
}

}  // namespace engine
