#pragma once

#include <functional>

namespace Tovrik {

// The services the start-up overlay starts and the post-load steps it runs, held by the current
// run. Each service fills its own step when it is installed at start-up; an empty step is skipped,
// so the overlay runs (and completes on time) before its neighbours exist.
//
//   auto& steps = Tovrik::LoaderSteps::Current();
//   steps.initPurchases = [] { Tovrik::IAPManager::GetInstance().Init(); };
struct LoaderSteps {
  static LoaderSteps& Current();

  // Start-up, in this order (analytics and the second facade are started by the overlay itself,
  // before these; the progression statistics after setGameStatus):
  std::function<void()> initVideoAds;   // VideoAdsManager.Instance.Init()
  std::function<void()> setGameStatus;  // Networking.getInstance().SetGameStatus()
  // ... 0.1 s later:
  std::function<void()> initPurchases;        // IAPManager.GetInstance().Init() (not in China)
  std::function<void()> createNotifications;  // NotificationManager.Instance

  // The post-load steps, run when loading completes, after the completion event, in this order
  // (the small cross-promotion panel is opened by the overlay itself, after the consent ask):
  std::function<void()> askTrackingConsent;    // IDFAAccessController.AskIDFAAccessAtTheBeginning()
  std::function<void()> loadQuest;             // StartPanelFight.Instance.LoadQuest() when the hub
                                               // exists
  std::function<void()> givePendingPurchases;  // IAPManager.GivePendingRewardIfAvailable()
                                               // (not in China)
  std::function<void()> notificationsLoaded;   // NotificationManager.Instance.OnApplicationLoaded()
};

}  // namespace Tovrik
