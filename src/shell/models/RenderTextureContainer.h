#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A stage that shows one creature model for a render-to-texture view (the reward boards show the
// creature they offer). Every stage that wakes moves itself a random distance along the world
// diagonal, farther for each stage of the run, so that several stages in one scene stand apart.
class RenderTextureContainer : public engine::Behaviour {
 public:
  // The farthest offset a stage takes.
  static constexpr int kMaxOffset = 499;
  // The home scene's named template of a creature preview (PanelRegistry).
  static constexpr const char* kTemplateName = "RenderTextureContainer";

  // The preview template: the stage with its stand ("CharHolder").
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> charHolderTr;  // where the creature stands

  // The run's stage counter (1 at the start of a run).
  static int& previousValue();

  void Awake() override;

  // Places the baby-age model of the creature on the stand; null when no stand is set.
  engine::GameObject* ShowCharacter(int productId);
};
