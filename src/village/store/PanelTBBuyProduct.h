#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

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
// the roulette buys nothing. A tap on an owned tile selects that creature. The pages turn by the
// arrows beside the page number or by a swipe, and always come to rest on a whole page.
class PanelTBBuyProduct : public engine::Behaviour {
 public:
  static constexpr int kPanelId = 104;
  static constexpr float kHighlightSeconds = 0.15f;
  static constexpr int kHighlightSteps = 10;  // counted down to -1: 11 highlights

  static constexpr float kPageTurnSeconds = 0.25f;

  engine::Handle<engine::Button> btnCross, btnBuyProduct, btnNotBuyProduct;
  // The page arrows: each shown while there is a page on its side.
  engine::Handle<engine::Button> btnPreviousPage, btnNextPage;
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
  // How far the pages have moved left, in canvas units (0 shows the first page).
  float ScrollOffset() const;
  // Turns to the page `step` pages away from the one shown (or being turned to).
  void TurnPage(int step);
  // Glides the pages to rest on `page` (clamped into the list).
  void ShowPage(int page);

  void BuyCallBack();
  void BuyProductFinal();
  void SetProductSelectUnSelect(const std::shared_ptr<DBProductInfo>& productInfo);
  void CrossCallBack();

 private:
  engine::Routine Roulette();
  void UpdateSelectedProduct();
  void UpdateCoins();
  // A released swipe settles on a page; pages moved any other way come to rest on the nearest.
  void SettlePages();
  void UpdatePageControls();
  template <class F>
  void ForPages(F f);

  std::vector<engine::Handle<TBBuyProductItemCell>> pages_;
  engine::Handle<engine::RectTransform> content_;
  engine::Handle<engine::GameObject> holder_;
  engine::Handle<engine::Text> txtSelectedName_, txtPage_;
  std::vector<std::shared_ptr<ProductData>> bought_;
  bool rolling_ = false;
  bool wasDragging_ = false;
  int pageTarget_ = 0;
  engine::Tween pageTween_;
  // The pages' offset over the last moments of a drag: (unscaled time, offset).
  std::vector<std::pair<double, float>> dragTrail_;
  bool closing_ = false;
};
