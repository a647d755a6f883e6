#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Tidebrawl {

// Shows one of the arena's environments (the sea floor's decoration sets) at random on its first
// frame, the others hidden.
class EnvironmentSwitch : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> environments;

  // The environment shown (an index of environments), or -1 when there is none.
  int shown() const { return shown_; }
  void ShowRandomEnvironment();

  void Start() override;

 private:
  int shown_ = -1;
};

}  // namespace Tidebrawl
