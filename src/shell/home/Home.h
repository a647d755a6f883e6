#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

class UIManager;

// The village buttons of the home screen, bound to panel ids when the object is created (set the
// button fields before the object wakes, as a template does).
class Home : public engine::Behaviour {
 public:
  using ButtonRef = engine::Handle<engine::Button>;

  ButtonRef buttonBuyPanel, buttonBookPanel, buttonChooseTeam, buttonMapDesign, buttonBuyLand,
      buttonBuyFarm, buttonFightDragon, buttonKelpMap, buttonEvolveUpdate;

  void Awake() override;

  // Fights the current campaign battle: stores its map and battle and opens the battle scene.
  // With every battle of the campaign claimed there is nothing to fight and nothing happens.
  void battleCalBack();

 private:
  void Bind(const ButtonRef& button, int panelId);
  engine::Handle<UIManager> uiManager_;
};
