#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace wall_keep {

// A gate on the field: a player unit passing it becomes as many units as the gate shows. The
// level raises the value shown (by one above level 5 and one more above level 10).
class gateScript : public engine::Behaviour {
 public:
  int gateValue = 2;
  engine::Handle<engine::Text> textValue;

  void Start() override;
};

}  // namespace wall_keep
