#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "src/village/store/ProductForRewad.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class DBFighterEvolve;
class DBProductInfo;
class ProductData;
class RemarksViewer;

// The arena start panel's creature section: browse every creature (the owned ones newest first,
// then those not bought yet), level up an owned one for coins, open the evolve screen, or buy one
// not owned for its catalogue price. It shows the creature on the start panel's model, which it
// reaches through the three calls the start panel sets when it makes the section.
class ProductUpgrade : public engine::Behaviour {
 public:
  // The home's named template of the section (PanelRegistry).
  static constexpr const char* kTemplateName = "ProductUpgrade";
  // The arena's reward-only creatures: on game-data variant
  // B they are not offered for sale here.
  static constexpr const char* kRewardProductList = ProductForRewad::productList;
  // Its place under the start panel's strip (between the home's side buttons, above the
  // showcase), and its size.
  static constexpr engine::Vector2 kPosition{0, -224};
  static constexpr engine::Vector2 kSize{680, 250};
  // The left part of the section, beside its frame: the window of the creature's model.
  static constexpr float kModelWindowWidth = 180;

  std::shared_ptr<ProductData> productData;  // the owned creature shown; null otherwise
  std::shared_ptr<DBFighterEvolve> maxEvolveInfo;
  int selectedIndex = 0;
  std::vector<int> rewardProductID;

  engine::Handle<engine::GameObject> ProductUpgradeHolder, ProductBuyHolder;
  engine::Handle<engine::Text> txtProductName, txtLVL, txtOwnedCoin, txtOwnedBucks, txtCoinCost,
      txtPrice;
  engine::Handle<engine::Image> imgResourceType, imgCostCoin;
  engine::Handle<engine::Button> btnUpdateButton, btnEvolveButton, btnCoinPlus,
      btnBuyUnownedProduct, btnBucksPlus;
  engine::Handle<engine::GameObject> btnLeft, btnRight;
  engine::Handle<engine::Button> btnLeftButton, btnRightButton;
  std::string spriteLevelUp = "Images/Button/btn-level-up";
  std::string spriteMaxLevel = "Images/Button/btn-max-level";
  engine::Handle<engine::RectTransform> coinRect, bucksRect;
  // Star rows a template may place: the creature's stars, its tier and its top tier.
  engine::Handle<RemarksViewer> starRemarks, foreGorundTierRemarks, backGroundTierRemarks;

  // What the start panel lends the section: show a creature on its model (0: the selected one),
  // play its age-change effect, and the model itself (null when none is shown).
  std::function<void(int productId)> loadProduct;
  std::function<void()> evolveFX;
  std::function<engine::GameObject*()> model;

  static ProductUpgrade* sharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  // The ids of a reward list ("id,steps;id,steps").
  static std::vector<int> RewardIds(const std::string& productList);
  // The not-owned entries to browse: a copy of the shared not-bought list, without the reward-only
  // creatures on variant B. The shared list itself is left as it is.
  static std::vector<std::shared_ptr<DBProductInfo>> NotOwnedEntries(
      const std::vector<std::shared_ptr<DBProductInfo>>& notBought, bool variantB,
      const std::vector<int>& rewardIds);
  static int Clamp(int index, int count);
  // "level/cap", or only the top tier's cap once the level has reached it.
  static std::string LevelText(int level, int cap, int topCap);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void Initialize();
  void Initialize(int index);
  // Whether the owned view shows the creature chosen in SelectedProdcutId.
  bool ShowsSelectedProduct() const;
  void UpdateScoreBar();
  void ChangeSelectedProductCallback(int value);
  void UpgradeCallBack();
  void EvolveButtonCallback();
  void BuyProduct();
  void BuyCallBack() { BuyProduct(); }
  void IAPCallback();
  void CoinPlusButtonCallback();
  void BucksPlusButtonCallback();
  void CrossCallback();
  void EvolveFXVisual();
  // Fills the star rows that are placed from the owned creature shown.
  void AssignAndShowRemarks();
  void CheckforEvolveButton();
  void UpdateButtonVisuals();
  static void LoadAndAssignRewardPanel();

  int EntryCount() const;
  bool ShowsOwned() const { return productData != nullptr; }

 private:
  static void AddModelWindow(engine::Transform* inside, engine::Color frameColor);
  std::vector<std::shared_ptr<ProductData>> Owned() const;
  std::vector<std::shared_ptr<DBProductInfo>> NotOwned() const;
  void ShowNotOwned(const DBProductInfo& info);
  void ShowOwned(const std::shared_ptr<ProductData>& owned);
  void AssignProductValues();
  bool PayLevel();
  void PlayLevelUpEffects();
  engine::RoutineRunner::Id levelUpRoutine = 0;
  bool hasLevelUpRoutine_ = false;
  int walletListener_ = 0;
  // Another screen raised or paid for a creature: the owned creature's level and price are shown
  // again at the end of the frame (its rows have changed by then).
  bool refreshShown_ = false;
  std::string shownPrice_;  // the level-up price the button shows
};
