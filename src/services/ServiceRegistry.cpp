#include "src/services/ServiceRegistry.h"

#include <memory>

#include "engine/core/Process.h"
#include "src/services/analytics/FirebaseRemoteConfigSource.h"
#include "src/services/loader/GameLoaderShellPort.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/loader/LoadingOverlay.h"
#include "src/services/networking/Networking.h"
#include "src/shell/core/TagManager.h"
#include "src/shell/ports/HomeSceneHooks.h"
#include "src/shell/ports/ShellPorts.h"

namespace Tovrik {

namespace {
struct Installed {
  bool done = false;
};
}  // namespace

void ServiceRegistry::Install(engine::Process& process) {
  Installed& installed = process.Get<Installed>();
  if (installed.done) return;
  installed.done = true;

  TagManager::SetRemoteConfigSource(std::make_shared<FirebaseRemoteConfigSource>());
  ShellPorts::Current().SetGameLoader(std::make_shared<GameLoaderShellPort>());
  HomeSceneHooks::Current().AddBeforeManager(
      [](engine::Scene& scene) { LoadingOverlay::Build(scene); });

  LoaderSteps& steps = LoaderSteps::Current();
  steps.setGameStatus = [] { Networking::getInstance().SetGameStatus(); };
}

}  // namespace Tovrik
