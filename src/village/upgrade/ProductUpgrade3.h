#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class ProductData;

// The creature detail panel, opened over the home by a tap on a creature of the showcase: the
// creature's name, its level against the cap of its tier, its stars and the coin price of the next
// level, with level-up, evolve (the evolve screen, panel 105, over this panel), a maximum-level
// indicator, previous/next creature and close. The showcase keeps the 3D model; the panel turns
// it (RotateCharacter), hides it while the evolve screen is open and gives it back on close.
// ProductUpgradeFight on the same object refreshes it after a level-up or an evolve.
class ProductUpgrade3 : public engine::Behaviour {
 public:
  using ButtonRef = engine::Handle<engine::Button>;
  using TextRef = engine::Handle<engine::Text>;
  using ObjectRef = engine::Handle<engine::GameObject>;
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  // The name of the panel's template in the home's PanelRegistry.
  static constexpr const char* kTemplateName = "ProductUpgrade3";
  static constexpr int kEvolvePanel = 105;
  static constexpr int kMaxStars = 5;

  static ProductUpgrade3* Instance();
  static ProductUpgrade3* SharedManager() { return Instance(); }
  static engine::GameObject& Build(engine::Transform* parent);
  // "12 K", "12 M", "12 B" from ten thousand, ten million and ten billion on; truncated.
  static std::string GetStringFromValue(std::int64_t value);

  ButtonRef btnCrossCallback, btnLevelUp, btnEvolve, maxLevel, btnNext, btnPrev;
  TextRef txtProductName, txtProductLevel, txtLevelUp, txtMaxLevel, txtEvolve, txtLevelUpCoinCost;
  std::vector<ObjectRef> productStar;
  std::shared_ptr<ProductData> productData;
  ObjectRef selectedProduct;
  Template LevelupSpine;
  ObjectRef arrowSprite;
  engine::Vector3 SelctedProductRoation;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void AssignProduct(engine::GameObject& goProduct, const std::shared_ptr<ProductData>& data);
  // The button-state table: level-up with its price below the cap, evolve at the cap below the
  // top tier, else the maximum-level indicator alone.
  void SetButtonActive(const ProductData& data);
  // Previous and next, shown when the showcase holds a creature that way and no evolve screen is
  // open over the panel.
  void RefreshBrowseButtons();

  void CrossClicked();
  void BtnNextCallBack();
  void BtnPrevCallBack();
  void BtnLevelUpCallBack();
  void BtnEvolveCallBack();
  void LevelUpSuccess(bool isSuccess);

  // The level-up effect: a short burst in front of the camera.
  static engine::GameObject& BuildLevelupSpine(engine::Transform* parent);

 private:
  void Close();
  void OpenNeighbour(int slot);
  void PulseLevelText();
  void ShowStars(int stars);
  void ShowCoins();
  void SetShowcaseTiles(bool shown);

  // The player's coins, beside the close button.
  TextRef txtCoins_;
  float homeFieldOfView_ = 60.0f;
  int walletListener_ = 0;
  bool closed_ = false;
};
