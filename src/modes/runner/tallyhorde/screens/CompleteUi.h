#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The crowd runner's level-complete strip over the victory panel: the runner wallet with the
// level's points, and the way on to the next level, which takes the victory panel's reward first.
class CompleteUi : public engine::Behaviour {
 public:
  static constexpr const char* kName = "CompleteUi";

  // The scene that was active when the strip started.
  std::string scene;
  engine::Handle<engine::Text> _currencyText;

  // The strip under parent: "txtCurrency", "btnNextLevel".
  static CompleteUi& Build(engine::Transform& parent);

  void Start() override;
  void EnableObject();
  void UpdateText();
  void Reload();
  // The level the strip's button goes on to from `scene`.
  static std::string NextLevelAfter(const std::string& scene);

 private:
  bool leaving_ = false;
};
