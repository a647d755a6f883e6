/*
 * Fills one standings row from a name and a score, skipping each part whose handle is empty; the
 * marker depends on an exact match of the name.
 */
#include "src/modes/shooting/submarine/screens/LeaderboardEntry.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Dunetrail {

void LeaderboardEntry::SetUpEntry(const std::string& playerName, int score, int /*coin*/) {
  if (auto* marker = playerCharacterRectTransform.get()) marker->SetActive(playerName == "You");
  if (auto* name = playerNameText.get()) name->setText(playerName);
  if (auto* text = playerScoreText.get()) text->setText(std::to_string(score));
}

}  // namespace Dunetrail
