/*
 * Checks when the player is asked for a review and what marks the app as rated. Two rules are
 * covered: one compares the count of app starts with a stored reminder, the other looks only at
 * the level reached. Both lead into a review routine that runs over frames, first requesting the
 * review information and then launching, so tests step the loop before they check results. The
 * star panel and the later and never choices change the same stored values directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "services/notifications/ServiceRun.h"
#include "src/services/rating/RateGame.h"
#include "src/services/standins/rating/LocalReviewService.h"
#include "src/core/Log.h"

namespace {

using engine::PlayerPrefs;
using Tovrik::LocalReviewService;
using Tovrik::RateGame;

class RateGameTest : public servicestest::ServiceRun {
 protected:
  void SetUp() override {
    ServiceRun::SetUp();
    InstallReview();
  }
  // Needed again after each NextRun. The new service also starts its request and launch counts at
  // zero, so the tests count per start.
  void InstallReview() {
    review_ = std::make_shared<LocalReviewService>();
    RateGame::SetReviewService(review_);
  }
  // The next app start: "gameOpenCounter" is raised by the analytics start of each run.
  void StartApp(int gameOpenCounter) {
    NextRun();
    InstallReview();
    PlayerPrefs::SetInt("gameOpenCounter", gameOpenCounter);
  }
  static bool Rated() { return PlayerPrefs::GetInt(RateGame::IS_APP_RATED, 0) == 1; }

  std::shared_ptr<LocalReviewService> review_;
};

// The reminder begins at 2. Start 2 matches it, asks and moves it to 4; start 4 asks and moves it
// to 6. Start 6 matches again, yet no third ask follows.
TEST_F(RateGameTest, AppStartRuleAsksInTheSecondAndFourthStartOnly) {
  review_->SetLaunchSucceeds(false);  // never rated: only the start counts decide
  std::vector<int> asked;
  for (int start = 1; start <= 6; ++start) {
    StartApp(start);
    // StartApp has just installed a new service, so the setting made before the loop no longer
    // applies.
    review_->SetLaunchSucceeds(false);
    // Two rounds finished in that start.
    const bool first = RateGame::Instance().RateGameIfEligible();
    // The first ask has already moved the reminder past this start, so a second round finds no
    // match.
    const bool second = RateGame::Instance().RateGameIfEligible();
    Step(2);  // the review flow's routine
    EXPECT_FALSE(second) << start;
    if (first) asked.push_back(start);
    EXPECT_EQ(review_->launches(), first ? 1 : 0) << start;
  }
  EXPECT_EQ(asked, (std::vector<int>{2, 4}));
  EXPECT_EQ(PlayerPrefs::GetInt(RateGame::REMIND_RATING), 6);
  EXPECT_FALSE(Rated());
}

TEST_F(RateGameTest, ASuccessfulReviewMarksTheAppRatedAndStopsTheStartRule) {
  StartApp(2);
  EXPECT_TRUE(RateGame::Instance().RateGameIfEligible());
  Step(2);
  EXPECT_TRUE(Rated());
  // An unrated app would be asked at start 4, so only the rated mark explains the refusal.
  StartApp(4);
  EXPECT_FALSE(RateGame::Instance().RateGameIfEligible());
  EXPECT_EQ(review_->requests(), 0);
}

TEST_F(RateGameTest, AFailedRequestOrLaunchLeavesTheAppUnratedAndUsesUpTheStart) {
  StartApp(2);
  review_->SetRequestSucceeds(false);
  EXPECT_TRUE(RateGame::Instance().RateGameIfEligible());
  Step(2);
  EXPECT_EQ(review_->launches(), 0);
  EXPECT_FALSE(Rated());
  // The reminder moves from 2 to 4 when the player is asked, not when the review succeeds, so a
  // failure is not retried in the same start.
  EXPECT_EQ(PlayerPrefs::GetInt(RateGame::REMIND_RATING), 4);
}

TEST_F(RateGameTest, AReviewAnsweredLaterIsAwaitedByTheRoutine) {
  StartApp(2);
  review_->SetHoldAnswers(true);
  RateGame::Instance().RateGameIfEligible();
  // Three frames pass without an answer, and the routine neither gives up nor goes on to the
  // launch.
  Step(3);
  EXPECT_EQ(review_->launches(), 0);
  review_->Answer();  // the review information
  Step();
  EXPECT_EQ(review_->launches(), 1);
  // Launching alone does not count; the mark is set once the launch itself has been answered.
  EXPECT_FALSE(Rated());
  review_->Answer();  // the launch
  Step();
  EXPECT_TRUE(Rated());
}

TEST_F(RateGameTest, LevelRuleAsksAtLevelTwoEveryTimeEvenAfterRating) {
  // Levels 1 and 3 lie on either side of the only level that asks.
  EXPECT_FALSE(RateGame::Instance().RateGameIfEligible(1));
  EXPECT_FALSE(RateGame::Instance().RateGameIfEligible(3));
  EXPECT_EQ(review_->requests(), 0);
  EXPECT_TRUE(RateGame::Instance().RateGameIfEligible(2));
  Step(2);
  EXPECT_TRUE(Rated());
  // Already rated by the first ask, and asked again: this rule does not look at the mark.
  EXPECT_TRUE(RateGame::Instance().RateGameIfEligible(2));
  Step(2);
  EXPECT_EQ(review_->launches(), 2);
}

TEST_F(RateGameTest, OldPlatformsGetNoPromptAndCountAsRated) {
  review_->SetSdkLevel(19);
  // Returns true although no review is requested, and marks the app as rated, which also silences
  // the start rule later.
  EXPECT_TRUE(RateGame::Instance().RateGameIfEligible(2));
  EXPECT_EQ(review_->requests(), 0);
  EXPECT_TRUE(Rated());
  StartApp(2);
  review_->SetSdkLevel(20);
  EXPECT_FALSE(RateGame::Instance().RateGameIfEligible());  // already rated
}

TEST_F(RateGameTest, DelayedAskWaitsAndLogsWhenTheGameLogIsOn) {
  StartApp(2);
  Log::SetLoggingEnabled(true);
  shelltest::LogCapture log;
  RateGame::Instance().RateGameIfEligibleAtDelay(1.0f);
  // 0.9 s falls short of the 1 s delay; the next 0.2 s brings the total to 1.1 s and passes it.
  Advance(0.9f);
  EXPECT_EQ(review_->requests(), 0);
  Advance(0.2f);
  EXPECT_EQ(review_->requests(), 1);
  EXPECT_EQ(log.Count("RateGame: RateGameIfEligibleAtDelay. delay: 1"), 1);
  EXPECT_EQ(log.Count("RateGame: Game open: 2, remind rating: 2, is app rated: False"), 1);
  EXPECT_EQ(log.Count("RateGame: RateGameIfEligible. eligible: True"), 1);
}

TEST_F(RateGameTest, StarPanelOpensTheStoreAboveThreeStarsAndAlwaysMarksRated) {
  // Three and four stars lie on either side of the limit: only four opens the store page, while
  // both leave the app marked as rated.
  for (int stars : {3, 4}) {
    StartApp(1);
    RateGame& panel = RateGame::Instance();
    panel.RateApplication(stars);
    panel.AcceptRating();
    EXPECT_TRUE(Rated());
    const auto& urls = engine::Process::Current().platform().OpenedUrls();
    if (stars > 3) {
      ASSERT_EQ(urls.size(), 1u);
      EXPECT_EQ(urls[0], "market://details?id=" + engine::Process::Current().platform().AppId());
    } else {
      EXPECT_TRUE(urls.empty());
    }
  }
}

TEST_F(RateGameTest, LaterMovesTheNextAskAndNeverMarksRated) {
  StartApp(1);
  RateGame::Instance().RateLater();
  EXPECT_EQ(PlayerPrefs::GetInt(RateGame::REMIND_RATING), 4);
  EXPECT_FALSE(Rated());
  // Declining for good is stored as rated, the mark that keeps the start rule from asking.
  RateGame::Instance().RateNever();
  EXPECT_TRUE(Rated());
}

}  // namespace
