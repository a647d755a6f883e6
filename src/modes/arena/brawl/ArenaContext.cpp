/*
 * Keeps the arena's shared services, round HUD and creature roster for the run. The HUD and the
 * roster are never null: the constructor installs defaults, and the setters put a default in place
 * of a null. The services start empty, so SetServices has to come before the first read, which
 * otherwise throws.
 */
#include "src/modes/arena/brawl/ArenaContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/OwnedCreatureRoster.h"

namespace Tidebrawl {

ArenaContext::ArenaContext()
    : gamePanel_(std::make_shared<NullGamePanel>()),
      roster_(std::make_shared<OwnedCreatureRoster>()) {}

ArenaContext& ArenaContext::Current() {
  return core::ProcessSingleton<ArenaContext>::Get();
}

Tovrik::ModeServices& ArenaContext::services() const {
  if (!services_) throw std::logic_error("the arena has no mode services (BrawlSetup::Register)");
  return *services_;
}

BrawlServices& ArenaContext::brawlServices() const {
  if (!brawlServices_)
    throw std::logic_error("the arena has no services of its own (BrawlSetup::Register)");
  return *brawlServices_;
}

void ArenaContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                               std::shared_ptr<BrawlServices> brawlServices) {
  services_ = std::move(services);
  brawlServices_ = std::move(brawlServices);
}

void ArenaContext::SetGamePanel(std::shared_ptr<GamePanelPort> panel) {
  // A reference taken from gamePanel() earlier can dangle once the old panel is released, so fetch
  // it again.
  gamePanel_ = panel ? std::move(panel) : std::make_shared<NullGamePanel>();
}

void ArenaContext::SetRoster(std::shared_ptr<CreatureRoster> roster) {
  roster_ = roster ? std::move(roster) : std::make_shared<OwnedCreatureRoster>();
}

}  // namespace Tidebrawl
