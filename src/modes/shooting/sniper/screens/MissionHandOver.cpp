/*
 * Moves the player on from a won mission. GoTOStartPanel raises the level and drops the win's
 * marks through MissionReward, resets the attempt, then asks GoesHome about the stored level and
 * either leaves for the home or opens the next briefing. Its result tells the caller which way it
 * went.
 */
#include "src/modes/shooting/sniper/screens/MissionHandOver.h"

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/TagManager.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/MissionReward.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"

namespace Longsight {

namespace {
constexpr int kFromHome = 2;  // "LoadSnipe": opened from, or sent back to, the home
}  // namespace

bool MissionHandOver::GoesHome(int levelAfterLevelUp) {
  return AppDelegate::CheckTagManagerStringTagStatus(levelAfterLevelUp,
                                                     TagManager::SnipeBackToHomeCountModifier());
}

bool MissionHandOver::GoTOStartPanel(From from) {
  // Must come before GoesHome below, which reads LSLevel from the store: a win of level 4 has to
  // be judged as level 5.
  MissionReward::ContinueAfterWin([] { GameManager::LevelUp(); });
  if (GameManager* game = GameManager::Instance()) game->state().BackToBriefing();
  AppDelegate::sharedManager().snipeBackToHomeCount += 1;
  Tovrik::ModeServices& services = SniperContext::Current().services();
  const bool home = GoesHome(engine::PlayerPrefs::GetInt(Constants::LSLevel, 0));
  if (from == From::Victory) services.HideBanner();
  if (home) {
    // Stored before GoHome, because control leaves for the home right after it and the briefing
    // code is skipped.
    engine::PlayerPrefs::SetInt(Constants::loadSnipeScene, kFromHome);
    services.GoHome();
    return true;
  }
  UIManager* ui = UIManager::Instance();
  if (ui) ui->LoadPanelObjective();
  if (from == From::Victory) {
    if (MasterManager* hub = MasterManager::Instance())
      if (PlayerController* player = hub->playerController()) player->LoadPlayer();
    if (ui) ui->SwitchToScreenOverlay();
  }
  return false;
}

}  // namespace Longsight
