#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Overrides the size a layout group gives a child (-1: not set), or takes it out of the layout.
class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void setIgnoreLayout(bool i) { ignoreLayout_ = i; }
  float preferredWidth() const { return preferredWidth_; }
  void setPreferredWidth(float w) { preferredWidth_ = w; }
  float preferredHeight() const { return preferredHeight_; }
  void setPreferredHeight(float h) { preferredHeight_ = h; }

 private:
  bool ignoreLayout_ = false;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
};

}  // namespace engine
