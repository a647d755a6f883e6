/*
 * Sets up a new run in one pass: command-line options go into the settings objects first, then the
 * services, shell and shop are installed, and then the mode, village and test scenes are
 * registered with the process's scene manager. main calls InstallGame after starting the process
 * and before it looks up the first scene, because a name the manager lacks at that point ends the
 * run. StartScene supplies that name when the command line chose none.
 */
#include "app/AppScenes.h"

#include "app/EngineTestScene.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/data/db/StorageFaults.h"
#include "src/modes/arena/brawl/BrawlSetup.h"
#include "src/modes/arena/brawl/ServiceBrawlServices.h"
#include "src/modes/arena/brawl/screens/BrawlScreens.h"
#include "src/modes/arena/breach/BreachSetup.h"
#include "src/modes/arena/breach/ServiceBreachServices.h"
#include "src/modes/runner/crestshift/CrestshiftSetup.h"
#include "src/modes/runner/fishrun/FishRunSetup.h"
#include "src/modes/runner/fishrun/ServiceFishRunServices.h"
#include "src/modes/runner/tallyhorde/TallyhordeSetup.h"
#include "src/modes/runner/hatchswitch/HatchSwitchSetup.h"
#include "src/modes/shooting/brawlshoot/BrawlShootSetup.h"
#include "src/modes/shooting/carchase/ChaseSetup.h"
#include "src/modes/shooting/sharkdefense/DefenseSetup.h"
#include "src/modes/shooting/sniper/ServiceSniperServices.h"
#include "src/modes/shooting/sniper/SniperSetup.h"
#include "src/modes/shooting/submarine/SubmarineSetup.h"
#include "src/services/ServiceRegistry.h"
#include "src/services/hub/HubServicesSetup.h"
#include "src/services/standins/analytics/AnalyticsSettings.h"
#include "src/services/standins/notifications/NotificationLaunch.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/hub/HubSetup.h"
#include "src/shell/models/CreatureSprites.h"
#include "src/shell/settings/SettingsSetup.h"
#include "src/shop/ShopSetup.h"
#include "src/shop/modes/GameModeServices.h"
#include "src/village/VillageSetup.h"

namespace app {

namespace {
// The engine test scene stays reachable with --scene EngineTest.
constexpr int kEngineTestBuildIndex = 99;
}  // namespace

void InstallGame(engine::Process& process, const GameOptions& options) {
  // A preference file that fails under the run is a storage fault like the player file's.
  db::StorageFaults::WatchPrefs();
  // An empty option leaves the setting as it stands. main has already checked that a given file
  // exists and is a regular file.
  if (!options.remoteConfigFile.empty())
    Tovrik::AnalyticsSettings::Current().remoteConfigFile = options.remoteConfigFile;
  if (!options.openedByNotification.empty())
    Tovrik::NotificationLaunch::SetOpenedByNotification(options.openedByNotification);
  // Both options are set before this call, so whatever starts here or later sees the values from
  // the command line.
  Tovrik::ServiceRegistry::Install(process);
  SettingsSetup::Register();
  HubSetup::Register();
  CreatureSprites::Install(process);
  ShopSetup::Register();
  Tovrik::HubServicesSetup::Register();
  auto& scenes = process.scenes();
  RegisterShellScenes(scenes);
  // One set of mode services for the run, the same for every mode.
  const auto modeServices = std::make_shared<GameModeServices>();
  // Brawl, Breach, FishRun and Sniper each get a services object of their own mode as well, made
  // here and handed over beside the shared one.
  Tidebrawl::BrawlSetup::Register(scenes, modeServices,
                                  std::make_shared<Tidebrawl::ServiceBrawlServices>());
  Dunetrail::SubmarineSetup::Register(scenes, modeServices);
  wall_keep::DefenseSetup::Register(scenes, modeServices);
  Reefgulp::BreachSetup::Register(scenes, modeServices,
                                  std::make_shared<Reefgulp::ServiceBreachServices>());
  Quakestride::FishRunSetup::Register(scenes, modeServices,
                                      std::make_shared<Quakestride::ServiceFishRunServices>());
  TallyhordeSetup::Register(scenes, modeServices);
  Quakestride::CrestshiftSetup::Register(scenes, modeServices);
  Longsight::SniperSetup::Register(scenes, modeServices,
                                   std::make_shared<Longsight::ServiceSniperServices>());
  // Chase takes neither the shared mode services nor an object of its own.
  Roadrush::ChaseSetup::Register(scenes);
  Stillfire::BrawlShootSetup::Register(scenes, modeServices);
  Beatlaw::HatchSwitchSetup::Register(scenes, modeServices);
  VillageSetup::Register(scenes);
  Tidebrawl::RegisterBrawlScreens();
  scenes.Register(kEngineTestScene, kEngineTestBuildIndex, BuildEngineTestScene);
}

// The name has to be one that InstallGame registers, or a start without --scene ends in main as an
// unknown scene.
std::string StartScene() {
  return HomeScene::kName;
}

}  // namespace app
