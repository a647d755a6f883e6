#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class ShopScroller;

// The frame of the farm and land shops, built inactive: a full-screen panel with a title, a close
// button and the recycling list.
struct ShopPanel {
  static constexpr float kCellWidth = 980;

  engine::GameObject* root = nullptr;
  engine::Handle<ShopScroller> scroller;
  engine::Handle<engine::Button> crossButton;

  static ShopPanel Build(const std::string& name, const std::string& title,
                         engine::Transform* parent);
};
