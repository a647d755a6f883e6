/*
 * Places 3D models relative to the hub's UI camera for the offer panels. Both functions find the
 * camera first and return null if it is missing; otherwise they create the object, set its
 * position and hand it to the caller.
 */
#include "src/modes/shooting/sniper/screens/OfferModels.h"

#include "engine/core/GameObject.h"
#include "src/modes/shooting/sniper/FXManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Longsight {

namespace {

const engine::GameObject* UiCamera() {
  MasterManager* hub = MasterManager::Instance();
  return hub ? hub->uiCamera.get() : nullptr;
}

}  // namespace

engine::GameObject* OfferModels::Creature(int productId, const engine::Vector3& at,
                                          const engine::Vector3& euler) {
  const engine::GameObject* camera = UiCamera();
  // Product ids start above 0, so 0 or less means there is no creature to show.
  if (!camera || productId <= 0) return nullptr;
  engine::GameObject& model = AnimPreFabsList::Ensure().GetAnimObject(productId, 1, false, nullptr);
  // The offset is added in world axes and ignores the camera's rotation: a camera at (0, 0, -10)
  // with an offset of (0, 1, 5) puts the model at (0, 1, -5).
  model.transform().setPosition(camera->transform().position() + at);
  model.transform().setEulerAngles(euler);
  model.transform().setLocalScale(engine::Vector3::one() * kModelScale);
  return &model;
}

engine::GameObject* OfferModels::StarEffect(const engine::Vector3& at) {
  const engine::GameObject* camera = UiCamera();
  if (!camera) return nullptr;
  MasterManager* hub = MasterManager::Instance();
  FXManager* fx = hub ? hub->fxManager.get() : nullptr;
  // The effect's factory may be unset, so it is tested before it is called.
  if (!fx || !fx->starFxPrefab) return nullptr;
  engine::GameObject& effect = fx->starFxPrefab(nullptr);
  effect.transform().setPosition(camera->transform().position() + at);
  return &effect;
}

}  // namespace Longsight
