#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The shell's own home panel (panel 1) until the home hub registers its screen: a title, the
// wallet's counters (coins, food, bucks, evolution material), a Play button that starts nothing
// yet and a settings button that opens or closes the settings drawer when one is installed.
class HomePlaceholderPanel : public engine::Behaviour {
 public:
  // The panel template (registered for panel 1 by the home scene unless a screen is registered).
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::Text> txtCoins, txtFood, txtBucks, txtEvolution;

  void Start() override;
  void OnDestroy() override;
  // Writes the wallet's amounts into the counters (short form).
  void UpdateScoreBar();
  void SettingsCallBack();

 private:
  int walletListener_ = 0;
};
