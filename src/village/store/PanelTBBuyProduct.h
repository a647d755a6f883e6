#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class DBProductInfo;
class ProductData;
class TBBuyProductItemCell;

// The random buy (panel 104): the catalogue as pages of 9 tiles, allowed creatures first; a buy
// runs a roulette of 11 highlights 0.15 s apart over the not-owned creatures of the page nearest
// the middle of the view and buys the last one for 100 coins per owned creature. Closing it during
// the roulette buys nothing. A tap on an owned tile selects that creature.
class PanelTBBuyProduct : public engine::Behaviour {
 public:
  static constexpr int kPanelId = 104;
  static constexpr float kHighlightSeconds = 0.15f;
  static constexpr int kHighlightSteps = 10;  // counted down to -1: 11 highlights

  engine::Handle<engine::Button> btnCross, btnBuyProduct, btnNotBuyProduct;
  engine::Handle<engine::Text> txtBuyProductValue, txtCoinsValue;
  engine::Handle<engine::ScrollRect> myScroller;
  engine::Handle<engine::GameObject> animProduct;
  int numberOfProductInCell = 9;
  int buyProductValue = 100;
  int buyScheduleCount = 0;
  int selecdCellIndex = 0;
  int selectedProductIndex = -1;
  // Highlights shown by the roulette running or last run.
  int highlightCount = 0;
  std::vector<std::shared_ptr<DBProductInfo>> allProductInfo;
  std::vector<std::shared_ptr<DBProductInfo>> arrAviableProductInfo;

  static PanelTBBuyProduct* SharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void LoadBuyProduct();
  void LoadProduct();
  void SortProductsByUserLevel();
  void ReloadPages();
  // The page cell of an index; null when it is not built.
  TBBuyProductItemCell* Page(int index) const;
  // The page nearest the middle of the view.
  int CentredPage() const;
  bool Rolling() const { return buyScheduleCount > 0 || rolling_; }

  void BuyCallBack();
  void BuyProductFinal();
  void SetProductSelectUnSelect(const std::shared_ptr<DBProductInfo>& productInfo);
  void CrossCallBack();

 private:
  engine::Routine Roulette();
  void UpdateSelectedProduct();
  void UpdateCoins();
  template <class F>
  void ForPages(F f);

  std::vector<engine::Handle<TBBuyProductItemCell>> pages_;
  engine::Handle<engine::RectTransform> content_;
  engine::Handle<engine::GameObject> holder_;
  engine::Handle<engine::Text> txtSelectedName_, txtPage_;
  std::vector<std::shared_ptr<ProductData>> bought_;
  bool rolling_ = false;
  bool closing_ = false;
};
