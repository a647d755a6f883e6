/*
 * Takes the creature's name from its object's, so "Shark(Clone)" becomes "Shark"; without a "("
 * the whole name stays.
 */
#include "src/modes/arena/breach/PlayerInfo.h"

#include "engine/core/GameObject.h"

namespace Reefgulp {

void PlayerInfo::Start() {
  playerName = NameOf(gameObject().name());
  playerLevel = 1;
}

std::string PlayerInfo::NameOf(const std::string& objectName) {
  return objectName.substr(0, objectName.find('('));
}

}  // namespace Reefgulp
