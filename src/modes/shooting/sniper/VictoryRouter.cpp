/*
 * Plays the end of a won mission in two stages. Begin hides the scope HUD at once and starts a
 * coroutine on the hub; after the wait the coroutine hides the game HUD and resource bar, returns
 * to normal mode, opens the panel and resets the level. Each part is looked up when needed and
 * skipped if absent, and without a hub nothing happens at all.
 */
#include "src/modes/shooting/sniper/VictoryRouter.h"

#include "engine/core/GameObject.h"
#include "src/core/TagManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/SoundManager.h"
#include "src/modes/shooting/sniper/VictoryRules.h"
#include "src/modes/shooting/sniper/WeaponUI.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"

namespace Longsight {

namespace {
engine::Routine Victory(engine::Handle<MasterManager> hub) {
  co_await engine::WaitForSeconds(VictoryRules::kVictoryWaitSeconds);
  // The scene may have gone during the wait, so the handle is tested again before the hub is
  // touched.
  if (!hub) co_return;
  if (PanelGame* hud = hub->panelGame.get()) hud->gameObject().SetActive(false);
  if (auto* bar = hub->resourceBarCanvas.get()) bar->SetActive(false);
  LevelManager* levels = hub->levelManager.get();
  if (levels) levels->LoadNormalMode();
  if (auto* sound = SoundManager::SharedManager()) sound->PlaySFX(sound->missionComplete);
  if (UIManager* ui = hub->uiManager.get()) {
    ui->OpenPanel(VictoryRules::VictoryPanel(TagManager::GetVictoryPanel()));
    SniperServices& own = SniperContext::Current().sniperServices();
    if (VictoryRules::OpensKeyBoard(own.UnlockedKeys()))
      SniperContext::Current().services().LoadPgBoard(&ui->transform());
  }
  if (levels) levels->ResetLevel();
}
}  // namespace

void VictoryRouter::Begin() {
  MasterManager* hub = MasterManager::Instance();
  if (!hub) return;
  if (WeaponUI* scope = WeaponUI::Instance()) scope->WeaponUISetActive(false);
  hub->StartCoroutine(Victory(hub->handle<MasterManager>()));
}

}  // namespace Longsight
