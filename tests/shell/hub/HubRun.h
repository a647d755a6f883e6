#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace hubtest {

// The home hub in the game as the binary installs it (e2e::GameRun), on one data folder. The mode
// scenes this build does not have yet are stand-ins whose loads are counted (Loads), so a test sees
// where a launch goes.
class HubRun : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kOverlaySeconds = 4.5f;  // the start-up overlay's 4 s and its close

  void TearDown() override {
    if (game_) game_->End();
  }

  // The scenes a build of every mode would have; tests that want a mode missing leave it out.
  void WithStandInScenes(std::vector<std::string> scenes) { standIns_ = std::move(scenes); }
  // Home panels of features this build does not have yet, as stand-ins (e2e::GameRun::Options).
  void WithStandInPanels(std::vector<int> panels) { standInPanels_ = std::move(panels); }

  // Starts a run of the game; the home scene is loaded and runs from its first frame.
  engine::Process& StartRun() {
    if (!game_) {
      e2e::GameRun::Options options;
      options.frameSeconds = kFrame;
      options.standInScenes = standIns_;
      // A mode of every build left out of the stand-ins is a build without it.
      for (const std::string& scene : kEveryModeScene)
        if (std::find(standIns_.begin(), standIns_.end(), scene) == standIns_.end())
          options.leftOutScenes.push_back(scene);
      options.standInPanels = standInPanels_;
      game_ = std::make_unique<e2e::GameRun>(dir_.path() / "data", options);
    }
    return game_->Start();
  }
  void EndRun() { game_->End(); }
  // The home scene's first frame (the overlay starts its services, the hub starts).
  void LoadHome() { Step(); }
  // A later visit of the home scene in the same run (a mode's way home).
  void ReturnHome() {
    engine::Process::Current().scenes().LoadScene(HomeScene::kBuildIndex);
    Step(2);
  }
  void PassOverlay() { Advance(kOverlaySeconds); }
  void Step(int frames = 1) { game_->Step(frames); }
  void Advance(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Owned creatures besides the starting one, in catalogue order.
  void AddCreatures(int n) {
    int made = 0;
    for (const auto& info : DBProductInfo::GetAllProductInfo()) {
      if (made == n) break;
      if (info->productid == 2808) continue;
      ASSERT_TRUE(ProductData::CreateProductInDatabase(info->productid, false, 1, ""));
      ++made;
    }
  }
  // A home with `owned` creatures in all (2808 first), the team as creation left it, past the
  // start-up overlay.
  void HomeWith(int owned) {
    StartRun();
    LoadHome();
    AddCreatures(owned - 1);
    PassOverlay();
    ReturnHome();
  }

  StartPanelFight& Hub() {
    auto* hub = StartPanelFight::Instance();
    EXPECT_NE(hub, nullptr);
    return *hub;
  }
  StartPanelProduct& Showcase() {
    auto* showcase = StartPanelProduct::Instance();
    EXPECT_NE(showcase, nullptr);
    return *showcase;
  }
  static void Click(const engine::Handle<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  static bool Visible(const engine::Handle<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
  }
  // Whether every button of the hub that the launchers hide is on screen.
  bool HubUsable() {
    StartPanelFight& hub = Hub();
    return Visible(hub.btnPlay) && Visible(hub.btnLongsight) && Visible(hub.btnMaulfin) &&
           Visible(hub.btnQuest) && Visible(hub.btnCoinPlus) && !hub.launching();
  }

  int Loads(const std::string& scene) const { return game_->SceneLoads(scene); }
  std::vector<std::string> Events() const { return game_->AnalyticsEvents(); }
  bool InVault(const std::string& key) const {
    const auto keys = game_->VaultKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  e2e::GameRun& game() { return *game_; }

  testsupport::TempDir dir_{"deepfin-shell-hub"};

 private:
  static constexpr const char* kEveryModeScene[] = {
      "Longsight", "ReefgulpIO", "103", "Quakestride", "Tallyhorde", "Wall_Keep", "Stillfire"};
  std::vector<std::string> standIns_{std::begin(kEveryModeScene), std::end(kEveryModeScene)};
  std::vector<int> standInPanels_;
  std::unique_ptr<e2e::GameRun> game_;
};

}  // namespace hubtest
