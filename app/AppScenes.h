#pragma once

#include <string>

namespace engine {
class Process;
}

namespace app {

// What the command line passes on to the game's subsystems.
struct GameOptions {
  std::string remoteConfigFile;       // --remote-config: the stand-in's remote values
  std::string openedByNotification;   // --opened-by-notification: start as if it was tapped
};

// Installs every subsystem of the game into a new run: services, scenes by name and build index,
// panels and ports.
void InstallGame(engine::Process& process, const GameOptions& options);
// The scene a run starts in.
std::string StartScene();

}  // namespace app
