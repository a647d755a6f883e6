/*
 * Drives AdViewer's rewarded-ad request from start to answer against a scripted mediation service
 * and checks what the caller is told, which events and stored counters follow, and what is on
 * screen. A test scripts loads before StartVideoAds and shows before the request, then moves time
 * forward, because the answer usually arrives some frames later. Outcome records how often the
 * callback ran and its last value, so a lost answer and a doubled one both fail. Requests end in a
 * network video, in the cross-promotion or, where no show is scripted, in a placeholder screen
 * that the test taps through.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPath.h"
#include "services/ads/AdsRun.h"
#include "src/services/ads/AdServices.h"
#include "src/services/ads/AdViewer.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/crosspromo/AdsLibrary.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/standins/ads/PlaceholderAdScreen.h"
#include "src/shell/home/PanelRegistry.h"

namespace adstest {
namespace {

using Tovrik::AdViewer;

// UI path from the loader object down to the button. Find gives null for it until the countdown
// has run out, which the muted-game test relies on.
constexpr const char* kCrossPromoClose =
    "AdLoader/CrossPromoAdCanvas/AdContainerPortrait/AdView/CloseButton";

class RewardedAdTest : public AdsRun {
 protected:
  // Hands the outcome's callback to the viewer. The outcome has to outlive the request, since the
  // answer can come during a later Advance.
  void Request(Outcome& outcome, const std::string& placement) {
    AdViewer::Instance().ShowVideoAdOrCrossPromo(outcome.Callback(), placement);
  }
  // Waits out the cross-promotion countdown and closes the view as a player does.
  void CloseCrossPromo() {
    // Just past the countdown: the button is still missing at 9.5 s. A failed ASSERT leaves this
    // helper but not the calling test, whose later checks still run.
    Advance(10.2f);
    ASSERT_TRUE(host().Tap(kCrossPromoClose)) << host().lastError();
  }
};

// One scripted ending of a network video and whether the caller should be rewarded for it.
struct NetworkCase {
  Show script;
  bool rewarded;
};

TEST_F(RewardedAdTest, NetworkVideoOutcomeReachesTheCallerOnce) {
  // DuplicateHidden sends the closing notice twice; the count of 1 below shows that the second one
  // does not reach the caller.
  const NetworkCase cases[] = {{Show::Rewarded, true},
                               {Show::DismissedEarly, false},
                               {Show::DisplayFailed, false},
                               {Show::DuplicateHidden, true}};
  for (const NetworkCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.script));
    // A new run per case, as the stored counters are compared with absolute values: without it
    // videoAdsImpression would read 2 in the second case.
    FreshRun();
    StartVideoAds();
    mediation->ScriptShow(RewardedUnit(), c.script);
    Outcome outcome;
    Request(outcome, "SpinWheelRewAd");
    // Checked before any time passes: the source is set inside the request itself, and the
    // networking copy carries the extra suffix "AdView".
    EXPECT_EQ(AdViewer::Instance().adSource(), "SpinWheelRewAd");
    EXPECT_EQ(Tovrik::Networking::getInstance().video_ad_source, "SpinWheelRewAdAdView");
    Advance(3.0f);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.value, c.rewarded);
    EXPECT_TRUE(HasEvent("SpinWheelRewAdAdWatchCalled"));
    EXPECT_TRUE(HasEvent("SpinWheelRewAdOnlineAdOpen"));
    EXPECT_EQ(HasEvent("SpinWheelRewAdOnlineAdComplete"), c.rewarded);
    EXPECT_EQ(HasEvent("gae_alladwatchComplete"), c.rewarded);
    EXPECT_EQ(Pref("RewardedCountKey"), c.rewarded ? 1 : 0);
    // Counts 1 in all four cases, even for the failed display, while RewardedCountKey follows the
    // reward.
    EXPECT_EQ(Pref("videoAdsImpression"), 1);
    EXPECT_FALSE(AdViewer::Instance().requestInProgress());
    // The source is cleared with the request, so nothing of this placement is left for the next
    // one.
    EXPECT_EQ(AdViewer::Instance().adSource(), "");
  }
}

TEST_F(RewardedAdTest, ForcedCrossPromotionFollowsTheThirdNetworkVideo) {
  StartVideoAds();
  // Four shows for five requests, because the fourth request is answered by the cross-promotion
  // and uses none of them.
  for (int i = 0; i < 4; ++i) mediation->ScriptShow(RewardedUnit(), Show::Rewarded);
  for (int request = 1; request <= 5; ++request) {
    SCOPED_TRACE(request);
    Outcome outcome;
    Request(outcome, "ChestRewAd");
    // Three network videos have played by now, which matches the first forced index, 3. Videos are
    // counted here, not requests.
    if (request == 4) {
      EXPECT_TRUE(HasEvent("ChestRewAdForcedCrossPromo"));
      EXPECT_TRUE(HasEvent("ChestRewAdCrossPromoOpen"));
      CloseCrossPromo();
    } else {
      Advance(2.0f);
    }
    EXPECT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.value, true);
  }
  EXPECT_EQ(CountEvent("ChestRewAdForcedCrossPromo"), 1);
  EXPECT_EQ(CountEvent("ChestRewAdOnlineAdComplete"), 4);
  EXPECT_EQ(CountEvent("ChestRewAdCrossPromoComplete"), 1);
  // Holds the index that was used, 3, and not the request number 4. It keeps request 5 on the
  // network although no further index has been reached.
  EXPECT_EQ(Pref(AdViewer::KeyLastForcedCrossPromoIndex), 3);
  // Five requests minus the forced one: the cross-promotion does not add to this counter.
  EXPECT_EQ(Pref("videoAdsImpression"), 4);
}

TEST_F(RewardedAdTest, EmptyPlacementIsNamedDefaultAdSourceAfterTheFirstEvent) {
  StartVideoAds();
  mediation->ScriptShow(RewardedUnit(), Show::Rewarded);
  Outcome outcome;
  Request(outcome, "");
  Advance(2.0f);
  EXPECT_EQ(outcome.value, true);
  // This event is sent while the placement is still empty, so it has no prefix. The later ones
  // carry the substitute name.
  EXPECT_TRUE(HasEvent("AdWatchCalled"));
  EXPECT_TRUE(HasEvent("DefaultAdSourceOnlineAdOpen"));
  EXPECT_TRUE(HasEvent("DefaultAdSourceOnlineAdComplete"));
}

TEST_F(RewardedAdTest, WithoutNetworkAdTheCrossPromotionPlaysWithTheGameMuted) {
  // Has to be scripted before StartVideoAds, which begins the first load.
  mediation->ScriptLoad(RewardedUnit(), Load::NoFill);
  StartVideoAds();
  Outcome outcome;
  Request(outcome, "CoinShort");
  EXPECT_TRUE(HasEvent("CoinShortCrossPromoOpen"));
  EXPECT_EQ(Tovrik::Networking::getInstance().cross_promo_ad_source, "CoinShortAdView");
  // The pause is in force as soon as the request returns and is lifted once the view has been
  // closed.
  EXPECT_TRUE(engine::AudioListener::pause());
  Advance(9.5f);
  EXPECT_EQ(engine::UiPath::Find(kCrossPromoClose), nullptr);  // not closable yet
  EXPECT_EQ(outcome.count, 0);
  // Waits a further 10.2 s, 19.7 s in all, so the view also stays open until the player closes it.
  CloseCrossPromo();
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.value, true);
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_TRUE(HasEvent("CoinShortCrossPromoComplete"));
  EXPECT_FALSE(HasEvent("gae_alladwatchshow"));
}

TEST_F(RewardedAdTest, ASecondRequestEndsTheFirstWithoutRewardAndGetsItsOwnAd) {
  StartVideoAds();
  mediation->ScriptShow(RewardedUnit(), Show::Rewarded);
  Outcome first, second;
  Request(first, "questbtn");
  // No time passes between the two requests, so the first video is still on screen. The first
  // caller gets its false inside this call.
  Request(second, "SkipRewAd");
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(first.value, false);
  // The network video of the first request closes rewarded; it reaches nobody.
  Advance(2.0f);
  EXPECT_EQ(second.count, 0);
  EXPECT_FALSE(HasEvent("questbtnOnlineAdComplete"));
  // The second request fell back to the cross-promotion, the network ad being on screen.
  EXPECT_TRUE(HasEvent("SkipRewAdCrossPromoOpen"));
  // By now 12.2 s have passed since the second request, enough for its own countdown.
  CloseCrossPromo();
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(second.value, true);
}

TEST_F(RewardedAdTest, EmptyCrossPromotionListStillEndsTheRequest) {
  mediation->ScriptLoad(RewardedUnit(), Load::NoFill);
  StartVideoAds();
  Tovrik::AdLoader& loader = Tovrik::AdLoader::GetOrCreate();
  // Replaces the loader's list with an empty one after start-up, so neither the network nor the
  // cross-promotion has anything to show.
  loader.gameObject().GetComponent<Tovrik::AdsLibrary>()->LoadFromText(R"({"ads": []})", "test");
  Outcome outcome;
  Request(outcome, "TryItRewAd");
  // Answered inside the request, with no frame run.
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.value, false);
  EXPECT_FALSE(engine::AudioListener::pause());
  // Longer than the countdown, to show that no late second answer follows.
  Advance(12.0f);
  EXPECT_EQ(outcome.count, 1);
  EXPECT_FALSE(HasEvent("TryItRewAdCrossPromoComplete"));
  EXPECT_FALSE(AdViewer::Instance().requestInProgress());
}

TEST_F(RewardedAdTest, InterstitialInTheSequenceRewardsOnlyWhenItWasShown) {
  // A single code of the mediation interstitial, so no rewarded video can take the request.
  remote->values["adSearchOrder2"] = std::string("801");
  StartVideoAds();
  // Shows are used in the order they were scripted: the first request meets the failure, the
  // second the ad that is displayed.
  mediation->ScriptShow(InterstitialUnit(), Show::DisplayFailed);
  mediation->ScriptShow(InterstitialUnit(), Show::Rewarded);
  Outcome failed, shown;
  Request(failed, "ShopRewAd");
  Advance(2.0f);
  Request(shown, "ShopRewAd");
  Advance(2.0f);
  EXPECT_EQ(failed.count, 1);
  EXPECT_EQ(failed.value, false);
  EXPECT_EQ(shown.count, 1);
  EXPECT_EQ(shown.value, true);
}

TEST_F(RewardedAdTest, PlaceholderAdClosedEarlyGivesNoRewardWatchedGivesIt) {
  StartVideoAds();
  Outcome early, watched;
  Request(early, "BuyProductRewAd");
  Advance(0.5f);
  engine::GameObject* screen = engine::UiPath::Find(Tovrik::PlaceholderAdScreen::kObjectName);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetComponent<engine::Canvas>()->sortingOrder(), 1000);
  // At 0.5 s the text still reads 5 s; at 5.5 s, further down, it reads as earned.
  EXPECT_EQ(host().TextOf("PlaceholderAd/Countdown"), "Reward in 5 s");
  ASSERT_TRUE(host().Tap("PlaceholderAd/CloseButton")) << host().lastError();
  Advance(1.0f);
  EXPECT_EQ(early.count, 1);
  EXPECT_EQ(early.value, false);
  EXPECT_EQ(engine::UiPath::Find(Tovrik::PlaceholderAdScreen::kObjectName), nullptr);

  // The second request needs another loaded ad, which the time passed since the first tap
  // provides.
  Request(watched, "BuyProductRewAd");
  Advance(5.5f);
  EXPECT_EQ(host().TextOf("PlaceholderAd/Countdown"), "Reward earned");
  // An earned reward is held back until the screen is closed, so the count is still 0 here.
  EXPECT_EQ(watched.count, 0);
  ASSERT_TRUE(host().Tap("PlaceholderAd/CloseButton")) << host().lastError();
  Advance(0.5f);
  EXPECT_EQ(watched.count, 1);
  EXPECT_EQ(watched.value, true);
}

}  // namespace
}  // namespace adstest

namespace adstest {
namespace {

TEST_F(RewardedAdTest, StartUpStepBuildsTheLoaderAndStartsTheVideoAds) {
  Tovrik::AdServices::Install();
  const auto& step = Tovrik::LoaderSteps::Current().initVideoAds;
  ASSERT_TRUE(step);
  // Install merely registers the step. The loader does not exist until the step is run.
  EXPECT_EQ(Tovrik::AdLoader::Instance(), nullptr);
  step();
  Advance(1.5f);
  ASSERT_NE(Tovrik::AdLoader::Instance(), nullptr);
  EXPECT_GE(Tovrik::AdLoader::Instance()->selectedAdIndex, 0);  // an entry is prepared
  EXPECT_TRUE(Tovrik::VideoAdsManager::GetInstance().IsVideoAdsAvailable());
  EXPECT_TRUE(PanelRegistry::Current().Has(12));
}

}  // namespace
}  // namespace adstest
