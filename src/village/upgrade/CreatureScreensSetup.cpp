#include "src/village/upgrade/CreatureScreensSetup.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "src/core/AppDelegate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/ProductData.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/village/upgrade/ProductEvolve.h"
#include "src/village/upgrade/ProductUpgrade3.h"

namespace {
bool Owns(const std::shared_ptr<ProductData>& data, int myProductId) {
  return data && data->myProduct && data->myProduct->my_productid == myProductId;
}

// The model the showcase shows for the creature: its own object, so that a level-up or an
// evolve seen in the panel is the showcase's (and the team's) too.
std::shared_ptr<ProductData> ShownCreature(int myProductId) {
  if (const auto* showcase = StartPanelProduct::Instance())
    for (const auto& data : showcase->selectedFightersData)
      if (Owns(data, myProductId)) return data;
  for (const auto& data : AppDelegate::sharedManager().allProductData)
    if (Owns(data, myProductId)) return data;
  return nullptr;
}

void AssignProductUpgrade(engine::GameObject& view, engine::GameObject& model, int myProductId) {
  auto* panel = view.GetComponent<ProductUpgrade3>();
  const auto data = ShownCreature(myProductId);
  if (!panel || !data) {
    spdlog::warn("[village] creature {} has no detail panel to fill", myProductId);
    return;
  }
  panel->AssignProduct(model, data);
}

// The evolve screen opened from another screen (the arena start panel's creature section): it
// shows the owned creature of that row.
void LoadEvolveScreen(int myProductId) {
  auto* screen = ProductEvolve::Sharedmanager();
  const auto data = ShownCreature(myProductId);
  if (!screen || !data) {
    spdlog::warn("[village] creature {} has no evolve screen to fill", myProductId);
    return;
  }
  screen->LoadProduct(data);
}
}  // namespace

void CreatureScreensSetup::Register() {
  PanelRegistry& panels = PanelRegistry::Current();
  panels.RegisterTemplate(PanelRegistry::kProductUpgrade, &ProductUpgrade3::Build);
  panels.Register(PanelId(Panel::Evolve), &ProductEvolve::Build);
  HubServices::Current().assignProductUpgrade = &AssignProductUpgrade;
  HubServices::Current().loadEvolveScreen = &LoadEvolveScreen;
}
