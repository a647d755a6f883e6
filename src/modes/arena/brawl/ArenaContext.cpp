#include "src/modes/arena/brawl/ArenaContext.h"

#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/OwnedCreatureRoster.h"

namespace Tidebrawl {

ArenaContext::ArenaContext()
    : services_(std::make_shared<NullBrawlServices>()),
      gamePanel_(std::make_shared<NullGamePanel>()),
      roster_(std::make_shared<OwnedCreatureRoster>()) {}

ArenaContext& ArenaContext::Current() {
  return core::ProcessSingleton<ArenaContext>::Get();
}

void ArenaContext::SetServices(std::shared_ptr<BrawlServices> services) {
  services_ = services ? std::move(services) : std::make_shared<NullBrawlServices>();
}

void ArenaContext::SetGamePanel(std::shared_ptr<GamePanelPort> panel) {
  gamePanel_ = panel ? std::move(panel) : std::make_shared<NullGamePanel>();
}

void ArenaContext::SetRoster(std::shared_ptr<CreatureRoster> roster) {
  roster_ = roster ? std::move(roster) : std::make_shared<OwnedCreatureRoster>();
}

}  // namespace Tidebrawl
