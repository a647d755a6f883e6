/*
 * Runs one rewarded-ad request from the call to its outcome. The request stores its callback and
 * placement, then tries a forced cross-promotion, a network video and at last the ordinary
 * cross-promotion, stopping at the first that applies. Each ad's completion carries the number of
 * its request, so a late completion of a replaced ad cannot reward the new caller. The stored
 * callback also marks a request as in progress, and giving the outcome empties it.
 */
#include "src/services/ads/AdViewer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/services/ads/VideoAdsManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/networking/Networking.h"
#include "src/shell/sound/SoundManager.h"

namespace Tovrik {
namespace {

void LogEvent(const std::string& name) {
  FirebaseManager::GetInstance().LogAnalyticsEvent(name);
}

// The home scene's sound manager mutes the game; elsewhere the engine's listener is paused
// directly, so a cross-promotion video in a mode scene is silent too and the sound comes back.
void PauseGameAudio() {
  if (SoundManager* sound = SoundManager::SharedManager())
    sound->PauseBackGroundAudio();
  else
    engine::AudioListener::setPause(true);
}

void ResumeGameAudio() {
  if (SoundManager* sound = SoundManager::SharedManager())
    sound->ResumeBackGroundAudio();
  else
    engine::AudioListener::setPause(false);
}

}  // namespace

AdViewer& AdViewer::Instance() {
  return core::ProcessSingleton<AdViewer>::Get();
}

void AdViewer::ShowVideoAdOrCrossPromo(BoolCallback adViewCompleteCallback,
                                       const std::string& adSource) {
  // A request still waiting for its ad ends now, without reward.
  BoolCallback replaced = std::exchange(adViewCompleteCallback_, std::move(adViewCompleteCallback));
  // Raised before the old caller hears false, so completions of the replaced ad no longer match.
  ++request_;
  adSource_ = adSource.empty() ? kDefaultAdSource : adSource;
  if (replaced) replaced(false);

  LogEvent(adSource + "AdWatchCalled");
  LogEvent("gae_alladwatchclicked");

  if (ShouldForceCrossPromoAd()) return;
  if (ShowOnlineVideoAd()) return;
  ShowCrossPromoAd();
}

bool AdViewer::ShouldForceCrossPromoAd() {
  const int n = engine::PlayerPrefs::GetInt(VideoAdsManager::RWAdsImpressionKey, 0);
  const int last = engine::PlayerPrefs::GetInt(KeyLastForcedCrossPromoIndex, 0);
  const std::vector<int> forced = TagManager::ForcedCrossPromoIndices();
  // Each count is forced once. With 3 in the list, count 3 and last 0 force the ad and store 3;
  // another request at count 3 then stops at last >= n. Count 0 with nothing stored is ruled out
  // the same way, as 0 >= 0.
  if (std::find(forced.begin(), forced.end(), n) == forced.end() || last >= n) return false;
  // Copied because an ad that completes within ShowCrossPromoAd clears adSource_, and the event
  // after it still needs the name.
  const std::string source = adSource_;
  // Stored before the ad is shown, so a forced ad that ends without success has still used up its
  // count.
  engine::PlayerPrefs::SetInt(KeyLastForcedCrossPromoIndex, n);
  ShowCrossPromoAd();
  LogEvent(source + "ForcedCrossPromo");
  return true;
}

bool AdViewer::ShowOnlineVideoAd() {
  VideoAdsManager& videoAds = VideoAdsManager::GetInstance();
  if (!videoAds.IsVideoAdsAvailable()) return false;
  ThingsToDoBeforeAdOpened(true);
  // Captured by value, since request_ may already belong to a later request when the ad closes.
  const long request = request_;
  videoAds.ShowVideoAds([this, request](bool success) { OnlineAdViewCompleted(request, success); });
  ThingsToDoAfterAdOpened(true);
  return true;
}

void AdViewer::ShowCrossPromoAd() {
  ThingsToDoBeforeAdOpened(false);
  // Paused before ShowAd, so a completion that arrives within that call resumes the sound after
  // the pause and not ahead of it.
  PauseGameAudio();
  const long request = request_;
  AdLoader::GetOrCreate().ShowAd(
      [this, request](bool success) { CrossPromoAdViewCompleted(request, success); });
  ThingsToDoAfterAdOpened(false);
}

void AdViewer::ThingsToDoBeforeAdOpened(bool isOnlineAd) {
  Networking& networking = Networking::getInstance();
  if (isOnlineAd) {
    LogEvent("gae_alladwatchshow");
    LogEvent(adSource_ + "OnlineAdOpen");
    networking.video_ad_source = adSource_ + "AdView";
  } else {
    LogEvent(adSource_ + "CrossPromoOpen");
    networking.cross_promo_ad_source = adSource_ + "AdView";
  }
}

void AdViewer::OnlineAdViewCompleted(long request, bool success) {
  // The number drops results of replaced requests; the empty callback drops a repeated completion,
  // because the number stays the same after the first one.
  if (request != request_ || !adViewCompleteCallback_) return;
  ThingsToDoAfterAdClosed(success, true);
  GiveRewardToCaller(success);
}

void AdViewer::CrossPromoAdViewCompleted(long request, bool success) {
  // Comes before the check, so the sound returns even when the request was replaced and its result
  // is dropped.
  ResumeGameAudio();
  if (request != request_ || !adViewCompleteCallback_) return;
  ThingsToDoAfterAdClosed(success, false);
  GiveRewardToCaller(success);
}

void AdViewer::ThingsToDoAfterAdClosed(bool success, bool isOnlineAd) {
  if (!success) return;
  if (isOnlineAd) {
    LogEvent("gae_alladwatchComplete");
    LogEvent(adSource_ + "OnlineAdComplete");
  } else {
    LogEvent(adSource_ + "CrossPromoComplete");
  }
}

void AdViewer::GiveRewardToCaller(bool success) {
  // The slot and the placement are emptied before the call, so the callback can start a new
  // request without having it wiped afterwards.
  BoolCallback callback = std::exchange(adViewCompleteCallback_, {});
  adSource_.clear();
  if (callback) callback(success);
}

}  // namespace Tovrik
