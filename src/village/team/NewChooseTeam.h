#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class ChooseFighterItem;

// Team choice (panel 5): every owned creature in a list; a tap puts a creature into the first free
// slot of the home team or takes it out. The team is saved at each tap.
class NewChooseTeam : public engine::Behaviour {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kMapHubPanel = 10;

  engine::Handle<engine::Button> btnFight, btnCross, btnKelp;
  engine::Handle<engine::GameObject> myScroller;
  engine::Handle<engine::Text> lblOwnedProductTitle;
  int battleType = 1;
  bool isGoToBattle = false;

  static NewChooseTeam* SharedManager();
  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void AssignValue(int battleType, bool isGoTobattle);
  void AnimateFightButton();
  int GetNumberOfCells() const;
  void ReloadData();
  void CrossClicked();
  void CrossCallBack();
  void FightCallBack();
  void KelpCallBack();

 private:
  std::vector<engine::Handle<ChooseFighterItem>> cells_;
};
