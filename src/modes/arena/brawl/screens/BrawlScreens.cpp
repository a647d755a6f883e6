/*
 * Ties panel ids to the static Build functions of the arena's screens, so that the panel registry
 * can make a screen from its id.
 */
#include "src/modes/arena/brawl/screens/BrawlScreens.h"

#include <memory>

#include "src/modes/arena/brawl/screens/GameLeaderBoard.h"
#include "src/modes/arena/brawl/screens/GamePanel.h"
#include "src/modes/arena/brawl/screens/GetProductPanel.h"
#include "src/modes/arena/brawl/screens/PanelLandLayout.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"

namespace Tidebrawl {

void BrawlScreens::Register() {
  // The entries go into the registry that is current at this call. Only function addresses are
  // handed over, so no screen is built here.
  PanelRegistry& panels = PanelRegistry::Current();
  panels.Register(PanelId(Panel::tbStart), &StartPanel::Build);
  panels.Register(PanelId(Panel::LandLayout), &PanelLandLayout::Build);
  panels.Register(PanelId(Panel::tbGame), &GamePanel::Build);
  panels.Register(PanelId(Panel::tbGameLeaderBoard), &GameLeaderBoard::Build);
  panels.Register(PanelId(Panel::buyProductByPlay), &GetProductPanel::Build);
}

void RegisterBrawlScreens() {
  BrawlScreens::Register();
}

}  // namespace Tidebrawl
