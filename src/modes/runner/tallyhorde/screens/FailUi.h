#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

// The crowd runner's level-failed panel: play the level again, or go home.
class FailUi : public engine::Behaviour {
 public:
  static constexpr const char* kName = "FailPanel";

  // The panel under parent: "btnRetry", "btnHome".
  static FailUi& Build(engine::Transform& parent);

  void Start() override;
  void EnableObject();
  void Reload();
};
