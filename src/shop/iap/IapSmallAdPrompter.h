#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace IAP {

class FreeResoursePrompt;
class IapScoreBar;

// The shortfall prompt for a small gap: only an ad for 100 coins or 10 bucks.
class IapSmallAdPrompter : public engine::Behaviour {
 public:
  static constexpr const char* kAdSource = "OnlyAdPromptIapSmall";

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<IapScoreBar> scoreBar;
  engine::Handle<FreeResoursePrompt> freeResoursePrompt;
  engine::Handle<engine::Button> btnCrossCallback;

  void Start() override;
  void OnCrossCallbackClick();
};

}  // namespace IAP
