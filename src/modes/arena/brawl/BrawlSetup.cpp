/*
 * Connects the arena to the rest of the app. Register stores the services in the arena context and
 * installs callbacks, the launcher, the HUD panel and two scene builders, one hooked into the home
 * scene and one for the arena alone. Little of this runs at once: the callbacks look up their
 * objects when called, so they work across scene reloads and do nothing while a panel or bar is
 * absent.
 */
#include "src/modes/arena/brawl/BrawlSetup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/arena/brawl/ArenaAutoStart.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlHudPlaceholder.h"
#include "src/modes/arena/brawl/BrawlModeLauncher.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HomeSceneHooks.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Tidebrawl {

void BrawlSetup::Register(engine::SceneManager& scenes,
                          std::shared_ptr<Tovrik::ModeServices> services,
                          std::shared_ptr<BrawlServices> brawlServices) {
  ArenaContext& context = ArenaContext::Current();
  // Both pointers are moved from here, so later code has to reach the services through the
  // context.
  context.SetServices(std::move(services), std::move(brawlServices));
  // The small cross-promotion panel leaves the arena when a match starts.
  context.removeMiniCrossPromo = [] { ArenaContext::Current().services().RemoveMiniCrossPromo(); };
  // The board key of a match and the HUD's key bar are the shop's.
  context.keyFactory = [](engine::Transform* parent) -> engine::GameObject* {
    return &ArenaBuilder::MakeKey(parent);
  };
  context.hideKeyBar = [] {
    if (KeyManagerUI* bar = KeyManagerUI::Instance()) bar->KeyBarSetActive(false);
  };
  // From here on the shell's requests to load a map or show the arena go to the Brawl managers.
  ModeLauncher::Set(std::make_shared<BrawlModeLauncher>());
  // The arena start panel steps aside for the home's offer panels and comes back after them.
  HubServices& hub = HubServices::Current();
  // The two hooks are a pair: one moves the start panel away, the other brings it back. Each looks
  // the panel up anew, so no pointer outlives its scene.
  hub.startPanelGoToPanel = [] {
    if (auto* start = StartPanel::SharedManager()) start->GoToPanel();
  };
  hub.startPanelReturnFromPanel = [] {
    if (auto* start = StartPanel::SharedManager()) start->ReturnFromPanel();
  };
  PanelRegistry::Current().RegisterDefault(kHudPanel,
                                           [](engine::Transform* parent) -> engine::GameObject& {
                                             return BrawlHudPlaceholder::Build(parent);
                                           });
  // The hook builds an arena in the scene it is given, so the prey are put to sleep and their
  // wake-up is added to that arena's own manager.
  HomeSceneHooks::Current().AddAfterManager([](engine::Scene& scene) {
    engine::GameObject& arena = ArenaBuilder::Build(scene);
    // Behind the home the arena sleeps: its prey (and their colliders) wake with the first round.
    engine::Transform* managerObject = arena.transform().Find("GameManager");
    auto* manager = managerObject
                        ? managerObject->gameObject().GetComponent<Tidebrawl::GameManager>()
                        : nullptr;
    if (!manager || !manager->NPCContainer) return;
    manager->NPCContainer->SetActive(false);
    // The callback holds its own copy of the container reference and checks it, since it runs
    // later, at game start.
    manager->onGameStart.push_back([prey = manager->NPCContainer] {
      if (prey) prey->SetActive(true);
    });
  });
  scenes.Register(kArenaScene, kArenaSceneBuildIndex,
                  [](engine::Scene& scene) { BuildArenaScene(scene, {}, -1); });
}

void BrawlSetup::BuildArenaScene(engine::Scene& scene, const ArenaSetup& setup, int mapIndex) {
  // Registered here as well, so a scene built directly, without Register, still has a HUD panel.
  PanelRegistry::Current().RegisterDefault(kHudPanel,
                                           [](engine::Transform* parent) -> engine::GameObject& {
                                             return BrawlHudPlaceholder::Build(parent);
                                           });
  // The canvas call below names no scene; this scope, open until the function returns, makes the
  // scene the one being built.
  engine::Scene::BuildScope building(scene);
  engine::UiFactory::CreateCanvas("GameCanvas", 30);
  ArenaBuilder::Build(scene, setup);
  // The auto start comes last, once the canvas and the arena it needs are there.
  engine::GameObject& start = scene.CreateGameObject("ArenaAutoStart");
  start.AddComponent<ArenaAutoStart>().mapIndex = mapIndex;
}

}  // namespace Tidebrawl
