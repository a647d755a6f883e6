#pragma once

#include <functional>
#include <string>
#include <vector>

// What the wallet asks of the screens above it. The shell registers these at start-up (in the
// current process: core::ProcessSingleton<WalletHooks>::Get()); an unset hook does nothing.
struct WalletHooks {
  // QvrnScorebar.UpdateScoreBar when the level score bar exists.
  std::function<void()> refreshLevelScoreBar;
  // StartPanelFight.UpdateScoreBar when the home hub exists.
  std::function<void()> refreshHubBar;
  // AlertViewManager: show an alert with a tag, title, text and button labels.
  std::function<void(int tag, const std::string& title, const std::string& text,
                     const std::vector<std::string>& buttons)>
      showAlert;

  static WalletHooks& Current();
};
