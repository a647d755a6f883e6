/*
 * Connects the reward panels to the shell by handing over builder functions, so a panel is made
 * only when the registry calls its builder. Panels go in by id and the two templates by name. The
 * board loader and two hub functions give the shell the rest it needs from these features, so
 * Register has to run before any of them is asked for.
 */
#include "src/shop/rewards/RewardsSetup.h"

#include <memory>

#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shop/adreward/AdRequestPanel.h"
#include "src/shop/adreward/AdRewardClaim.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/board/PgBoardLoader.h"
#include "src/shop/iap/IapSmallManager.h"
#include "src/shop/jigsaw/PanelJigsaw.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/profile/EditNamePanel.h"
#include "src/shop/quests/PanelQuest.h"
#include "src/shop/spin/PanelSpinWheel.h"
#include "src/shop/threebox/ThreeBoxReward.h"

void RewardsSetup::Register() {
  auto& registry = PanelRegistry::Current();
  registry.Register(PanelId(Panel::PGBoard), &PGBoard::Build);
  registry.Register(PanelId(Panel::SpinWheel), &PanelSpinWheel::Build);
  registry.Register(PanelId(Panel::Pass), &PanelFreePass::Build);
  registry.Register(PanelId(Panel::Quest), &PanelQuest::Build);
  // Panel 107: a creature the player could not pay for gets the shortfall prompt (coin packs
  // that cover the gap, or an ad for a small one); any other shortfall the ad-for-coins offer.
  registry.Register(PanelId(Panel::RewardRequest),
                    [](engine::Transform* parent) -> engine::GameObject& {
                      // Asked at each build, not at registration, so the same panel id can give
                      // the coin prompt one time and the ad offer the next, depending on the
                      // shortfall at that moment.
                      if (IAP::IapSmallManager::HasShortfall())
                        return IAP::IapSmallManager::Build(parent);
                      return AdRequestPanel::Build(parent);
                    });
  registry.Register(PanelId(Panel::RewardClaim), &AdRewardClaim::Build);
  registry.RegisterTemplate(EditNamePanel::kTemplateName, &EditNamePanel::Build);
  registry.RegisterTemplate(ThreeBoxReward::kTemplateName, &ThreeBoxReward::Build);
  registry.Register(PanelId(Panel::Jigsaw), &Jigsaw::Scripts::PanelJigsaw::Build);
  ShellPorts::Current().SetPgBoard(std::make_shared<PgBoardLoader>());
  HubServices& hub = HubServices::Current();
  // Plain functions on the hub let its callers reach the jigsaw and the free pass without
  // including their headers.
  hub.jigsawProductId = [] { return Jigsaw::Scripts::PanelJigsaw::GetCurrentProductId(); };
  hub.addFreePassStars = [](int n) { PanelFreePass::AddStars(n); };
}
