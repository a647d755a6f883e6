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
class ProductItem;

// The creature buy list (panel 2, "ALL SHARKS"): every creature the player owns none of, level 1
// or more, those the user level allows first, one row each. A row opens the creature's detail
// popup; coins and bucks are refreshed every second while the list is open.
class BuyProduct : public engine::Behaviour {
 public:
  static constexpr int kPanelId = 2;
  static constexpr const char* kNoProductLeftText = "Stay Online to get more ";

  engine::Handle<engine::Text> lblTitle, txtCoin, txtBucks, txtNoProductLeft;
  engine::Handle<engine::ScrollRect> myScroller;
  engine::Handle<engine::Button> coinPlusButton, btnCross;
  engine::Handle<engine::GameObject> noProductLeft;
  int scrollIndex = 0;
  std::vector<std::shared_ptr<DBProductInfo>> allProductInfo;
  std::vector<std::shared_ptr<DBProductInfo>> availableProductInfo;

  static BuyProduct* SharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void UpdateScoreBar();
  void ReloadData();
  void CoinPlusButtonCallback();
  void CrossCallback();

 private:
  engine::Routine RefreshEverySecond();
  void ListEntries();

  engine::Handle<engine::RectTransform> content_;
  std::vector<engine::Handle<ProductItem>> cells_;
  bool closing_ = false;
};
