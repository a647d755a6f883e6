#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class DBProductInfo;

// One tile of the random buy's pages: the creature's picture and level, a lock while the player
// owns none of it, the frame of the selected creature and the roulette's highlight. A tap on an
// owned tile selects that creature.
class TBBuyProductItemCellItem : public engine::Behaviour {
 public:
  engine::Handle<engine::Image> imgProduct;
  engine::Handle<engine::Text> txtLevel;
  engine::Handle<engine::GameObject> imgLocked, imgCellSelected, imgCellGlow;
  engine::Handle<engine::Button> btnSeletedProduct;
  std::shared_ptr<DBProductInfo> productInfo;

  // A tile named "Tile<index>" under a page.
  static TBBuyProductItemCellItem& Build(engine::Transform* parent, int index,
                                         engine::Vector2 position, engine::Vector2 size);

  void Awake() override;
  void AssignValue(const std::shared_ptr<DBProductInfo>& info);
  bool Matches(const DBProductInfo& info) const;

  void SetProductSelected();
  void SetProductUnSelected();
  void SetProductGlow();
  void SetProductUnGlow();
  void SetBuyProduct();
  void SelectedCallBack();
};
