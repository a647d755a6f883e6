#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

// The runner's creature shop, opened from the runner screen's shop button: one cell per creature;
// a click selects an owned creature at once or shows the price and the watched ads of another;
// it is bought with runner coins or with three rewarded ads. Closing it spawns the selection.
class PanelShop : public engine::Behaviour {
 public:
  static constexpr const char* kAdPlacement = "ShopRewAd";

  // Opens the panel over the runner screen's canvas.
  static PanelShop& Open(engine::Transform* canvas);
  static PanelShop* Instance();

  engine::Handle<engine::GameObject> btnHolder;
  engine::Handle<engine::Text> txtBuyPrice, txtAdCount, txtResCount, txtSelected, txtName, txtNote;
  std::vector<engine::Handle<engine::Image>> cellBackgrounds;

  void Awake() override;
  void OnDestroy() override;

  void OnClickItem(int index);
  void BuyCallBack();
  void BuyAdCallBack();
  void UpdateResBar();
  void Close();
  int currentIndex() const { return current_; }

 private:
  int current_ = 0;
  int coinListener_ = 0;
  bool closing_ = false;
  bool adPending_ = false;
};

}  // namespace Quakestride
