#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class ProductData;

// One cell of the team choice list: an owned creature with its level, element flag and stars,
// ticked while it is in the campaign team. A tap puts it into the first free slot of the home team
// or takes it out.
class ChooseFighterItem : public engine::Behaviour {
 public:
  static constexpr int kFullTeamAlertTag = 101;

  engine::Handle<engine::Image> elementImage, productImage, cellImage;
  engine::Handle<engine::Text> txtProductLevel, txtName;
  engine::Handle<engine::GameObject> starsHolder, selectedTick;
  engine::Handle<engine::Button> selectFigtherButton, btnLevelUp;
  std::shared_ptr<ProductData> productData;
  bool isSelected = false;

  static ChooseFighterItem& Build(engine::Transform* parent, int index);

  void Start() override;
  void OnDestroy() override;
  void AssignProductValues(const std::shared_ptr<ProductData>& product);
  void UpdateSelection();
  void ApplySelection(bool selection);
  void OnClickFighterItem();
  void Aletviewcallback(int tag, int buttonIndex);
  // Levels up or evolves the creature; a shortfall opens the shop's prompt.
  void LevelUpCallback();

 private:
  void ShowFullTeamAlert();
  void UpdateLevelUpButton();
  int alertListener_ = 0;
};
