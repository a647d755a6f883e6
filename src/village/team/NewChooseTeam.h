#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class ChooseFighterItem;
class ShopScroller;

// Team choice (panel 5): every owned creature in a horizontal recycling list, one cell a creature,
// however many there are; a tap puts a creature into the first free slot of the home team or takes
// it out. The team is saved at each tap.
class NewChooseTeam : public engine::Behaviour {
 public:
  static constexpr int kMapHubPanel = 10;
  static constexpr float kCellWidth = 320;  // a cell's size along the list
  static constexpr int kCellsInView = 3;    // the cells the list shows whole

  engine::Handle<engine::Button> btnFight, btnCross, btnKelp;
  engine::Handle<ShopScroller> myScroller;
  engine::Handle<engine::Text> lblOwnedProductTitle, lblListHint;
  int battleType = 1;
  bool isGoToBattle = false;
  engine::Tween btnFightSequence;  // the Fight button's running pulse

  static NewChooseTeam* SharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void AssignValue(int battleType, bool isGoTobattle);
  void AnimateFightButton();
  int GetNumberOfCells() const;
  float GetCellViewSize() const { return kCellWidth; }
  // The cell that shows owned creature number dataIndex, filled with it.
  void GetCellView(engine::GameObject& cell, int dataIndex);
  void ReloadData();
  void CrossClicked();
  void CrossCallBack();
  void FightCallBack();
  void KelpCallBack();

 private:
  bool loaded_ = false;
};
