#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/village/upgrade/StatsText.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DBFighterEvolve;
class ProductData;

// The evolve screen (panel 105), opened by the creature detail panel over itself: the creature now
// and, as a black silhouette, the form it evolves into; the level cap, power, health, attack and
// defence now and after; the level now and after; the coin price and the player's coins. Its
// evolve button runs the evolve rule: on success the detail panel is refreshed (with the age change
// when the creature enters its next age) and the screen closes; on a shortfall the shop's prompt
// (panel 107) opens over it. The coins shown follow the wallet while the screen is open.
class ProductEvolve : public engine::Behaviour {
 public:
  using TextRef = engine::Handle<engine::Text>;
  using ObjectRef = engine::Handle<engine::GameObject>;
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  enum StatRow { kLevelCap = 0, kPower, kHealth, kAttack, kDefence, kStatRows };

  static ProductEvolve* Sharedmanager();
  static engine::GameObject& Build(engine::Transform* parent);
  // The evolve effect, also played by the detail panel's age change.
  static engine::GameObject& BuildEvolveFX(engine::Transform* parent);

  std::shared_ptr<ProductData> productData;
  std::shared_ptr<DBFighterEvolve> nextFighterEvolveInfo;
  Template EvolveFX;
  int evoResourceIndex = 1;
  TextRef txtOwnedBucks, txtCurrentLevel, txtNextLevel, txtBucksCost;
  engine::Handle<engine::Image> imgResourcebarImage, imgResourceButtonImage;
  engine::Handle<engine::Button> btnEvolve, btncrossCall;
  std::vector<StatsText> statsText;
  ObjectRef animCurentProduct, animNextProduct;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void LoadProduct(const std::shared_ptr<ProductData>& data);
  void LoadEvolveInfo(int index, int CurrentValue, int NextValue);
  void LoadResource(int resourcetype);
  static int GetResource(int resourcetype);
  // The shortfall prompt (panel 107) for a creature payment: reward type 1, its values shown.
  static void LoadAndAssignRewardPanel();
  void AnimProductSetActive(bool task);

  void EvolveCallback();
  void EvolveSuccess(bool isSuccess);
  void CrossCallback();

 private:
  engine::GameObject* PlaceModel(int productId, int age, float x);
  void LoadEvolvePrice(int price, bool evolvable);
  void LoadEvolveLevelText(int level, int nextLevel);

  int walletListener_ = 0;
  bool modelsShown_ = true;
  bool closed_ = false;
};
