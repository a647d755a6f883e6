#pragma once

#include <functional>
#include <memory>

#include "src/modes/arena/brawl/BrawlServices.h"
#include "src/modes/arena/brawl/CreatureRoster.h"
#include "src/modes/arena/brawl/GamePanelPort.h"
#include "src/services/ports/ModeServices.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tidebrawl {

// The Brawl arena's one context for a run: the services it uses of the layers below (the mode
// services every mode gets and the arena's own, filled by the app when it registers the arena) and
// the hooks of the round start. Held by the process: ArenaContext::Current().
class ArenaContext {
 public:
  ArenaContext();
  static ArenaContext& Current();

  // Wallet, VIP bonus, ads, reports, analytics, home panels and the way home: the run's one set of
  // mode services. Reading it before the app has set it is a fault of the caller (logic_error).
  Tovrik::ModeServices& services() const;
  // The arena's own: the home's game canvas and rating panel. Set with the mode services.
  BrawlServices& brawlServices() const;
  void SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                   std::shared_ptr<BrawlServices> brawlServices);
  bool HasServices() const { return services_ && brawlServices_; }
  // The round HUD; the null HUD when none is installed.
  GamePanelPort& gamePanel() const { return *gamePanel_; }
  void SetGamePanel(std::shared_ptr<GamePanelPort> panel);
  const CreatureRoster& roster() const { return *roster_; }
  void SetRoster(std::shared_ptr<CreatureRoster> roster);
  // Builds the board-key pick-up under a parent (the key board's template); none by default.
  std::function<engine::GameObject*(engine::Transform* parent)> keyFactory;
  // Hides the board-key bar of the HUD (no key this match); nothing by default.
  std::function<void()> hideKeyBar;
  // Removes the small cross-promotion panel at the match start; nothing by default.
  std::function<void()> removeMiniCrossPromo;

 private:
  std::shared_ptr<Tovrik::ModeServices> services_;
  std::shared_ptr<BrawlServices> brawlServices_;
  std::shared_ptr<GamePanelPort> gamePanel_;
  std::shared_ptr<CreatureRoster> roster_;
};

}  // namespace Tidebrawl
