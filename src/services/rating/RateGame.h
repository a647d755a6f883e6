#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "src/services/rating/IReviewService.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tovrik {

// Asks the player for a store review: in the second and fourth app start (after a finished round)
// and at level 2 of the level-based modes, through the store's in-app review flow; remembers in
// "isAppRated" and "remindRating" whether the player has rated and from which app start it may ask
// again. It also drives the own star panel (panel 13): stars, accept, later, never.
//
// Instance makes an object "RateGame" that survives scene loads; a copy placed with its panel in a
// template carries the panel's buttons and never replaces the instance.
class RateGame : public engine::Behaviour {
 public:
  static constexpr const char* IS_APP_RATED = "isAppRated";
  static constexpr const char* REMIND_RATING = "remindRating";
  static constexpr int kOldestPromptSdk = 21;  // API levels below this get no prompt

  static RateGame& Instance();
  // Registers the own star panel (panel 13) for the run.
  static void Install();
  static RateGame* Find();

  int remindRating = 2;
  float popUpDelay = 15;
  int GameOpenCounter = 1;
  int ratedApp = 0;
  std::vector<engine::Handle<engine::Button>> starButton;
  engine::Handle<engine::GameObject> ratePanel;
  engine::Handle<engine::Button> acceptButton;
  engine::Handle<engine::GameObject> thanksPanel;

  // The app-start rule; true when the review was asked for.
  bool RateGameIfEligible();
  // The level rule: level 2 asks, whatever was rated before.
  bool RateGameIfEligible(int gameLevel);
  void RateGameIfEligibleAtDelay(float delay);

  void RateAndroid();
  void IncrementRemindRating();
  static void AppRated();
  int GetSDKInt() const;

  // The own star panel's buttons.
  void RateApplication(int rate);
  void AcceptRating();
  void RateLater();
  void RateNever();
  void CloseWindow();
  void ShowThanksPanel();

  // The review service; nullptr puts the desktop stand-in back. Belongs to the run.
  static void SetReviewService(std::shared_ptr<IReviewService> service);
  static IReviewService& reviewService();

  void Awake() override;

 private:
  engine::Routine RateGameAtDelay(float delay);
  engine::Routine InitiateInAppRatingFlow();

  static constexpr int kNoAnswer = -1;
  static constexpr int kAnswerError = 0;
  static constexpr int kAnswerOk = 1;
  int requestAnswer_ = kNoAnswer;
  int launchAnswer_ = kNoAnswer;
};

}  // namespace Tovrik
