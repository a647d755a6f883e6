/*
 * Connects the village buttons to the home scene's panel loader. Awake takes a handle to the
 * loader and adds the click listeners; a click then resolves that handle again, so with no live
 * loader it opens nothing. Buttons wired through Bind only pass on an id, while the team and
 * battle buttons go through methods that also record what was selected.
 */
#include "src/shell/home/Home.h"

#include <spdlog/spdlog.h>

#include "engine/ui/Button.h"
#include "src/data/campaign/MapData.h"
#include "src/core/AppDelegate.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"

void Home::Awake() {
  if (UIManager* manager = UIManager::sharedManager()) uiManager_ = manager->handle<UIManager>();
  Bind(buttonBuyPanel, PanelId(Panel::BuyProduct));
  Bind(buttonBookPanel, PanelId(Panel::MyBook));
  Bind(buttonMapDesign, PanelId(Panel::MapDesign));
  Bind(buttonBuyLand, PanelId(Panel::BuyLand));
  Bind(buttonBuyFarm, PanelId(Panel::BuyFarm));
  Bind(buttonKelpMap, PanelId(Panel::Kelp));
  if (auto* button = buttonChooseTeam.get()) {
    button->onClick.AddListener([this] {
      if (auto* manager = uiManager_.get()) manager->OnClickChooseTeam();
    });
  }
  if (auto* button = buttonFightDragon.get())
    button->onClick.AddListener([this] { battleCalBack(); });
}

// The listener copies panelId, because it runs long after this call has returned.
void Home::Bind(const ButtonRef& ref, int panelId) {
  if (auto* button = ref.get()) {
    button->onClick.AddListener([this, panelId] {
      if (auto* manager = uiManager_.get()) manager->LoadStorePanel(panelId);
    });
  }
}

void Home::battleCalBack() {
  const auto current = MapData::GetCurrentMapData(false);
  if (!current || !current->mapInfo || !current->battleInfo) {
    spdlog::info("[home] the campaign has no battle left to fight");
    return;
  }
  AppDelegate& app = AppDelegate::sharedManager();
  // The selection has to be stored before the load call, since panel 40 switches to the battle
  // scene instead of opening a panel.
  app.selectedMap = current->mapInfo->map_id;
  app.selectedBattle = current->battleInfo->battle_id;
  app.selectedBattleType = 1;
  if (auto* manager = uiManager_.get()) manager->LoadStorePanel(PanelId(Panel::FightDragonAuto));
}
