/*
 * Counts kills for the arena and writes the number to a label, at start and after each increment;
 * with no label the count still goes up and only the display is skipped.
 */
#include "src/modes/arena/brawl/screens/KillCount.h"

#include <string>

#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"

namespace Tidebrawl {

KillCount* KillCount::Instance() {
  return core::SceneInstance<KillCount>::Get();
}

void KillCount::Awake() {
  core::SceneInstance<KillCount>::SetFirst(*this);
}

void KillCount::Start() {
  Show();
}

void KillCount::OnDestroy() {
  core::SceneInstance<KillCount>::Clear(*this);
}

void KillCount::UpdateBotKilledText() {
  ++botKilled;
  Show();
}

void KillCount::Show() {
  if (auto* text = botKillText.get()) text->setText(std::to_string(botKilled));
}

}  // namespace Tidebrawl
