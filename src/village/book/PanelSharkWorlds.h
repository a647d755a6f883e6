#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class SharkWorldItem;

// The worlds panel: one button per world under `content`, each numbered from 0. No screen of the
// home opens it yet; it is the home's named template kTemplateName.
class PanelSharkWorlds : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "PanelSharkWorlds";
  using ItemFactory = std::function<SharkWorldItem&(engine::Transform* parent)>;

  ItemFactory sharkWorldItem;
  engine::Handle<engine::GameObject> content;
  std::vector<engine::Handle<SharkWorldItem>> sharkWorlds;
  int worldCount = 5;
  int equippedIndex = 0;

  static engine::GameObject& Build(engine::Transform* parent);
  // The world button template.
  static SharkWorldItem& BuildItem(engine::Transform* parent);

  void Start() override;
};
