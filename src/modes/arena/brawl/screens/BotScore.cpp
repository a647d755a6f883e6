/*
 * Keeps a points total that other code reaches through the scene's instance, registered in Awake
 * and cleared in OnDestroy.
 */
#include "src/modes/arena/brawl/screens/BotScore.h"

#include "src/core/ProcessSingleton.h"

namespace Tidebrawl {

BotScore* BotScore::instance() {
  return core::SceneInstance<BotScore>::Get();
}

void BotScore::Awake() {
  core::SceneInstance<BotScore>::SetFirst(*this);
}

void BotScore::OnDestroy() {
  core::SceneInstance<BotScore>::Clear(*this);
}

void BotScore::ScoreCount() {
  score += kPointsPerCount;
}

}  // namespace Tidebrawl
