/*
 * Connects the village to the shell by registering its battle scene, panels, ports and hooks.
 * Scenes and panels are handed over as Build functions, so nothing is created here; the shell
 * calls them when needed. The last calls let the creature, market, book and store parts do their
 * own registration.
 */
#include "src/village/VillageSetup.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HomeSceneHooks.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/village/VillageButtons.h"
#include "src/village/battle/BattleScene.h"
#include "src/village/book/BookSetup.h"
#include "src/village/map/KelpMap.h"
#include "src/village/map/MapDesign.h"
#include "src/village/market/MarketSetup.h"
#include "src/village/store/StoreSetup.h"
#include "src/village/team/NewChooseTeam.h"
#include "src/village/upgrade/CreatureScreensSetup.h"

namespace {
// The home fills the team choice panel it opened.
class VillageChooseTeamPort final : public ChooseTeamPort {
 public:
  void AssignValue(engine::GameObject& panel, int battleType, bool flag) override {
    // A panel without a NewChooseTeam component is left untouched.
    if (auto* team = panel.GetComponent<NewChooseTeam>()) team->AssignValue(battleType, flag);
  }
};
}  // namespace

void VillageSetup::Register(engine::SceneManager& scenes) {
  scenes.Register(BattleScene::kName, BattleScene::kBuildIndex, &BattleScene::Build);
  PanelRegistry& panels = PanelRegistry::Current();
  panels.Register(PanelId(Panel::MapDesign), &MapDesign::Build);
  panels.Register(PanelId(Panel::Kelp), &KelpMap::Build);
  panels.Register(PanelId(Panel::ChooseTeam), &NewChooseTeam::Build);
  // The port holds no state; it finds the team screen from the panel passed to each call.
  ShellPorts::Current().SetChooseTeam(std::make_shared<VillageChooseTeamPort>());
  // The check runs at each call, so the answer follows the panel as it opens and closes.
  HubServices::Current().chooseTeamOpen = [] { return NewChooseTeam::SharedManager() != nullptr; };
  // VillageButtons::Build looks for the canvas in the scene it receives, so it is installed as a
  // scene hook instead of being run now.
  HomeSceneHooks::Current().AddAfterManager(&VillageButtons::Build);
  CreatureScreensSetup::Register();
  MarketSetup::Register();
  BookSetup::Register();
  StoreSetup::Register();
}
