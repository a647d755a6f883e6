#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Quakestride {

// The five-step level path on the start screen: the levels done in this group of five, the one
// to play, and the reward icons of the levels that give one.
class QXLevelManagerUI : public engine::Behaviour {
 public:
  static constexpr int kSteps = 5;
  static constexpr float kDoneScale = 1.448387f;
  static constexpr float kCurrentScale = 1.8f;

  // The reward icons for `done` completed levels: (level, icon name) pairs.
  static std::vector<std::pair<int, std::string>> Icons(int done);
  static engine::GameObject& Build(engine::Transform* parent);

  std::vector<engine::Handle<engine::GameObject>> LevelBtn;

  void OnEnable() override;
  void Show(int done);
  void VuiFor(int m_LevelNo, const std::string& m_UiName);
};

}  // namespace Quakestride
