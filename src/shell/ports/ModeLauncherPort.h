#pragma once

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
class GameObject;
}  // namespace engine

// How the home starts a mode: the Brawl round that plays inside the home scene (the arena's
// MapManager and Tidebrawl.GameManager) and the modes that live in scenes of their own. The arena
// installs its implementation through ModeLauncher::Set; until then the null launcher starts no
// round and loads a mode scene only when the scene is registered.
class ModeLauncherPort {
 public:
  virtual ~ModeLauncherPort() = default;

  // Tidebrawl.GameManager.gameType of the next round (0 normal, 1 Bonus).
  virtual void SetGameType(int gameType) = 0;
  // MapManager.LoadMap: prepares the arena map of that index for the next round.
  virtual void LoadMap(int mapIndex) = 0;
  // Tidebrawl.GameManager.ActivateUnderwater: shows the arena and starts the round.
  virtual void ActivateUnderwater() = 0;
  // Tidebrawl.GameManager.TotalGameCount: Brawl rounds played so far.
  virtual int TotalGameCount() const = 0;
  // Tidebrawl.GameManager.productHolder: the arena's creature stand; null when there is none.
  virtual engine::GameObject* ProductHolder() const = 0;
  // Asks for a mode's scene by name, to replace the home scene at the end of this frame
  // ("Longsight", "ReefgulpIO", "103" ...). False when the load is refused (the scene is not in
  // this build): the home stays, and the caller keeps what it would have handed to the mode.
  virtual bool LoadModeScene(const std::string& sceneName) = 0;
  // The same, in the background with the activation gate (the runner mode); null when the scene
  // cannot be loaded.
  virtual std::shared_ptr<engine::AsyncOperation> LoadModeSceneAsync(
      const std::string& sceneName) = 0;
};

// The launcher before the arena exists: no round starts (one log line); mode scenes load through
// the run's scene manager when they are registered, and otherwise log and stay home.
class NullModeLauncherPort : public ModeLauncherPort {
 public:
  void SetGameType(int gameType) override;
  void LoadMap(int mapIndex) override;
  void ActivateUnderwater() override;
  int TotalGameCount() const override { return 0; }
  engine::GameObject* ProductHolder() const override { return nullptr; }
  bool LoadModeScene(const std::string& sceneName) override;
  std::shared_ptr<engine::AsyncOperation> LoadModeSceneAsync(const std::string& sceneName) override;
};
