#include "src/modes/shooting/sniper/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Longsight {

namespace {
engine::Transform* FindDescendant(engine::Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform* child = root.GetChild(i);
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

void PlayerController::Start() {
  LoadPlayer();
}

int PlayerController::TakeLoadedCreatureId(bool& trialLoad) {
  trialLoad = engine::PlayerPrefs::GetInt(Constants::tryingsharkBool, 0) == 1;
  if (trialLoad) {
    int count = engine::PlayerPrefs::GetInt(Constants::trythissharkCount, 0);
    if (count == 1) {
      engine::PlayerPrefs::SetInt(Constants::tryingsharkBool, 0);
      count = 0;
    } else {
      ++count;
    }
    engine::PlayerPrefs::SetInt(Constants::trythissharkCount, count);
    return engine::PlayerPrefs::GetInt(Constants::trythissharkID, 0);
  }
  const int own = AppDelegate::sharedManager().selectedSharkId;
  engine::PlayerPrefs::SetInt(::Constants::SelectedProductId, own);
  return own;
}

void PlayerController::LoadPlayer() {
  if (playerGameobject) engine::GameObject::Destroy(*playerGameobject);
  bool trialLoad = false;
  const int id = TakeLoadedCreatureId(trialLoad);
  productInfo = DBProductInfo::GetProductInfo(id);
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  engine::GameObject* model = trialLoad
                                  ? &models.GetAnimObject(productInfo->productid, 1, false, nullptr)
                                  : models.GetRunningAnimObject(false);
  if (!model) model = &models.GetAnimObject(productInfo->productid, 1, false, nullptr);
  if (playerHolder) model->transform().SetParent(&playerHolder->transform(), false);
  model->transform().setLocalPosition({0, 0, 0});
  model->transform().setLocalRotation(engine::Quaternion::identity());
  playerGameobject = model->handle<engine::GameObject>();
  if (engine::Transform* muzzle = FindDescendant(model->transform(), "FirePoint"))
    firePoint = muzzle->handle<engine::Transform>();
  scope_.Reset();
}

}  // namespace Longsight
