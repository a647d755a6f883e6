#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class InAppUnit;

namespace Longsight {

class MasterManager;
class PanelVictoryPurchaseComplete;
class TryThisShark;

// The last screen after a won mission's victory panel: the "STARTER PACK" (one of the ten store
// chests, drawn each time, with its creature, its coins and its price) beside the try-a-creature
// offer, and Next to the next briefing or, by the back-home rule, home.
//
// A purchase is granted once, when the store's answer finds the panel: the level rises (capped at
// the last mission), the chest's coins, bucks and creature are credited and taken off the pending
// purchases, all in one step, and the panel locks while the purchase-complete panel flies the coins
// and leads home. A purchase whose answer comes after the panel has gone stays pending and is
// granted at the next start.
class PanelVictoryIAP : public engine::Behaviour {
 public:
  enum class State { Offering, Buying, Bought, Left };

  static constexpr float kRaySeconds = 2.0f;
  static constexpr float kHideLoadingSeconds = 0.25f;

  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> starterPackItem;
  engine::Handle<engine::Image> imgProductIconIAP;
  engine::Handle<engine::Text> txtIAPValue, txtTryThisForr2Level, txtBtnNext, txtStarterPack,
      txtValueRibbon, txtPrice;
  engine::Handle<engine::Button> btnIAP, btnIAPLarge;
  engine::Handle<engine::Image> imgGlow, imgRay, imgProductIcon;
  engine::Handle<TryThisShark> trythisshark;
  engine::Handle<engine::Button> btnNext;
  engine::Handle<PanelVictoryPurchaseComplete> purchaseComplete;
  engine::Handle<MasterManager> manager;
  std::vector<std::string> strInAppChests{"chest1", "chest2", "chest3", "chest4", "chest5",
                                          "chest6", "chest7", "chest8", "chest9", "chest10"};
  std::vector<std::shared_ptr<const InAppUnit>> inAppUnits;
  engine::Handle<engine::GameObject> loadingPanel;
  int sharkId = 0;
  engine::Handle<engine::GameObject> iapProduct, startFx;
  float xValue = 300;

  void Start() override;
  void OnDestroy() override;

  void LoadIAPUnit();
  void InitStarterPackItem();
  void ShowAnimatedProduct(int productId);
  void IAPCallback(const std::string& productId);
  void OnPurchaseProductCompleted(const std::string& productID, bool bought);
  void ShowLoadingPanel();
  void GoTOStartPanel();
  // The try-a-creature offer's Play: the same as Next.
  void NextCallBack();
  // "LSLevel" + 1 while below the last mission.
  static void LevelUp();
  const std::vector<std::shared_ptr<const InAppUnit>>& getinappunits() const { return inAppUnits; }
  void InitTryThisSharkItem();
  void AnimationRayAndGlowEffect();

  State state() const { return state_; }
  // The chest on offer; null when none is.
  const std::shared_ptr<const InAppUnit>& offeredUnit() const { return offered_; }

 private:
  engine::Routine HideLoadingPanel();
  void DestroyModels();
  void Lock();

  std::shared_ptr<const InAppUnit> offered_;
  State state_ = State::Offering;
};

}  // namespace Longsight
