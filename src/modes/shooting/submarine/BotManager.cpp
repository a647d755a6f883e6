/*
 * Gives the scene one access point to its enemies: Awake registers the instance, Start fills the
 * name label, and InitBots passes the start signal on to each controller that still exists.
 */
#include "src/modes/shooting/submarine/BotManager.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/submarine/BotController.h"
#include "src/modes/shooting/submarine/Constants.h"

namespace Dunetrail {

BotManager* BotManager::Instance() {
  return core::SceneInstance<BotManager>::Get();
}

void BotManager::Awake() {
  // The first manager registered keeps the place; a later one does not replace it.
  if (!Instance()) core::SceneInstance<BotManager>::Set(*this);
}

void BotManager::OnDestroy() {
  core::SceneInstance<BotManager>::Clear(*this);
}

void BotManager::Start() {
  if (engine::Text* label = botName.get()) label->setText(GetRandomBotName());
}

void BotManager::InitBots() {
  for (auto& bot : botsList)
    if (BotController* controller = bot.get()) controller->Initialize();
}

std::string BotManager::GetRandomBotName() const {
  // GetBotNameList returns a single name whatever length it is given, so the draw below can only
  // give index 0.
  const auto names = Constants::GetBotNameList(static_cast<int>(botsList.size()));
  const int pick = engine::Process::Current().random().Range(0, static_cast<int>(names.size()));
  return names[static_cast<std::size_t>(pick)];
}

}  // namespace Dunetrail
