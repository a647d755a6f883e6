/*
 * Stands in for the mode services in memory, so that a test can steer the answers and then read
 * what was asked for. Its public fields serve both ways: some are set beforehand to choose an
 * answer, others fill up in call order. Rewarded ads wait in a queue until AnswerAd is called,
 * while the callback of an accepted interstitial is kept for the test to run itself. A few calls
 * do nothing and leave no trace.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "src/services/ports/ModeServices.h"

namespace Longsight::screenstest {

// The mode services of a test of one Sniper class: a wallet in memory (that can refuse to save),
// rewarded ads and interstitials answered by the test, and the calls recorded.
class FakeModeServices : public Tovrik::ModeServices {
 public:
  int Coins() override { return coins; }
  bool AddCoins(int amount) override {
    // A refused save leaves both the balance and the credits untouched.
    if (walletFails) return false;
    coins += amount;
    credits.push_back(amount);
    return true;
  }
  DBVIPInfo::CoinBonus VipCoinBonus() override { return bonus; }
  void ShowRewarded(BoolCallback done, const std::string& placement) override {
    placements.push_back(placement);
    pendingAds.push_back(std::move(done));
  }
  bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) override {
    interstitialSources.push_back(source);
    // The source is already recorded, so refused requests count too; their callback is dropped
    // without being called.
    if (!interstitialReady) return false;
    interstitialClosed = std::move(closed);
    return true;
  }
  void ShowBanner() override { ++bannerShows; }
  void HideBanner() override { ++bannerHides; }
  void ShowVideoAdOrCrossPromoVideo(BoolCallback done) override {
    if (done) done(false);
  }
  void RemoveMiniCrossPromo() override {}
  void SetMiniCrossPromoActive(bool) override {}
  void SelectCrossPromoMiniAd() override { ++crossPromoPicks; }
  void SendBattleStatus(int attempt, int win, int loss, const std::string& gameName,
                        GameType) override {
    // Attempt 1, a win and no loss under the name X gives "X:110".
    battles.push_back(gameName + ":" + std::to_string(attempt) + std::to_string(win) +
                      std::to_string(loss));
  }
  void SendUserActivity(const std::string& activity) override { activities.push_back(activity); }
  bool SendProgressionOnce(const std::string& key) override {
    progressions.push_back(key);
    // Answers true even for a repeated key, so repeats show up in the list.
    return true;
  }
  void LogAnalyticsEvent(const std::string& name) override { analytics.push_back(name); }
  void OpenPanel(int, engine::Transform*) override {}
  void LoadPgBoard(engine::Transform*) override { ++boards; }
  void GoHome() override { ++homes; }
  void RestoreScreenSleep() override {}
  bool RateGameIfEligible(int gameLevel) override {
    ratingAsks.push_back(gameLevel);
    return gameLevel == 2;
  }

  // Answers the oldest rewarded ad still waiting.
  void AnswerAd(bool rewarded) {
    if (pendingAds.empty()) return;
    // The callback leaves the queue before it runs, so it can request another ad without
    // disturbing this one.
    auto done = std::move(pendingAds.front());
    pendingAds.pop_front();
    if (done) done(rewarded);
  }

  int coins = 0;
  bool walletFails = false;
  bool interstitialReady = false;
  DBVIPInfo::CoinBonus bonus;
  std::vector<int> credits;
  std::deque<BoolCallback> pendingAds;
  std::vector<std::string> placements, interstitialSources, battles, activities, progressions,
      analytics;
  BoolCallback interstitialClosed;
  std::vector<int> ratingAsks;
  int bannerShows = 0, bannerHides = 0, crossPromoPicks = 0, boards = 0, homes = 0;
};

}  // namespace Longsight::screenstest
