#include "src/modes/arena/brawl/ArenaContext.h"

#include "engine/core/Process.h"
#include "src/modes/arena/brawl/OwnedCreatureRoster.h"

ArenaContext::ArenaContext()
    : gamePanel_(std::make_shared<NullGamePanel>()),
      roster_(std::make_shared<OwnedCreatureRoster>()) {}

ArenaContext& ArenaContext::Current() {
  return engine::Process::Current().Get<ArenaContext>();
}

void ArenaContext::SetGamePanel(std::shared_ptr<GamePanelPort> panel) {
  gamePanel_ = panel ? std::move(panel) : std::make_shared<NullGamePanel>();
}

void ArenaContext::SetRoster(std::shared_ptr<CreatureRoster> roster) {
  roster_ = roster ? std::move(roster) : std::make_shared<OwnedCreatureRoster>();
}
