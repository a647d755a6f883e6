#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/data/vip/DBVIPInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class VIPInfoPanel;

// One VIP level of the VIP panel's list: its icon, its coin bonuses and whether the player is on
// it (ongoing) or past it (claimed). A tap on a level not reached yet says how many coins reach it.
class VIPInfoItem : public engine::Behaviour {
 public:
  static constexpr float kHeight = 190.0f;

  static VIPInfoItem& Build(engine::Transform* parent, float width);

  std::shared_ptr<DBVIPInfo> vipInfo;
  int index = 0;
  engine::Handle<engine::Image> imgBackground, imgVIP, imgOngoing, imgClaim;
  engine::Handle<engine::Button> btnCell;
  engine::Handle<engine::GameObject> goVIP, goBenefits;
  engine::Handle<engine::Text> lblSinpeBonus, lblBrawlBonus, lblVipName;
  engine::Handle<VIPInfoPanel> panel;

  void Start() override;
  // Fills the cell with row `index` of the panel's list.
  void AssignValue(int dataIndex);
  void SetObjectView(bool visible);
  void CellCallBack();
};
