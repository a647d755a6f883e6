#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/village/market/HubHider.h"
#include "src/village/market/PlayerState.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DBProductInfo;

namespace Fernhaven::Scripts::PanelMarket {

class MarketItem;

// The creature market: every store creature as an icon cell, buyable ones first (newest first),
// then owned, then locked ones. The selected creature shows as a model with its name and, by
// state, a play button, its price with buy and watch-ads buttons (three completed videos give it)
// or the level it needs. Opened over the home hub on the animation canvas; its close button
// brings the hub back.
class PanelMarket : public engine::Behaviour {
 public:
  using InfoList = std::vector<std::shared_ptr<DBProductInfo>>;
  static constexpr const char* kTemplate = "PanelMarket";
  static constexpr const char* kAdPlacement = "BuyProductRewAd";
  static constexpr int kColumns = 5;

  engine::Handle<engine::GameObject> _contentTr;
  // txtLevelSource: under the required level, what the market's levels count.
  engine::Handle<engine::Text> txtLevelSource;
  engine::Handle<engine::Text> txtUserLevel, textBuyPrice, textUnlockLevel, txtAdCount,
      _txtProductName;
  engine::Handle<engine::Image> imgPriceResource;
  engine::Handle<engine::Button> btnBuy, btnPlay, btnBuyAd, btnCross;
  engine::Handle<engine::GameObject> buyBtnHolder;
  InfoList playerInfoList;
  std::vector<engine::Handle<MarketItem>> marketItemList;
  std::shared_ptr<DBProductInfo> _currentSelectedPlayerInfo;
  engine::Handle<engine::GameObject> animProduct;

  // The live market; null when none is open.
  static PanelMarket* Instance();
  static engine::GameObject& Build(engine::Transform* parent);
  // Opens the market over the home hub (nothing when one is open or the home is not loaded).
  static PanelMarket* Open();

  // Market order: buyable creatures in reverse, then owned ones, then locked ones (each group
  // otherwise in the order of `store`).
  static InfoList ReArrangePlayerInfoList(
      const InfoList& store, const std::function<PlayerState(const DBProductInfo&)>& stateOf);
  // The amount part of a price pair "resource,amount" ("" when there is none).
  static std::string PriceAmount(const std::string& buyPrice);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Rebuilds the cells at the end of the frame, reselecting the stored selected creature.
  void ReLoadMarketItem();
  void PopulateItemMarketItem(bool isFromBuyProduct);
  void SelectItem(MarketItem& item);
  void LoadProduct(const DBProductInfo& productInfo);
  void CheckProduct(const DBProductInfo& playerInfo);
  void DisPlayCurrentAdCount(int id);
  // Gives (reward) or sells the creature; true when it was created.
  bool GiveProduct(int id, bool isReward);
  // A completed or abandoned market video for creature `id`; counts it and gives the creature on
  // the third. Works whether or not the market is still open.
  static void OnAdViewComplete(int id, bool success);

  void BuyCallBack();
  void BuyAdCallBack();
  void PlayCallBack();
  void CrossCallBack();

 private:
  void ClearCells();
  void PlaceModel(engine::GameObject& model);
  int dbListener_ = 0;
  bool reloadPending_ = false;
  engine::Handle<engine::GameObject> modelHolder_;
  HubHider cover_;
};

}  // namespace Fernhaven::Scripts::PanelMarket
