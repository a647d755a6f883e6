#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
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

class PanelMarket;

// One icon cell of the market: the creature's icon (grey while locked), a new tag and its own
// button that selects it.
class MarketItem : public engine::Behaviour {
 public:
  static constexpr float kSize = 200;

  engine::Handle<engine::Image> _imageIcon, _imageNewTag, imageFrame;
  engine::Handle<engine::Text> txtName;
  engine::Handle<engine::Button> btnMarketItem;
  int _index = 0;
  std::shared_ptr<DBProductInfo> _playerInfo;
  engine::Handle<PanelMarket> _panelMarket;

  static MarketItem& Build(engine::Transform* parent, int index);
  // The new tag on the first three buyable cells.
  static bool ShowsNewTag(PlayerState state, int index);

  void Awake() override;
  void Init(int index, const std::shared_ptr<DBProductInfo>& playerInfo, PanelMarket& panel,
            bool isFromBuyProduct);
  void OnTap();
  // Selects this cell's creature on the market.
  void Select();
  // The highlight of the selected cell.
  void SetHighlighted(bool highlighted);
};

}  // namespace Fernhaven::Scripts::PanelMarket
