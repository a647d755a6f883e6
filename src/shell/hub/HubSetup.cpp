/*
 * Connects the hub to code that reaches it only through registries and hooks: builders go into
 * PanelRegistry, and the product and wallet hooks get lambdas that forward to the live hub or
 * showcase. Lambdas that need an instance look it up when they are called, so they can be
 * installed before a hub exists and keep working when a later one replaces it.
 */
#include "src/shell/hub/HubSetup.h"

#include "src/data/products/ProductHooks.h"
#include "src/data/resources/WalletHooks.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/minigames/MiniGameManager.h"
#include "src/shell/models/RenderTextureContainer.h"
#include "src/shell/settings/PanelHomeHelper.h"
#include "src/shell/showcase/StartPanelProduct.h"

namespace {
void InstallShowcaseHooks() {
  auto& hooks = ProductHooks::Current();
  hooks.showcaseExists = [] { return StartPanelProduct::Instance() != nullptr; };
  hooks.showcaseEmptySlot = [] {
    auto* showcase = StartPanelProduct::Instance();
    // The -1 keeps a showcase that does not exist from looking like one whose slot 0 is free.
    return showcase ? showcase->GetEmptySlot() : -1;
  };
  hooks.showcaseMaxSlot = [] { return StartPanelProduct::MaxSlot; };
  hooks.checkLeftRightBtn = [](int page) {
    if (auto* hub = StartPanelFight::Instance()) hub->CheckLeftRightBtn(page);
  };
  hooks.loadNewPage = [] {
    if (auto* showcase = StartPanelProduct::Instance()) showcase->LoadNewPage();
  };
  hooks.addNewProduct = [](const std::shared_ptr<ProductData>& product) {
    if (auto* hub = StartPanelFight::Instance()) hub->AddNewProduct(product);
  };
  hooks.showAllProducts = [] {
    if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
  };
}
}  // namespace

void HubSetup::Register() {
  PanelRegistry& panels = PanelRegistry::Current();
  panels.Register(PanelId(Panel::Home), &StartPanelFight::Build);
  panels.RegisterTemplate(PanelRegistry::kResourceClaimAnimation, &ResourceClaimAnimation::Build);
  panels.RegisterTemplate(RenderTextureContainer::kTemplateName, &RenderTextureContainer::Build);
  PanelHomeHelper::SetTotalUserLevelSource(&MiniGameManager::GetTotalUserLevel);
  InstallShowcaseHooks();
  // A wallet set to an amount (not added to) refreshes the hub's counters directly.
  WalletHooks::Current().refreshHubBar = [] {
    // With no hub alive there is nothing to refresh; the next hub reads the amounts again in its
    // Start.
    if (auto* hub = StartPanelFight::Instance()) hub->UpdateScoreBar();
  };
}
