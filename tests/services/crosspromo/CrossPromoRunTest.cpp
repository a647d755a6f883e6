/*
 * Runs the cross-promotion ads end to end on simulated time: the full-screen ad, the rectangle on
 * the home screen and the mini panel. Tests put a list into the library on the loader's object,
 * advance the clock so that an ad is chosen and its clips are prepared, then show it and tap real
 * UI paths. Results are read from the callback outcome, the events, the telemetry reports, the
 * opened links and the saved show counter. Time matters throughout, because clips become ready,
 * countdowns end and objects go away only as the clock advances.
 */
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiPath.h"
#include "services/ads/AdsRun.h"
#include "src/services/ads/AdServices.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/crosspromo/AdView.h"
#include "src/services/crosspromo/AdViewMini.h"
#include "src/services/crosspromo/AdsLibrary.h"
#include "src/services/crosspromo/AdsLibraryMini.h"
#include "src/services/crosspromo/AdsLoaderMini.h"
#include "src/services/crosspromo/CPMiniRectView.h"
#include "src/services/crosspromo/CrossPromoSettings.h"
#include "src/services/standins/video/VideoPlayer.h"
#include "src/shell/home/PanelRegistry.h"

namespace crosspromotest {
namespace {

using adstest::Outcome;
using Tovrik::AdLoader;
using Tovrik::VideoPlayer;

// Path of the full-screen ad's view in the object tree; taps add the button's name to it.
constexpr const char* kView = "AdLoader/CrossPromoAdCanvas/AdContainerPortrait/AdView";

// One promoted game, "com.a.b", whose clips are packaged (the main clip may be left out).
std::string OneGameList(const std::string& videoname = "trailer.clip") {
  // The clip name is spliced in as given, so a test can pass one that is not packaged and never
  // becomes ready.
  return R"({"ads": [{"name": "Reef Racer", "bundleId": "com.a.b", "folder_name": "ReefRacer",
    "storelink": "https://play.google.com/store/apps/details?id=com.a.b",
    "icon_name": "icon.png", "videoname": ")" +
         videoname + R"(", "endcardname": "endcard.clip", "clipWeight": 1}]})";
}

class CrossPromoRunTest : public adstest::AdsRun {
 protected:
  // Gets the loader and fills its library before the clock moves, so the loader's own first
  // selection already draws from this list.
  AdLoader& LoaderWith(const std::string& list) {
    AdLoader& loader = AdLoader::GetOrCreate();
    loader.gameObject().GetComponent<Tovrik::AdsLibrary>()->LoadFromText(list, "test");
    return loader;
  }
  // Reports are returned in the order they were sent, which lets a test check the start, click and
  // completion by position.
  std::vector<std::string> CrossPromoReports() const {
    return telemetry->Targets(Tovrik::Networking::kCrossPromoAdStatus);
  }
};

TEST_F(CrossPromoRunTest, FullScreenAdCountsDownOpensTheStoreAndClosesOnce) {
  AdLoader& loader = LoaderWith(OneGameList());
  Advance(1.0f);  // chosen and prepared
  Outcome outcome;
  loader.ShowAd(outcome.Callback());
  Tovrik::AdView& view = *loader.selectedAdView;
  // The label rounds up: after 9.5 s of the 10 s, half a second is left and it reads 1. It reads 0
  // only once the time is over.
  EXPECT_EQ(view.timerText->text(), "10 s Remaining");
  EXPECT_TRUE(HasEvent("gView_OwnAdON_QRB_ab"));
  EXPECT_TRUE(HasEvent("gaeCrossPromoClickedOnline"));
  Advance(9.5f);
  EXPECT_EQ(view.timerText->text(), "1 s Remaining");
  // The close button stays hidden until the countdown ends, so the ad cannot be closed early by
  // tapping.
  EXPECT_FALSE(view.closeButton->gameObject().activeSelf());

  ASSERT_TRUE(host().Tap(std::string(kView) + "/AdButton")) << host().lastError();
  const auto& urls = engine::Process::Current().platform().OpenedUrls();
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(urls[0],
            "https://play.google.com/store/apps/details?id=com.a.b"
            "&referrer=utm_source%3Dcom.deepfin.game%26utm_medium%3D_Tovrik_AD");
  EXPECT_TRUE(HasEvent("gURL_OwnAdON_QRB_ab"));
  EXPECT_TRUE(HasEvent("gaeCrossPromoStoreOpenOnline"));
  // Opening the store leaves the ad up, and its countdown goes on.
  EXPECT_TRUE(loader.adShown());

  // This brings the time shown to 10.1 s, just past the countdown.
  Advance(0.6f);
  EXPECT_EQ(view.timerText->text(), "0 s Remaining");
  EXPECT_TRUE(view.closeButton->gameObject().activeSelf());
  EXPECT_FALSE(view.timeIndicator->activeSelf());
  ASSERT_TRUE(host().Tap(std::string(kView) + "/CloseButton")) << host().lastError();
  view.TryCloseAd();  // a second close notice does nothing
  // The callback, the completion event and the saved counter must each show one completion,
  // although two closes were asked for.
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.value, true);
  EXPECT_EQ(CountEvent("gaeCrossPromoShowCompletedOnline"), 1);
  EXPECT_FALSE(loader.adShown());
  EXPECT_EQ(Pref(AdLoader::kCrossPromoAdCounterKey), 1);

  const auto reports = CrossPromoReports();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_NE(reports[0].find("&ad_start=1"), std::string::npos);
  EXPECT_NE(reports[1].find("&install_clicked=1"), std::string::npos);
  EXPECT_NE(reports[2].find("&adshow_complete=1"), std::string::npos);
  EXPECT_NE(reports[0].find("c1=com.a.b"), std::string::npos);
}

TEST_F(CrossPromoRunTest, ASecondAdAskedForInTheCloseCallbackStaysUpAndCompletes) {
  AdLoader& loader = LoaderWith(OneGameList());
  Advance(1.0f);
  Outcome first;
  Outcome second;
  // The second ad is requested from inside the first one's close callback. Whatever the loader
  // still does to finish the first close must not take down the new ad or drop its callback.
  loader.ShowAd([&](bool watched) {
    first.Callback()(watched);
    loader.ShowAd(second.Callback());
  });
  Advance(10.5f);
  ASSERT_TRUE(host().Tap(std::string(kView) + "/CloseButton")) << host().lastError();
  EXPECT_EQ(first.count, 1);
  EXPECT_TRUE(loader.adShown());
  // A full countdown shows that the view was started afresh and did not carry on from the first
  // ad's zero.
  EXPECT_EQ(loader.selectedAdView->timerText->text(), "10 s Remaining");
  Advance(10.5f);
  ASSERT_TRUE(host().Tap(std::string(kView) + "/CloseButton")) << host().lastError();
  // Closing the second ad must reach the second callback alone; a leftover first callback would
  // raise this count to 2.
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(second.value, true);
  EXPECT_FALSE(loader.adShown());
  EXPECT_EQ(CountEvent("gaeCrossPromoShowCompletedOnline"), 2);
  EXPECT_EQ(Pref(AdLoader::kCrossPromoAdCounterKey), 2);
}

TEST_F(CrossPromoRunTest, UnpreparedMainClipGoesStraightToTheEndCardAndOfflineIsNamed) {
  // Reachability is switched off before the ad is shown, because the event names sent at that
  // moment carry ON or OFF.
  Tovrik::CrossPromoSettings::Current().networkReachable = false;
  AdLoader& loader = LoaderWith(OneGameList("missing.clip"));
  Advance(1.0f);
  Outcome outcome;
  loader.ShowAd(outcome.Callback());
  Advance(0.1f);
  EXPECT_FALSE(loader.videoPlayerAd->isPlaying());
  EXPECT_TRUE(loader.videoPlayerEndCard->isPlaying());
  EXPECT_TRUE(HasEvent("gView_OwnAdOFF_QRB_ab"));
  EXPECT_TRUE(HasEvent("gaeCrossPromoClickedOffline"));
  // With the earlier 0.1 s this passes the 10 s countdown, so the direct close call counts as a
  // watched ad.
  Advance(10.0f);
  loader.selectedAdView->TryCloseAd();
  EXPECT_EQ(outcome.value, true);
}

TEST_F(CrossPromoRunTest, MainClipEndsIntoTheEndCard) {
  AdLoader& loader = LoaderWith(OneGameList());
  Advance(1.0f);
  Outcome outcome;
  loader.ShowAd(outcome.Callback());
  Advance(1.0f);
  EXPECT_TRUE(loader.videoPlayerAd->isPlaying());
  // One second has already been played, so waiting for the clip's full length surely passes its
  // end.
  Advance(loader.videoPlayerAd->length());
  EXPECT_FALSE(loader.videoPlayerAd->isPlaying());
  EXPECT_TRUE(loader.videoPlayerEndCard->isPlaying());
}

TEST_F(CrossPromoRunTest, ListsLeaveOutThisAppOnlyForTheFullScreenAd) {
  const std::string list = R"({"ads": [
      {"name": "Self", "bundleId": "com.deepfin.game", "clipWeight": 1},
      {"name": "Blank", "bundleId": "  ", "clipWeight": 1},
      {"name": "Other", "bundleId": "com.a.b", "clipWeight": 1}]})";
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  auto& full = holder.AddComponent<Tovrik::AdsLibrary>();
  auto& mini = holder.AddComponent<Tovrik::AdsLibraryMini>();
  full.LoadFromText(list, "test");
  mini.LoadFromText(list, "test");
  // The full-screen list drops the entry with this app's own id and the one whose id is only
  // spaces, leaving one of three. The mini list keeps all of them.
  ASSERT_EQ(full.allAdsGP().size(), 1u);
  EXPECT_EQ(full.allAdsGP()[0].name, "Other");
  EXPECT_EQ(mini.allAdsGP().size(), 3u);
  EXPECT_TRUE(full.allAdsIOS().empty());
}

TEST_F(CrossPromoRunTest, PackagedListsAreUsableAndChinaReadsItsOwn) {
  for (bool china : {false, true}) {
    SCOPED_TRACE(china);
    // Each pass starts a new run and sets the preference before the libraries load, since that
    // value decides which packaged list they read.
    host().Restart();
    engine::PlayerPrefs::SetInt("IsChineseVersion", china ? 1 : 0);
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    auto& full = holder.AddComponent<Tovrik::AdsLibrary>();
    auto& mini = holder.AddComponent<Tovrik::AdsLibraryMini>();
    full.Load();
    mini.Load();
    ASSERT_FALSE(full.allAdsGP().empty());
    ASSERT_FALSE(mini.allAdsGP().empty());
    // all_of is true for an empty range, so this result means something only because the list was
    // checked to be non-empty above.
    const bool cnIds = std::all_of(full.allAdsGP().begin(), full.allAdsGP().end(),
                                   [](const auto& ad) { return ad.bundleId.ends_with(".cn"); });
    EXPECT_EQ(cnIds, china);
    // Every clip the lists name can be played.
    std::vector<VideoPlayer*> players;
    for (const auto* lib : {&full.allAdsGP(), &mini.allAdsGP()})
      for (const auto& ad : *lib)
        for (const std::string& clip : {ad.videoname, ad.endcardname}) {
          auto& player =
              engine::GameObject::Create("Player", &holder.transform()).AddComponent<VideoPlayer>();
          // The clip path is built from the entry's folder and clip name, so a wrong folder in a
          // list fails here as well.
          player.SetClip("Ads/" + ad.folder_name + "/" + clip);
          player.Prepare();
          players.push_back(&player);
        }
    // Preparing takes simulated time, so the players are all started first and then share one
    // wait.
    Advance(0.2f);
    for (VideoPlayer* player : players) EXPECT_TRUE(player->isPrepared()) << player->url();
  }
}

TEST_F(CrossPromoRunTest, HomeRectangleShowsOnceStopsRewoundAndShowsAgain) {
  AdLoader& loader = LoaderWith(OneGameList());
  {
    // The clip is not prepared this early, so the request logs one line. The capture ends with
    // this block and sees nothing of the later calls.
    shelltest::LogCapture log;
    loader.ShowCrossPromoMiniAd();
    Advance(0.05f);
    EXPECT_EQ(log.Count("CPMINI_VIDEO AD NOT READY.."), 1);
  }
  Advance(1.0f);
  loader.ShowCrossPromoMiniAd();
  // Asking again straight away must not count as another show: the saved counter below is 1.
  loader.ShowCrossPromoMiniAd();
  Advance(0.5f);
  EXPECT_TRUE(loader.currentlyShowingCrossPromoMiniRect);
  EXPECT_TRUE(loader.cpMiniRectView->shown());
  EXPECT_EQ(Pref(AdLoader::kCrossPromoAdCounterKey), 1);
  EXPECT_EQ(Tovrik::Networking::getInstance().cross_promo_ad_source, "HomePanel");
  EXPECT_GT(loader.videoPlayerCPMiniRect->frame(), 0);

  loader.StopCrossPromoMiniVideo();
  // A repeated stop must change nothing; the clip stays rewound to frame 0.
  loader.StopCrossPromoMiniVideo();
  EXPECT_FALSE(loader.cpMiniRectView->shown());
  EXPECT_EQ(loader.videoPlayerCPMiniRect->frame(), 0);
  // After a stop the rectangle can be shown again within a tenth of a second, and this counts as a
  // second show.
  loader.ShowCrossPromoMiniAd();
  Advance(0.1f);
  EXPECT_TRUE(loader.cpMiniRectView->shown());
  EXPECT_EQ(Pref(AdLoader::kCrossPromoAdCounterKey), 2);

  ASSERT_TRUE(
      host().Tap("AdLoader/CrossPromoMiniRectCanvas/AdContainerCrossPromoMiniRect/CPMiniRectView/"
                 "CPPanel/AdButton"))
      << host().lastError();
  EXPECT_EQ(engine::Process::Current().platform().OpenedUrls().size(), 1u);
  EXPECT_TRUE(HasEvent("gURL_OwnAdON_QRB_ab"));
}

TEST_F(CrossPromoRunTest, HomeRectanglePicksWithoutWeights) {
  AdLoader& loader = LoaderWith(R"({"ads": [
      {"name": "Heavy", "bundleId": "com.a.heavy", "clipWeight": 100},
      {"name": "Zero", "bundleId": "com.a.zero", "clipWeight": 0}]})");
  std::set<std::string> seen;
  // A weighted draw would never give "Zero". With even odds, missing either of two entries in 40
  // picks has a chance of about 1 in 550 billion, so both names should turn up.
  for (int i = 0; i < 40; ++i) {
    loader.SelectCrossPromoMiniAd(0.0f);
    seen.insert(loader.gameObject().GetComponent<Tovrik::AdsLibrary>()->CPMini_SelectedAd->name);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Heavy", "Zero"}));
}

TEST_F(CrossPromoRunTest, MiniPanelIsScreenTwelveAndItsCloseStopsTheClip) {
  // Installing the ad services comes first, as panel 12 must be in the registry before it can be
  // created.
  Tovrik::AdServices::Install();
  ASSERT_TRUE(PanelRegistry::Current().Has(12));
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("AnimationCanvas", 10);
  engine::GameObject* panel = PanelRegistry::Current().Instantiate(12, &canvas.transform());
  ASSERT_NE(panel, nullptr);
  Tovrik::AdsLoaderMini* mini = Tovrik::AdsLoaderMini::Instance();
  ASSERT_NE(mini, nullptr);
  // The container starts hidden and appears once the clip is ready, which half a second is enough
  // for.
  EXPECT_FALSE(mini->portraitContainer->activeSelf());
  Advance(0.5f);
  EXPECT_TRUE(mini->portraitContainer->activeSelf());
  EXPECT_TRUE(mini->videoPlayerAd->isPlaying());
  EXPECT_TRUE(mini->hasCompletionStep());

  // A second panel gives way to the first.
  PanelRegistry::Current().Instantiate(12, &canvas.transform());
  // The extra panel gets time to wake and withdraw; the instance must still be the first one.
  Advance(0.1f);
  EXPECT_EQ(Tovrik::AdsLoaderMini::Instance(), mini);

  ASSERT_TRUE(
      host().Tap("AnimationCanvas/CrossPromoMiniPanel/PortraitContainer/AdViewMini/CloseButton"))
      << host().lastError();
  // Closing stops the clip and clears the completion step but leaves the container visible. Hiding
  // it takes the separate MakeActive call below.
  EXPECT_FALSE(mini->videoPlayerAd->isPlaying());
  EXPECT_FALSE(mini->hasCompletionStep());
  EXPECT_TRUE(mini->portraitContainer->activeSelf());

  mini->MakeActive(false);
  EXPECT_FALSE(mini->portraitContainer->activeSelf());
  mini->RemoveSmallAdPanel();
  // The instance is read after a short wait, because the panel's removal need not be finished when
  // the call returns.
  Advance(0.1f);
  EXPECT_EQ(Tovrik::AdsLoaderMini::Instance(), nullptr);
}

}  // namespace
}  // namespace crosspromotest

namespace crosspromotest {
namespace {

TEST_F(CrossPromoRunTest, AdShownBeforeTheFirstSelectionKeepsItsEntry) {
  AdLoader& loader = LoaderWith(R"({"ads": [
      {"name": "A", "bundleId": "com.t.a", "folder_name": "ReefRacer", "videoname": "trailer.clip",
       "endcardname": "endcard.clip", "storelink": "x?id=com.t.a", "clipWeight": 1},
      {"name": "B", "bundleId": "com.t.b", "folder_name": "KelpKingdom", "videoname": "trailer.clip",
       "endcardname": "endcard.clip", "storelink": "x?id=com.t.b", "clipWeight": 1}]})");
  Outcome outcome;
  loader.ShowAd(outcome.Callback());  // before the loader's own first selection
  // Both entries have weight 1 and either may be drawn, so the name and link are saved and
  // compared later. The selection the loader makes by itself during the next 3 s must not replace
  // them.
  const std::string shown = loader.selectedAdView->gameName->text();
  const std::string link = loader.storeURL;
  Advance(3.0f);
  EXPECT_EQ(loader.selectedAdView->gameName->text(), shown);
  EXPECT_EQ(loader.storeURL, link);
  // Its main clip was not ready when it opened, so the end card plays once it is.
  EXPECT_TRUE(loader.videoPlayerEndCard->isPlaying());
}

}  // namespace
}  // namespace crosspromotest
