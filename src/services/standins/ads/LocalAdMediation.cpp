/*
 * Imitates an ad service by turning each load and show into a series of delayed events. A load
 * takes the unit's next script, or fills by default, and marks the unit ready once the load time
 * is over; a show uses up that readiness and then plays a script or opens the placeholder screen.
 * Rewarded and interstitial ads share this path and differ in which subscriber hears the events.
 * Delayed work holds only weak references, so the object must be owned by a shared_ptr for its
 * events to fire.
 */
#include "src/services/standins/ads/LocalAdMediation.h"

#include <utility>

#include "src/services/standins/ads/PlaceholderAdScreen.h"
#include "src/services/standins/analytics/DelayedCalls.h"

namespace Tovrik {

void LocalAdMediation::ScriptLoad(const std::string& adUnitId, Load result) {
  units_[adUnitId].loads.push_back(result);
}

void LocalAdMediation::ScriptShow(const std::string& adUnitId, Show result) {
  units_[adUnitId].showScripts.push_back(result);
}

int LocalAdMediation::loadRequests(const std::string& adUnitId) const {
  // Uses find rather than the index operator, so asking about an unknown unit gives 0 without
  // creating an entry.
  const auto it = units_.find(adUnitId);
  return it == units_.end() ? 0 : it->second.loadRequests;
}

int LocalAdMediation::shows(const std::string& adUnitId) const {
  const auto it = units_.find(adUnitId);
  return it == units_.end() ? 0 : it->second.shows;
}

void LocalAdMediation::InitializeSdk(std::function<void()> onInitialized) {
  onInitialized_ = std::move(onInitialized);
  if (!answersInit) return;
  DelayedCalls::Current().Post(initSeconds, [weak = weak_from_this()] {
    if (auto self = weak.lock()) self->CompleteInit();
  });
}

void LocalAdMediation::CompleteInit() {
  // Makes a second completion harmless, for example when a manual call comes before the delayed
  // one.
  if (initialized_) return;
  initialized_ = true;
  // The callback is taken out of the member before it runs, so it is not held or called again
  // afterwards.
  if (auto callback = std::exchange(onInitialized_, {})) callback();
}

bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
  const auto it = units_.find(adUnitId);
  return it != units_.end() && it->second.ready;
}

bool LocalAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
  return IsRewardedAdReady(adUnitId);
}

void LocalAdMediation::Post(double delay, bool rewarded, Member event,
                            const std::string& adUnitId) {
  DelayedCalls::Current().Post(delay, [weak = weak_from_this(), rewarded, event, adUnitId] {
    auto self = weak.lock();
    if (!self) return;
    // The subscriber is looked up when the event fires, not when it is posted, so a subscription
    // replaced in between receives the event.
    const AdMediationEvents& events = rewarded ? self->rewarded_ : self->interstitial_;
    if (const auto& handler = events.*event) handler(adUnitId);
  });
}

void LocalAdMediation::LoadUnit(const std::string& adUnitId, bool rewarded) {
  Unit& unit = units_[adUnitId];
  ++unit.loadRequests;
  Load result = Load::Loaded;
  if (!unit.loads.empty()) {
    // The script is used up at the request, so overlapping loads of a unit keep the results in the
    // order they were asked for.
    result = unit.loads.front();
    unit.loads.pop_front();
  }
  // A new load drops an ad that was already ready; the unit cannot be shown again until this load
  // fills.
  unit.ready = false;
  unit.loading = true;
  DelayedCalls::Current().Post(loadSeconds, [weak = weak_from_this(), adUnitId, rewarded, result] {
    auto self = weak.lock();
    if (!self) return;
    Unit& u = self->units_[adUnitId];
    u.loading = false;
    u.ready = result == Load::Loaded;
    // Readiness is updated before the event is queued, so the event waits for a later pump and its
    // handler can already query the new state.
    self->Post(0, rewarded,
               u.ready ? &AdMediationEvents::onLoaded : &AdMediationEvents::onLoadFailed, adUnitId);
  });
}

void LocalAdMediation::ShowUnit(const std::string& adUnitId, bool rewarded) {
  Unit& unit = units_[adUnitId];
  // Showing a unit that is not ready neither counts as a show nor uses up a script.
  if (!unit.ready) {
    Post(0, rewarded, &AdMediationEvents::onDisplayFailed, adUnitId);
    return;
  }
  // Spent before the script is chosen, so even a scripted display failure needs a new load
  // afterwards.
  unit.ready = false;
  ++unit.shows;
  Show script = Show::Interactive;
  if (!unit.showScripts.empty()) {
    script = unit.showScripts.front();
    unit.showScripts.pop_front();
  }
  const double t = scriptedShowSeconds;
  switch (script) {
    case Show::Interactive:
      Post(0, rewarded, &AdMediationEvents::onDisplayed, adUnitId);
      OpenPlaceholder(adUnitId, rewarded);
      return;
    case Show::DisplayFailed:
      Post(0, rewarded, &AdMediationEvents::onDisplayFailed, adUnitId);
      return;
    case Show::StaysOpen:
      Post(0, rewarded, &AdMediationEvents::onDisplayed, adUnitId);
      return;
    case Show::Rewarded:
    case Show::DuplicateHidden:
      Post(0, rewarded, &AdMediationEvents::onDisplayed, adUnitId);
      // Reward and hidden are due after the same delay, and the queue runs equal times in posting
      // order, so the reward comes first. An interstitial with this script gets no reward event.
      if (rewarded) Post(t, rewarded, &AdMediationEvents::onRewardReceived, adUnitId);
      Post(t, rewarded, &AdMediationEvents::onHidden, adUnitId);
      if (script == Show::DuplicateHidden)
        Post(t, rewarded, &AdMediationEvents::onHidden, adUnitId);
      return;
    case Show::DismissedEarly:
      Post(0, rewarded, &AdMediationEvents::onDisplayed, adUnitId);
      Post(t, rewarded, &AdMediationEvents::onHidden, adUnitId);
      return;
  }
}

void LocalAdMediation::OpenPlaceholder(const std::string& adUnitId, bool rewarded) {
  PlaceholderAdScreen::Options options;
  options.rewarded = rewarded;
  options.seconds = placeholderSeconds;
  std::weak_ptr<LocalAdMediation> weak = weak_from_this();
  if (rewarded) {
    options.onWatched = [weak, adUnitId] {
      if (auto self = weak.lock())
        self->Post(0, true, &AdMediationEvents::onRewardReceived, adUnitId);
    };
  }
  // The watched flag is ignored because the reward was already posted by onWatched; an ad closed
  // early never reached that callback.
  options.onClosed = [weak, adUnitId, rewarded](bool) {
    if (auto self = weak.lock()) self->Post(0, rewarded, &AdMediationEvents::onHidden, adUnitId);
  };
  PlaceholderAdScreen::Open(std::move(options));
}

}  // namespace Tovrik
