#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DBProductInfo;

// The detail popup of a buy list creature (panel 201): its model, base fighter values, power and
// price with a buy button; a creature that only chests give shows a button that closes the popup.
// A purchase goes through the creature model's shared buy path, which closes the popup and the
// list when it succeeds.
class PanelProductDetail : public engine::Behaviour {
 public:
  static constexpr int kPanelId = 201;
  static constexpr const char* buyBtnCoin = "Images/Buttons/btn-buy-yellow";
  static constexpr const char* buyBtnBucks = "Images/Buttons/btn-buy-green";

  std::vector<engine::Handle<engine::GameObject>> Stars;
  engine::Handle<engine::Text> txtProductName, txtHealthAmount, txtAttackAmount, txtDefenceAmount,
      txtSpeedAmount, txtPWR, txtBuyPrice, txtUnlockLevel;
  engine::Handle<engine::Button> btnBuy, btnPlay, btnGoToChest, btnCross;
  engine::Handle<engine::Image> imgResType;
  engine::Handle<engine::GameObject> animProduct;
  std::shared_ptr<DBProductInfo> _productInfo;

  static PanelProductDetail* SharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void InitializeProductDetail(const std::shared_ptr<DBProductInfo>& productInfo);
  void BuyCallBack();
  void CrossCallBack();

 private:
  void LoadModel(int productId);
  engine::Handle<engine::GameObject> holder_;
  bool closing_ = false;
};
