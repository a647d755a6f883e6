#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quakestride {

// The transform runner's creature: one model per form (each in three looks), its body, its
// steering and its rules.
class QXCreature {
 public:
  static constexpr int kForms = 6;
  static constexpr int kLooks = 3;

  static engine::GameObject& Build(engine::Transform* parent);
  // A form's model in one of its looks, under `parent` (the creature wears it, a gate shows it).
  static engine::GameObject& Model(int form, int look, engine::Transform* parent);
  static std::string FormName(int form);
  static engine::Color FormColor(int form, int look);
};

}  // namespace Quakestride
