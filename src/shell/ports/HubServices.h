#pragma once

#include <functional>
#include <string>

#include "src/data/db/Signal.h"

namespace engine {
class GameObject;
}

// What the home hub, its showcase and the mini-game list ask of the services, the shop and the
// village, held by the current run (HubServices::Current()). Each subsystem sets its hooks at
// start-up; an unset hook is a service that does not exist yet and does nothing (answers 0/false).
struct HubServices {
  // Tovrik.GameLoader.loadingComplete: raised by the start-up overlay once per run when its
  // loading completes. The hub subscribes while it lives.
  db::Signal loadingComplete;

  // Tovrik.FirebaseManager.LogAnalyticsEvent.
  std::function<void(const std::string& event)> logAnalyticsEvent;
  // Tovrik.AdLoader: the small cross-promotion video.
  std::function<void()> showCrossPromoMiniAd;
  std::function<void()> stopCrossPromoMiniVideo;
  // Tovrik.AdsLoaderMini.RemoveSmallAdPanel: a Brawl round removes the small panel when it starts.
  std::function<void()> removeSmallAdPanel;
  // Tovrik.MobileAdsManager.ShowBanner.
  std::function<void()> showBanner;
  // The engine's screen sleep time-out set to never.
  std::function<void()> keepScreenOn;
  // IAPManager.Initialize(type) when the shop singleton exists (1: coin packs).
  std::function<void(int type)> initializeIap;
  // PanelJigsaw.GetCurrentProductId: 0 when no jigsaw is running.
  std::function<int()> jigsawProductId;
  // PanelFreePass.StarCount += n.
  std::function<void(int n)> addFreePassStars;
  // NewChooseTeam.Instance is alive (slot taps are ignored while it is).
  std::function<bool()> chooseTeamOpen;
  // ProductUpgrade3.AssignProduct on the creature level-up view just created.
  std::function<void(engine::GameObject& view, engine::GameObject& model, int myProductId)>
      assignProductUpgrade;

  // ProductEvolve.LoadProduct on the evolve screen (panel 105) just opened, for an owned creature.
  std::function<void(int myProductId)> loadEvolveScreen;

  // StartPanel.GoToPanel / ReturnFromPanel: the arena start panel steps aside for an offer panel
  // (its creature model and the small cross-promotion hidden) and comes back after it.
  std::function<void()> startPanelGoToPanel;
  std::function<void()> startPanelReturnFromPanel;

  static HubServices& Current();

  // Null-safe calls.
  void LogEvent(const std::string& event) const;
  void StopCrossPromo() const;
  void RemoveSmallAdPanel() const;
};
