/*
 * Holds the run's current mode launcher and supplies the null one, which logs round requests but
 * can still load registered scenes. The constructor and Set both ensure a non-null port, so
 * Current can dereference it without a check.
 */
#include "src/shell/ports/ModeLauncher.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"

void NullModeLauncherPort::SetGameType(int gameType) {
  spdlog::info("[hub] no arena installed; game type {} is not applied", gameType);
}

void NullModeLauncherPort::LoadMap(int mapIndex) {
  spdlog::info("[hub] no arena installed; map {} is not loaded", mapIndex);
}

void NullModeLauncherPort::ActivateUnderwater() {
  spdlog::info("[hub] no arena installed; no Brawl round starts");
}

bool NullModeLauncherPort::LoadModeScene(const std::string& sceneName) {
  auto& scenes = engine::Process::Current().scenes();
  // Checked before loading, so an unknown name returns false with no scene change requested.
  if (!scenes.HasScene(sceneName)) {
    spdlog::warn("[hub] scene \"{}\" is not in this build; staying home", sceneName);
    return false;
  }
  scenes.LoadScene(sceneName);
  return true;
}

std::shared_ptr<engine::AsyncOperation> NullModeLauncherPort::LoadModeSceneAsync(
    const std::string& sceneName) {
  auto& scenes = engine::Process::Current().scenes();
  // Callers must test the result for null before using the operation.
  if (!scenes.HasScene(sceneName)) {
    spdlog::warn("[hub] scene \"{}\" is not in this build; staying home", sceneName);
    return nullptr;
  }
  return scenes.LoadSceneAsync(sceneName);
}

ModeLauncher::ModeLauncher() : port_(std::make_shared<NullModeLauncherPort>()) {}

ModeLauncherPort& ModeLauncher::Current() {
  return *core::ProcessSingleton<ModeLauncher>::Get().port_;
}

// Replacing the port may destroy the old one, so do not keep a reference from Current across this
// call.
void ModeLauncher::Set(std::shared_ptr<ModeLauncherPort> port) {
  auto& self = core::ProcessSingleton<ModeLauncher>::Get();
  self.port_ = port ? std::move(port) : std::make_shared<NullModeLauncherPort>();
}
