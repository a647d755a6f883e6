#pragma once

#include <functional>
#include <string>

namespace Tovrik {

// The one entry for rewarded ads. A feature that hands out something for watching a video calls
//
//   Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
//       [panel = handle<MyPanel>()](bool rewarded) {
//         if (auto* p = panel.get(); p && rewarded) p->GiveDoubleReward();
//       },
//       "SpinWheelRewAd");
//
// and learns the outcome once, when the ad has closed: true when the reward was earned. The
// service shows the own cross-promotion video when the remote list "ForcedCrossPromoIndices" names
// the number of network videos seen so far, else a loaded network video, else the own
// cross-promotion video. It logs analytics events named after the placement, labels the ad
// telemetry and mutes the game while a cross-promotion video plays.
//
// One request at a time: a new request replaces the one in progress, whose caller is then called
// back with false at once; the ad of the replaced request no longer reaches anyone. A plain object
// of the run (Instance).
class AdViewer {
 public:
  using BoolCallback = std::function<void(bool)>;

  static constexpr const char* KeyLastForcedCrossPromoIndex = "LastForcedCrossPromoIndex";
  static constexpr const char* kDefaultAdSource = "DefaultAdSource";

  static AdViewer& Instance();

  void ShowVideoAdOrCrossPromo(BoolCallback adViewCompleteCallback, const std::string& adSource);

  // The placement of the request in progress; empty when idle.
  const std::string& adSource() const { return adSource_; }
  bool requestInProgress() const { return static_cast<bool>(adViewCompleteCallback_); }

 private:
  bool ShouldForceCrossPromoAd();
  bool ShowOnlineVideoAd();
  void ShowCrossPromoAd();
  void ThingsToDoBeforeAdOpened(bool isOnlineAd);
  void ThingsToDoAfterAdOpened(bool) {}
  void OnlineAdViewCompleted(long request, bool success);
  void CrossPromoAdViewCompleted(long request, bool success);
  void ThingsToDoAfterAdClosed(bool success, bool isOnlineAd);
  void GiveRewardToCaller(bool success);

  BoolCallback adViewCompleteCallback_;
  std::string adSource_;
  long request_ = 0;  // the number of the request in the slot
};

}  // namespace Tovrik
