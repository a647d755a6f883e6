/*
 * Builds a stage with a stand below it, shifts the stage on waking and puts a creature model on
 * the stand. The shift comes from a counter shared by the stages of a run, which raises the low
 * end of a random range at each wake. The stand is a child, so it moves along with the stage.
 */
#include "src/shell/models/RenderTextureContainer.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace {
struct Counter {
  int previousValue = 1;
};
}  // namespace

int& RenderTextureContainer::previousValue() {
  return core::ProcessSingleton<Counter>::Get().previousValue;
}

engine::GameObject& RenderTextureContainer::Build(engine::Transform* parent) {
  engine::GameObject& stage = engine::GameObject::Create("RenderTextureContainer", parent);
  stage.SetActive(false);  // wakes once its stand is set
  engine::GameObject& stand = engine::GameObject::Create("CharHolder", &stage.transform());
  auto& container = stage.AddComponent<RenderTextureContainer>();
  container.charHolderTr = stand.handle<engine::GameObject>();
  stage.SetActive(true);
  return stage;
}

void RenderTextureContainer::Awake() {
  int& previous = previousValue();
  // The first stage of a run raises 1 to 2 and draws from 3 to 499. At 498 only 499 is left; the
  // next wake resets to 1 and draws from 2 to 499.
  previous += 1;
  // Once the offsets left are used up, start again from the near end instead of stacking every
  // later stage on the farthest spot.
  if (previous + 1 > kMaxOffset) previous = 1;
  const int d = engine::Process::Current().random().Range(previous + 1, kMaxOffset + 1);
  transform().setPosition(transform().position() + engine::Vector3::one() * static_cast<float>(d));
}

engine::GameObject* RenderTextureContainer::ShowCharacter(int productId) {
  // The stand is checked before a model is requested, so a failed call leaves no model without a
  // place.
  engine::GameObject* holder = charHolderTr.get();
  if (holder == nullptr) {
    spdlog::error("[RenderTextureContainer] no stand set; creature {} not shown", productId);
    return nullptr;
  }
  engine::GameObject& model = AnimPreFabsList::Ensure().GetAnimObject(productId, 1, false, nullptr);
  // Parenting comes first because the local position and rotation set next are relative to the
  // stand; the scale is not touched.
  model.transform().SetParent(&holder->transform(), false);
  model.transform().setLocalPosition(engine::Vector3::zero());
  model.transform().setLocalRotation(engine::Quaternion::identity());
  return &model;
}
