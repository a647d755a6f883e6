#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// A row (horizontal) or a column (vertical) of children with spacing. With childControl* the group
// sets the children's size along that axis (their preferred size, or an equal share of the space
// with childForceExpand*); without it, it only moves them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void setSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return controlWidth_; }
  void setChildControlWidth(bool c) { controlWidth_ = c; }
  bool childControlHeight() const { return controlHeight_; }
  void setChildControlHeight(bool c) { controlHeight_ = c; }
  bool childForceExpandWidth() const { return expandWidth_; }
  void setChildForceExpandWidth(bool e) { expandWidth_ = e; }
  bool childForceExpandHeight() const { return expandHeight_; }
  void setChildForceExpandHeight(bool e) { expandHeight_ = e; }

  void Apply(const Rect& ownRect) override;
  Vector2 PreferredSize(const Rect& ownRect) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = false;
  bool expandHeight_ = false;
};

}  // namespace engine
