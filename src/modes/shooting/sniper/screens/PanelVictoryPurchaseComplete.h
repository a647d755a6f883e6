#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class InAppUnit;

namespace Longsight {

class MasterManager;

// What a bought starter pack shows, on the offer panel: the chest's creature and coins (already
// credited; the coins only fly), then, 2.5 s later, the home on the page of its creature list that
// holds the new creature.
class PanelVictoryPurchaseComplete : public engine::Behaviour {
 public:
  static constexpr float kGoHomeSeconds = 2.5f;

  // Built hidden under the offer panel.
  static PanelVictoryPurchaseComplete& Build(engine::Transform* parent);

  engine::Handle<engine::Text> txtProductName, txtCoinAmount, txtPurchaseDetails;
  engine::Handle<engine::RectTransform> coinRect;
  engine::Handle<MasterManager> manager;
  std::shared_ptr<const InAppUnit> inAppUnit;
  int coinAmount = 0;

  void OnDestroy() override;

  void LoadPurchaseComplete(std::shared_ptr<const InAppUnit> unit);
  void LoadProduct();
  void PlayClaimAnimation();

 private:
  engine::Routine GoToMain();
  engine::Handle<engine::GameObject> ray_, model_;
};

}  // namespace Longsight
