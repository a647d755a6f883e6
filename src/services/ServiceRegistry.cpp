/*
 * Wires the services into the run by filling the ports, hooks and start-up steps that are used
 * later, when the home scene and its overlay come up. A flag kept in the process object lets the
 * wiring happen once, so a repeated call returns at once.
 */
#include "src/services/ServiceRegistry.h"

#include <memory>

#include "engine/core/Process.h"
#include "src/services/ads/AdServices.h"
#include "src/services/analytics/FirebaseRemoteConfigSource.h"
#include "src/services/attribution/TenjinManager.h"
#include "src/services/consent/IDFAAccessController.h"
#include "src/services/haptics/HapticTestPanels.h"
#include "src/services/loader/GameLoaderShellPort.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/loader/LoadingOverlay.h"
#include "src/services/networking/Networking.h"
#include "src/services/notifications/NotificationManager.h"
#include "src/services/purchases/IAPManager.h"
#include "src/services/rating/RateGame.h"
#include "src/core/TagManager.h"
#include "src/shell/ports/HomeSceneHooks.h"
#include "src/shell/ports/ShellPorts.h"

namespace Tovrik {

namespace {
// Belongs to the process, so a new process starts with false and gets its own installation.
struct Installed {
  bool done = false;
};
}  // namespace

void ServiceRegistry::Install(engine::Process& process) {
  Installed& installed = process.Get<Installed>();
  if (installed.done) return;
  // Set before the work begins, so a nested call during the installation returns early too.
  installed.done = true;

  TagManager::SetRemoteConfigSource(std::make_shared<FirebaseRemoteConfigSource>());
  ShellPorts::Current().SetGameLoader(std::make_shared<GameLoaderShellPort>());
  // Nothing is built here; the overlay is made when the hook is run for a home scene.
  HomeSceneHooks::Current().AddBeforeManager(
      [](engine::Scene& scene) { LoadingOverlay::Build(scene); });

  LoaderSteps& steps = LoaderSteps::Current();
  // The instance is looked up when the step runs, not during the installation.
  steps.setGameStatus = [] { Networking::getInstance().SetGameStatus(); };
  AdServices::Install();
  NotificationManager::Install();
  IDFAAccessController::Install();
  RateGame::Install();
  TenjinManager::Install();
  HapticTestPanels::Register();
  IAPManager::InstallLoaderSteps();
}

}  // namespace Tovrik
