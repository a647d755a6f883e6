#include "src/modes/arena/breach/wanderers/PlayerInitialization.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Maulfin2 {

void PlayerInitialization::Start() {
  // On failure the plain model stays as it was, so the shark is not left without a body.
  if (!dressOnStart || !SetPlayer()) return;
  if (auto* plain = plainModel.get()) plain->SetActive(false);
  if (onDressed)
    if (auto* model = playerObj.get()) onDressed(*model);
}

bool PlayerInitialization::SetPlayer() {
  engine::Transform* container = playerContainer.get();
  if (!container) return false;
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  engine::GameObject* model = models.GetRunningAnimObject(false);
  if (!model) return false;
  // In the container, where the shark is (not at the world's origin, which would leave the model
  // behind the shark it dresses).
  model->transform().SetParent(container, false);
  // Zeroed after parenting, so the model takes the container's place and facing whatever its own
  // were.
  model->transform().setLocalPosition({});
  model->transform().setLocalEulerAngles({});
  model->transform().setLocalScale({modelScale, modelScale, modelScale});
  playerObj = model->handle<engine::GameObject>();
  return true;
}

void PlayerInitialization::WeaponSetActive(bool active) {
  engine::GameObject* model = playerObj.get();
  if (!model) return;
  // A depth-first search that returns the first match; the lambda captures `find` by reference so
  // that it can call itself.
  std::function<engine::Transform*(engine::Transform&)> find =
      [&find](engine::Transform& t) -> engine::Transform* {
    for (engine::Transform* child : t.children()) {
      std::string name = child->gameObject().name();
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
      if (name == "WEAPON") return child;
      if (engine::Transform* deeper = find(*child)) return deeper;
    }
    return nullptr;
  };
  if (engine::Transform* weapon = find(model->transform())) {
    weaponObj = weapon->gameObject().handle<engine::GameObject>();
    weapon->gameObject().SetActive(active);
  }
}

}  // namespace Maulfin2
