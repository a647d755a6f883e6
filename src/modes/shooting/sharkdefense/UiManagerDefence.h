#pragma once

#include "engine/core/Handle.h"
#include "src/core/Singleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace wall_keep {

// The battle's screens: the hint and home button until the first touch, the coins, the victory
// panel (the shared one, 20 coins) and the fail panel with its home and restart buttons.
class UiManagerDefence : public Singleton::Singleton<UiManagerDefence> {
 public:
  static constexpr int kWinReward = 20;
  static constexpr float kPanelDelay = 1.0f;

  engine::Handle<engine::GameObject> winPanel, failPanel, tutorialHand;
  engine::Handle<engine::Text> coinText;
  engine::Handle<engine::GameObject> _homeButton;

  void OnGameStartCallBack();
  void loadWinPanelDelayed();
  void loadLoosePanelDelayed();
  void LoadWinPanel();
  void LoadLoosePanel();
  void home();
  void restart();

  void Start() override;

 private:
  void ShowCoins();
};

}  // namespace wall_keep
