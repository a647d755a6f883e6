/*
 * Draws the player's hearts and evolution progress from counters kept in the component.
 * healthBarLength limits how many hearts are updated, and currentFill counts calls, not points.
 */
#include "src/modes/arena/breach/screens/PlayerProgressUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Reefgulp {

void PlayerProgressUI::UpdateHealthBar(int health) {
  // The length can grow past the list, so the smaller of the two bounds the loop.
  const int shown = std::min<int>(healthBarLength, static_cast<int>(healthImgFillList.size()));
  for (int i = 0; i < shown; ++i)
    if (auto* heart = healthImgFillList[static_cast<size_t>(i)].get()) {
      heart->gameObject().SetActive(true);
      heart->setFillAmount(i < health ? 1.0f : 0.0f);
    }
}

void PlayerProgressUI::UpdateHealthUI() {
  // The old length is the next heart's index: at length 4 this shows the fifth heart.
  if (healthBarLength < static_cast<int>(healthImgFillList.size()))
    if (auto* heart = healthImgFillList[static_cast<size_t>(healthBarLength)].get())
      heart->gameObject().SetActive(true);
  ++healthBarLength;
}

void PlayerProgressUI::UpdateEvolveBar(int /*score*/) {
  currentFill += 1;
  // With 30 fish per form, the 29th shows 29/30 and the 30th returns the bar to empty.
  if (currentFill >= numberOfFishToEvolve) currentFill = 0;
  if (auto* fill = evolveImgFill.get()) fill->setFillAmount(evolveFill());
}

float PlayerProgressUI::evolveFill() const {
  return numberOfFishToEvolve > 0 ? static_cast<float>(currentFill) / numberOfFishToEvolve : 0.0f;
}

}  // namespace Reefgulp
