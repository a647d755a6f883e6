#pragma once

namespace engine {
class Process;
}

namespace Tovrik {

// Installs the service layer into the current run, once per run, right after the run starts and
// before the home scene loads:
// - the remote configuration as TagManager's source (FirebaseRemoteConfigSource);
// - the start-up overlay as the shell's GameLoader port, and as an early contribution of the home
//   scene (built before the panel loader, so it draws the A/B bucket before the first database
//   access);
// - the overlay's start-up steps of the services that exist (LoaderSteps).
// The app calls Install from its run setup; tests call it to run the real service layer.
class ServiceRegistry {
 public:
  static void Install(engine::Process& process);
};

}  // namespace Tovrik
