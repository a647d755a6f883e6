/*
 * Builds a spinner and runs one looping tween sequence on its inner circle. Build stores the
 * circle's handle, Start plays the sequence and OnDestroy stops it.
 */
#include "src/shell/settings/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"

engine::GameObject& PanelLoading::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("PanelLoading", parent, {0, 0}, {200, 200});
  auto& loading = root.AddComponent<PanelLoading>();
  engine::GameObject& circle = ShellUi::Rect("InnerCircle", &root.transform(), {0, 0}, {160, 160});
  ShellUi::AddImage(circle, engine::Color::white()).setRaycastTarget(false);
  loading.innerProgressionCircle = circle.handle<engine::GameObject>();
  return root;
}

void PanelLoading::Start() {
  PlayProgressTween();
}

// The sequence loops without end, so it would not finish by itself and has to be killed with its
// owner.
void PanelLoading::OnDestroy() {
  if (progressSequence.IsActive()) progressSequence.Kill();
}

void PanelLoading::PlayProgressTween() {
  engine::GameObject* circle = innerProgressionCircle.get();
  if (!circle) return;
  engine::Transform& t = circle->transform();
  progressSequence = engine::DOTween::Sequence();
  // With the default endRotation, y goes from 0 to 180, then to 360, then back to 0 in 0.01 s, so
  // one cycle takes 2.01 s. FastBeyond360 lets the second step aim at 360 instead of being reduced
  // to the shortest turn.
  progressSequence
      .Append(engine::DOLocalRotate(t, endRotation, 1.0f, engine::RotateMode::FastBeyond360))
      .Append(engine::DOLocalRotate(t, endRotation * 2.0f, 1.0f, engine::RotateMode::FastBeyond360))
      .Append(engine::DOLocalRotate(t, engine::Vector3{0, 0, 0}, 0.01f))
      .SetLoops(-1, engine::LoopType::Incremental);
  progressSequence.SetTarget(*circle);
}
