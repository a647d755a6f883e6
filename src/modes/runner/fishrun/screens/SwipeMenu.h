#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/modes/runner/fishrun/screens/HandCard.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace Quakestride {

// The hand-card picker of the runner's start screen: a row of cards, the centred one checked
// against its requirement; a coin card is bought from the runner wallet, an unlocked card is
// chosen with Start ("SelectedHandId"). Arrows move between the cards.
class SwipeMenu : public engine::Behaviour {
 public:
  static constexpr const char* kSetupKey = "HandCardSetup";
  static constexpr const char* kSelectedKey = "SelectedHandId";

  static SwipeMenu& Open(engine::Transform* canvas);
  static std::vector<HandCard> DefaultCards();

  std::vector<HandCard> handCards;
  std::vector<engine::Handle<engine::GameObject>> cardViews;
  engine::Handle<engine::Text> levelNoText, unlockInfoText, scoreText, cardName;
  engine::Handle<engine::Button> startButton, actionButton;
  int _currentLevel = 1;
  int selected = 0;

  // The first-time statuses (card 0 unlocked, the others locked), once per install.
  void SetUp();
  void Select(int index);
  // Re-checks the selected card and sets the buttons.
  void Refresh();
  // Buys the selected coin card: false, and nothing changed, when the wallet holds less.
  bool BuyCard();
  void SelectHand();

 private:
  void SetButton(engine::Button* button, bool enabled);
};

}  // namespace Quakestride
