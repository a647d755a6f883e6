/*
 * Hands the book's build functions to the panel registry and the home scene hooks, which keep them
 * for later, and points the wallet's refresh hook at the resource bar.
 */
#include "src/village/book/BookSetup.h"

#include "src/data/resources/WalletHooks.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HomeSceneHooks.h"
#include "src/village/book/BookProduct.h"
#include "src/village/book/PanelSharkWorlds.h"
#include "src/village/book/QvrnScorebar.h"
#include "src/village/olderupgrade/ProductUpgrade.h"

void BookSetup::Register() {
  PanelRegistry& panels = PanelRegistry::Current();
  panels.Register(PanelId(Panel::MyBook), &BookProduct::Build);
  panels.RegisterTemplate(PanelSharkWorlds::kTemplateName, &PanelSharkWorlds::Build);
  panels.RegisterTemplate(ProductUpgrade::kTemplateName, &ProductUpgrade::Build);
  HomeSceneHooks::Current().AddAfterManager(&QvrnScorebar::AddToHome);
  // The bar is looked up on every call, so a change made while no bar exists is simply skipped.
  WalletHooks::Current().refreshLevelScoreBar = [] {
    if (auto* bar = QvrnScorebar::sharedManager()) bar->UpdateScoreBar();
  };
}
